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

std::string StepBannerText(int step, int total, std::string_view decimalSeparator) {
    return "  Krok " + std::to_string(step) + "/" + std::to_string(total) + "  (" +
           PercentWithTwoDecimals(step, total, decimalSeparator) + "%)";
}

std::string SearchBannerText(int step, int mostSteps) {
    return "  Krok " + std::to_string(step) + "  (najwyżej " + std::to_string(mostSteps) + ")";
}

}  // namespace tonarik
