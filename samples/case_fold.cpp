#include "samples/case_fold.h"

#include <utf8proc.h>

#include <array>

namespace tonarik {

std::string FoldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t read = utf8proc_iterate(bytes, left, &c);
        if (read <= 0) {
            out += static_cast<char>(*bytes);  // not UTF-8: the byte as it is
            ++bytes;
            --left;
            continue;
        }
        // Each character's own lower case, one for one, as file systems
        // compare names; never a full folding that turns one letter into
        // two ("ß" into "ss").
        std::array<utf8proc_uint8_t, 4> lower{};
        const utf8proc_ssize_t written = utf8proc_encode_char(utf8proc_tolower(c), lower.data());
        out.append(reinterpret_cast<const char*>(lower.data()), static_cast<std::size_t>(written));
        bytes += read;
        left -= read;
    }
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return FoldCase(a) == FoldCase(b);
}

}  // namespace tonarik
