#include "engine/duration_estimate.h"

#include <gtest/gtest.h>

#include "engine/plan_design.h"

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
        EXPECT_EQ(EstimateText(c.trialsPerClass, c.playSeconds, Codec::Mp3), c.text)
            << "N=" << c.trialsPerClass << " T=" << c.playSeconds;
    }
}

TEST(EstimateSearch, GivesTheMediansOfTwoListenersAndTheLongestRun) {
    // At 20 a class and 5 s: 12 steps for a listener who hears nothing, 52
    // for one who hears up to 192 kb/s, 206 at most; 15 s a step.
    const SearchEstimate estimate = EstimateSearch(DesignClassPlan(20), 5, Codec::Mp3);
    EXPECT_EQ(estimate.nothingHeardSeconds, 12 * 15);
    EXPECT_EQ(estimate.heardTo192Seconds, 52 * 15);
    EXPECT_EQ(estimate.mostSeconds, 206 * 15);
}

}  // namespace
}  // namespace tonarik
