#pragma once

#include <cstddef>
#include <string_view>

#include "maker/result.h"

namespace tonarik::maker {

// Whether `name` can name a sample set, and why not. A set name is one folder
// directly inside the samples folder, usable on Windows too, and one clean
// line of the catalogue: not a name Windows keeps for devices ("CON",
// "com1.txt"...), and at most MaxSetNameLength characters, so a set's files
// stay well inside Windows' 260-character paths.
[[nodiscard]] Result<> CheckSetName(std::string_view name);

inline constexpr std::size_t MaxSetNameLength = 64;

}  // namespace tonarik::maker
