#pragma once

#include <string>
#include <string_view>

namespace tonarik {

// The one way a number is written for the user: `scaled` / 10^`decimals`
// with exactly `decimals` digits after `decimalMark` ("-" before a negative
// one). Each caller rounds to `scaled` as its claim needs: to the nearest,
// up for an upper bound, exactly in integers for a share.
[[nodiscard]] std::string DecimalText(long long scaled, int decimals, std::string_view decimalMark);

// `value` rounded to the nearest (half away from zero), with `decimals`
// digits after `decimalMark`; "-" only when the written number is not zero.
[[nodiscard]] std::string RoundedDecimalText(double value, int decimals,
                                             std::string_view decimalMark);

}  // namespace tonarik
