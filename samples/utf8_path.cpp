/*
 * Passes paths and text through std::u8string, which std::filesystem reads as UTF-8.
 */
#include "samples/utf8_path.h"

namespace tonarik {

std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path PathWithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    // Joined as text, because operator/ would put a separator before the suffix.
    return PathFromUtf8(PathToUtf8(path) + std::string(suffix));
}

}  // namespace tonarik
