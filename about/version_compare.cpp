/*
 * Compares two versions of four dotted numbers. Each text is split by ParseVersion and converted
 * by ParsePart; if either fails, the answer is "not newer", so malformed text never leads to an
 * offer.
 */
#include "about/version_compare.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace tonarik::about {

namespace {

// A signed 32-bit whole number, blanks allowed before it.
std::optional<std::int32_t> ParsePart(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    // from_chars accepts a minus sign but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::array<std::int32_t, 4>> ParseVersion(std::string_view text) {
    std::array<std::int32_t, 4> parts{};
    for (int i = 0; i < 4; ++i) {
        // The fourth part takes all that remains: "1.2.3.4.5" leaves "4.5", which ParsePart
        // refuses, and "1.2.3" leaves an empty part, refused as well.
        const auto dot = i < 3 ? text.find('.') : std::string_view::npos;
        const auto part = ParsePart(text.substr(0, dot));
        if (!part) {
            return std::nullopt;
        }
        parts[static_cast<std::size_t>(i)] = *part;
        text = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    }
    return parts;
}

}  // namespace

bool IsNewerVersion(std::string_view remote, std::string_view local) {
    const auto remoteParts = ParseVersion(remote);
    const auto localParts = ParseVersion(local);
    if (!remoteParts || !localParts) {
        return false;
    }
    return *remoteParts > *localParts;  // lexicographic: the first difference decides
}

}  // namespace tonarik::about
