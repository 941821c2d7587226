#include "engine/step_banner.h"

namespace tonarik {

std::string PercentWithTwoDecimals(int step, int total, std::string_view decimalSeparator) {
    // Integer arithmetic keeps the rounding exact: hundredths of a percent are
    // step * 10000 / total, rounded half up.
    const long long hundredths = (2LL * step * 10000 + total) / (2LL * total);
    const long long fraction = hundredths % 100;
    std::string text = std::to_string(hundredths / 100);
    text += decimalSeparator;
    if (fraction < 10) {
        text += '0';
    }
    text += std::to_string(fraction);
    return text;
}

}  // namespace tonarik
