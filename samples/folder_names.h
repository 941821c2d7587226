#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tonarik {

// Names compare without regard to letter case (FoldCase), as on Windows; these
// are the one way a name is looked up in a folder so.

// The names of the entries directly inside `folder` (only its folders with
// `foldersOnly`), by their folded form; of several that differ only in case,
// the first listed. Empty when the folder cannot be read.
using NamesByFoldedForm = std::unordered_map<std::string, std::string>;
[[nodiscard]] NamesByFoldedForm ListNamesByFoldedForm(const std::filesystem::path& folder,
                                                      bool foldersOnly = false);

// The entry of `folder` named `name` in any letter case (the exact name
// first), if there is one.
[[nodiscard]] std::optional<std::filesystem::path> FindIgnoringCase(
    const std::filesystem::path& folder, std::string_view name);

}  // namespace tonarik
