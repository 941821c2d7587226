/*
 * Looks names up in a folder whatever their letter case, asking the file system for the exact name
 * before listing the folder and searching by folded form.
 */
#include "samples/folder_names.h"

#include "samples/case_fold.h"
#include "samples/utf8_path.h"

namespace tonarik {

NamesByFoldedForm ListNamesByFoldedForm(const std::filesystem::path& folder, bool foldersOnly) {
    NamesByFoldedForm names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // Kept apart from the loop's own error code, so an entry whose type cannot be told is
        // skipped without ending the listing.
        std::error_code typeError;
        if (!foldersOnly || it->is_directory(typeError)) {
            const std::string name = PathToUtf8(it->path().filename());
            names.emplace(FoldCase(name), name);
        }
    }
    return names;
}

std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      std::string_view name) {
    std::error_code error;
    const std::filesystem::path exact = folder / PathFromUtf8(name);
    if (std::filesystem::exists(exact, error)) {
        return exact;
    }
    const NamesByFoldedForm names = ListNamesByFoldedForm(folder);
    if (const auto found = names.find(FoldCase(name)); found != names.end()) {
        // The path carries the spelling found in the listing, not the caller's.
        return folder / PathFromUtf8(found->second);
    }
    return std::nullopt;
}

}  // namespace tonarik
