#pragma once

#include <string_view>

#include "tools/sample_maker/result.h"

namespace tonarik::tools {

// Whether `name` can name a sample set, and why not. A set name is one folder
// directly inside the samples folder, usable on Windows too, and one clean
// line of the catalogue.
[[nodiscard]] Result<> CheckSetName(std::string_view name);

}  // namespace tonarik::tools
