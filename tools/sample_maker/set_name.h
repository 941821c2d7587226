#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tonarik::tools {

// Why `name` cannot name a sample set, or nothing when it can. A set name is
// one folder directly inside the samples folder, usable on Windows too, and
// one clean line of the catalogue.
[[nodiscard]] std::optional<std::string> ProblemWithSetName(std::string_view name);

}  // namespace tonarik::tools
