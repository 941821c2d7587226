#pragma once

#include <string>
#include <string_view>

namespace tonarik {

// The share `step / total` as a percentage with exactly two decimals, rounded
// half away from zero, written with `decimalSeparator` ("2,00", "100,00").
// Precondition: total > 0, 0 <= step <= total.
[[nodiscard]] std::string PercentWithTwoDecimals(int step, int total,
                                                 std::string_view decimalSeparator);

// The banner above a trial: "  Krok 1/50  (2,00%)".
[[nodiscard]] std::string StepBannerText(int step, int total, std::string_view decimalSeparator);

// The banner above a trial of a threshold search, which cannot know its
// length: "  Krok 14  (najwyżej 206)".
[[nodiscard]] std::string SearchBannerText(int step, int mostSteps);

}  // namespace tonarik
