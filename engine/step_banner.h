#pragma once

#include <string>
#include <string_view>

namespace tonarik {

// The share `step / total` as a percentage with exactly two decimals, rounded
// half away from zero, written with `decimalSeparator` ("2,00", "100,00").
// Precondition: total > 0, 0 <= step <= total.
[[nodiscard]] std::string PercentWithTwoDecimals(int step, int total,
                                                 std::string_view decimalSeparator);

}  // namespace tonarik
