/*
 * Checks that a step out of a total is written as a percentage with two decimals, rounded half up,
 * with the decimal separator the caller hands in.
 */
#include "engine/step_banner.h"

#include <gtest/gtest.h>

namespace tonarik {
namespace {

TEST(PercentWithTwoDecimals, RoundsHalfUpWithTheCallersSeparator) {
    struct Case {
        int step;
        int total;
        std::string separator;
        std::string percent;
    };
    // 2 of 30 is 6.666... and goes up to 6.67, while 1 of 30 is 3.333... and stays at 3,33.
    const Case cases[] = {
        {1, 50, ",", "2,00"},  {30, 30, ",", "100,00"}, {1, 30, ",", "3,33"},
        {2, 30, ".", "6.67"},  {1, 1000, ",", "0,10"},  {1, 800, ",", "0,13"},  // 0.125 % rounds up
        {7, 70, ".", "10.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PercentWithTwoDecimals(c.step, c.total, c.separator), c.percent);
    }
}

}  // namespace
}  // namespace tonarik
