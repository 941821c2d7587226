#include "engine/search_length.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "engine/plan_design.h"
#include "engine/threshold_search.h"

namespace tonarik {
namespace {

TEST(SearchLengths, FollowTheClimbAndTheControlsSchedule) {
    const ClassPlan plan = DesignClassPlan(20);
    struct Case {
        const char* listener;
        ClassChances chances;
        std::vector<std::pair<int, double>> steps;  // every length it can have
    };
    const ClassChances never(Mp3ClassCount, 0.0);
    const ClassChances always(Mp3ClassCount, 1.0);
    const Case cases[] = {
        // The first class dropped as soon as the plan allows, then the five
        // controls.
        {"never right", never, {{FewestSearchSteps(plan), 1.0}}},
        // Five trials a class, 45 in all: six whole blocks, and the seventh's
        // control came before its third trial with the chance 3/8.
        {"always right", always, {{51, 5.0 / 8.0}, {52, 3.0 / 8.0}}},
    };
    for (const Case& c : cases) {
        const std::vector<double> lengths = SearchLengths(plan, c.chances);
        EXPECT_NEAR(std::accumulate(lengths.begin(), lengths.end(), 0.0), 1.0, 1e-12) << c.listener;
        for (const auto& [steps, chance] : c.steps) {
            EXPECT_NEAR(lengths.at(static_cast<std::size_t>(steps)), chance, 1e-12)
                << c.listener << ", " << steps << " steps";
        }
    }
}

// The exact lengths are those of the search itself: 20,000 searches by a
// listener right 95 % of the time up to 192 kb/s and honest above it.
TEST(SearchLengths, AgreeWithSearchesTakenStepByStep) {
    const ClassPlan plan = DesignClassPlan(20);
    const ClassChances listener = HearingUpTo(5, 0.95, Mp3ClassCount);
    RandomGenerator generator(2026);
    std::bernoulli_distribution right[Mp3ClassCount + 1];
    for (int c = 0; c < Mp3ClassCount; ++c) {
        right[c] = std::bernoulli_distribution(listener[static_cast<std::size_t>(c)]);
    }
    right[FlacClass] = std::bernoulli_distribution(0.5);
    constexpr int Searches = 20000;
    std::vector<double> simulated(
        static_cast<std::size_t>(MostSearchSteps(plan, Mp3ClassCount)) + 1, 0.0);
    for (int s = 0; s < Searches; ++s) {
        ThresholdSearch search(plan, Mp3ClassCount);
        for (;;) {
            const int classIndex = search.DrawClass(generator);
            const bool correct = right[classIndex](generator);
            if (search.RecordAnswer(classIndex, correct) == AnswerOutcome::Finished) {
                break;
            }
        }
        simulated[static_cast<std::size_t>(search.Step())] += 1.0 / Searches;
    }
    const std::vector<double> exact = SearchLengths(plan, listener);
    // The mean's standard error is about 0.1 step here.
    EXPECT_NEAR(MeanSteps(simulated), MeanSteps(exact), 0.4);
    EXPECT_NEAR(MedianSteps(simulated), MedianSteps(exact), 1);
}

}  // namespace
}  // namespace tonarik
