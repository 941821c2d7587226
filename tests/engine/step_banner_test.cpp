#include "engine/step_banner.h"

#include <gtest/gtest.h>

namespace tonarik {
namespace {

TEST(StepBannerText, ShowsStepTotalAndPercentWithTheCallersSeparator) {
    struct Case {
        int step;
        int total;
        std::string separator;
        std::string banner;
    };
    const Case cases[] = {
        {1, 50, ",", "  Krok 1/50  (2,00%)"},
        {30, 30, ",", "  Krok 30/30  (100,00%)"},
        {1, 30, ",", "  Krok 1/30  (3,33%)"},
        {2, 30, ".", "  Krok 2/30  (6.67%)"},
        {1, 1000, ",", "  Krok 1/1000  (0,10%)"},
        {1, 800, ",", "  Krok 1/800  (0,13%)"},  // 0.125 % rounds up
        {7, 70, ".", "  Krok 7/70  (10.00%)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepBannerText(c.step, c.total, c.separator), c.banner);
    }
}

}  // namespace
}  // namespace tonarik
