/*
 * Checks how numbers are written with a fixed count of decimals, from an integer that is already
 * scaled and from a double that is rounded first.
 */
#include "engine/decimal_text.h"

#include <gtest/gtest.h>

namespace tonarik {
namespace {

TEST(DecimalText, WritesEveryDecimalWithTheCallersMarkAndASignOnlyForANonZeroNumber) {
    struct Case {
        // The number times ten to the power of `decimals`: 1 with three decimals is 0.001.
        long long scaled;
        int decimals;
        const char* mark;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, ",", "0,0"},          {12345, 2, ",", "123,45"}, {1, 3, ".", "0.001"},
        {-5, 1, ",", "-0,5"},        {-12, 1, ",", "-1,2"},     {7, 0, ",", "7"},
        {100000, 2, ".", "1000.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalText(c.scaled, c.decimals, c.mark), c.text) << c.scaled;
    }
}

TEST(RoundedDecimalText, RoundsToTheNearestAndWritesNoMinusBeforeZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // -0.04 rounds to zero and loses its sign, -0.06 keeps it. Halves go away from zero, as 2.5
    // and -2.5 show.
    const Case cases[] = {
        {29.46, 1, "29,5"}, {-0.04, 1, "0,0"},  {-0.06, 1, "-0,1"},  {2.5, 0, "3"},
        {-2.5, 0, "-3"},    {0.125, 2, "0,13"}, {300.0, 1, "300,0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundedDecimalText(c.value, c.decimals, ","), c.text) << c.value;
    }
}

}  // namespace
}  // namespace tonarik
