#pragma once

#include <filesystem>
#include <string_view>

namespace tonarik::platform {

enum class WholeFileWrite {
    Written,
    NotWritten,   // the disk is full, or writing is not allowed
    NotReplaced,  // written, but it could not take the place of `path`
};

// The one way a file is written whole or not at all: into a temporary file
// beside `path`, every write checked, put on the disk itself, then renamed
// over `path`. On failure `path` is as it was and no temporary file is left.
[[nodiscard]] WholeFileWrite WriteWholeFile(const std::filesystem::path& path,
                                            std::string_view bytes);

}  // namespace tonarik::platform
