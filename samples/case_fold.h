#pragma once

#include <string>
#include <string_view>

namespace tonarik {

// Lower-cases UTF-8 text for comparisons that ignore case: every character
// Unicode gives a lower case of its own (Polish letters among them), one for
// one. Bytes that are not valid UTF-8 pass through unchanged.
[[nodiscard]] std::string FoldCase(std::string_view text);

[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tonarik
