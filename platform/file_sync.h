#pragma once

#include <filesystem>

namespace tonarik::platform {

// Asks the system to put the file at `path`, already written and closed, on
// the disk itself (not only in its cache), so that a crash or a power cut
// right after leaves it there. False when it cannot be opened or the system
// refuses.
[[nodiscard]] bool SyncFileToDisk(const std::filesystem::path& path);

enum class Renamed { Done, NameTaken, Failed };

// Renames `from` to `to` only when nothing has the name `to`, in one step
// where the file system allows it (so two writers never take one name); on
// a file system without such a step (FAT on Linux), by looking first.
[[nodiscard]] Renamed RenameWithoutReplacing(const std::filesystem::path& from,
                                             const std::filesystem::path& to);

}  // namespace tonarik::platform
