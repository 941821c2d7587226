#include "engine/duration_estimate.h"

#include <gtest/gtest.h>

namespace tonarik {
namespace {

TEST(EstimateText, CountsTwoPlaysAndFiveSecondsPerTrial) {
    struct Case {
        int trialsPerClass;
        int playSeconds;
        std::string text;
    };
    const Case cases[] = {
        {5, 5, "00:12:30"},     // the defaults, 750 s
        {3, 1, "00:03:30"},     // the smallest settings, 210 s
        {100, 20, "12:30:00"},  // the largest settings
        {3, 20, "00:22:30"},   {100, 1, "01:56:40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EstimateText(c.trialsPerClass, c.playSeconds), c.text)
            << "N=" << c.trialsPerClass << " T=" << c.playSeconds;
    }
}

}  // namespace
}  // namespace tonarik
