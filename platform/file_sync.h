#pragma once

#include <filesystem>

namespace tonarik::platform {

// Asks the system to put the file at `path`, already written and closed, on
// the disk itself (not only in its cache), so that a crash or a power cut
// right after leaves it there. False when it cannot be opened or the system
// refuses.
[[nodiscard]] bool SyncFileToDisk(const std::filesystem::path& path);

}  // namespace tonarik::platform
