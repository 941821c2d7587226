#pragma once

#include <filesystem>
#include <string_view>

#include "maker/result.h"

namespace tonarik::maker {

// Renames the set `setName` of `samplesFolder` (as its catalogue lists it)
// to `newName`: its folder and its catalogue entry together, one editor at a
// time across processes. Refuses what a new set's name is refused for, a
// name another set has in any letter case, and a set that is not there. A
// failure leaves both as they were.
[[nodiscard]] Result<> RenameSampleSet(const std::filesystem::path& samplesFolder,
                                       std::string_view setName, std::string_view newName);

// Removes the set `setName` of `samplesFolder`: its catalogue entry and its
// folder, one editor at a time. The folder is moved aside first and deleted
// once the catalogue no longer lists it, so a failure leaves both as they
// were, and a reader never finds the set half gone.
[[nodiscard]] Result<> RemoveSampleSet(const std::filesystem::path& samplesFolder,
                                       std::string_view setName);

}  // namespace tonarik::maker
