#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tonarik {

// A path from UTF-8 text, whatever the platform's narrow encoding.
[[nodiscard]] std::filesystem::path PathFromUtf8(std::string_view text);

// A path as UTF-8 text.
[[nodiscard]] std::string PathToUtf8(const std::filesystem::path& path);

// `path` with `suffix` added to its last name ("config.ini" + ".lock").
[[nodiscard]] std::filesystem::path PathWithSuffix(const std::filesystem::path& path,
                                                   std::string_view suffix);

}  // namespace tonarik
