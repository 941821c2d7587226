#pragma once

#include <chrono>
#include <filesystem>

namespace tonarik::testing {

// Makes `path` (a file or a folder) look last changed `age` ago. Windows
// cannot set a folder's time through the C runtime, so it is set there
// through the system itself.
void SetLastChangedAgo(const std::filesystem::path& path, std::chrono::hours age);

}  // namespace tonarik::testing
