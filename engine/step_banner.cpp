#include "engine/step_banner.h"

#include "engine/decimal_text.h"

namespace tonarik {

std::string PercentWithTwoDecimals(int step, int total, std::string_view decimalSeparator) {
    // Integer arithmetic keeps the rounding exact: hundredths of a percent are
    // step * 10000 / total, rounded half up.
    const long long hundredths = (2LL * step * 10000 + total) / (2LL * total);
    return DecimalText(hundredths, 2, decimalSeparator);
}

}  // namespace tonarik
