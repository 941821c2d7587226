#include "engine/threshold_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/plan_design.h"

namespace tonarik {
namespace {

// A listener scripted by class: whether each answer in it is right.
using Script = std::function<bool(int classIndex, int answerInClass)>;

// The classes of every step of a search, run to its end.
std::vector<int> RunSearch(const ClassPlan& plan, std::uint32_t seed, const Script& right) {
    ThresholdSearch search(plan, Mp3ClassCount);
    RandomGenerator generator(seed);
    std::vector<int> classes;
    std::array<int, ClassCount> answered{};
    for (;;) {
        EXPECT_EQ(search.Step(), static_cast<int>(classes.size()) + 1);
        const int classIndex = search.DrawClass(generator);
        classes.push_back(classIndex);
        const bool correct = right(classIndex, answered[static_cast<std::size_t>(classIndex)]++);
        const std::optional<AnswerOutcome> outcome = search.RecordAnswer(classIndex, correct);
        if (!outcome) {
            ADD_FAILURE() << "the search refused the class it drew at step " << classes.size();
            break;
        }
        if (*outcome == AnswerOutcome::Finished) {
            break;
        }
        if (classes.size() > 10000) {
            ADD_FAILURE() << "the search never ends";
            break;
        }
    }
    EXPECT_TRUE(search.Finished());
    EXPECT_LE(static_cast<int>(classes.size()), search.MostSteps());
    return classes;
}

int CountOf(const std::vector<int>& classes, int classIndex) {
    return static_cast<int>(std::ranges::count(classes, classIndex));
}

TEST(ThresholdSearch, ClimbsAsFarAsTheListenerHears) {
    const ClassPlan plan = DesignClassPlan(20);
    struct Case {
        const char* listener;
        Script right;
        int classesTested;  // MP3 classes that got trials
    };
    const Case cases[] = {
        {"perfect", [](int, int) { return true; }, Mp3ClassCount},
        {"never right", [](int, int) { return false; }, 1},
        {"hears up to 128 kb/s", [](int c, int) { return c <= 3; }, 5},
        // One slip in 064 kb/s, then right again: the class still passes.
        {"one slip", [](int c, int n) { return !(c == 1 && n == 2) && c <= 3; }, 5},
    };
    for (const Case& c : cases) {
        for (const std::uint32_t seed : {1u, 2u, 2026u}) {
            const std::vector<int> classes = RunSearch(plan, seed, c.right);
            std::vector<int> mp3;
            for (const int classIndex : classes) {
                if (classIndex != FlacClass) {
                    mp3.push_back(classIndex);
                }
            }
            EXPECT_TRUE(std::ranges::is_sorted(mp3)) << c.listener << ": the search only climbs";
            EXPECT_EQ(mp3.back() + 1, c.classesTested) << c.listener;
            EXPECT_GE(CountOf(classes, FlacClass), FewestFlacControls) << c.listener;
            // A perfect listener shows every class in the fewest trials.
            if (c.classesTested == Mp3ClassCount) {
                for (int classIndex = 0; classIndex < Mp3ClassCount; ++classIndex) {
                    EXPECT_EQ(CountOf(classes, classIndex), 5) << classIndex;
                }
            }
        }
    }
}

TEST(ThresholdSearch, MixesOneFlacControlIntoEveryBlockWhileItClimbs) {
    const ClassPlan plan = DesignClassPlan(20);
    const std::vector<int> classes = RunSearch(plan, 7, [](int, int) { return true; });
    // 45 MP3 trials: six whole blocks and three steps of the seventh, which
    // may hold its control too.
    ASSERT_GE(classes.size(), 45u + 6u);
    ASSERT_LE(classes.size(), 45u + 7u);
    for (std::size_t block = 0; block < 6; ++block) {
        const auto begin = classes.begin() + static_cast<std::ptrdiff_t>(block) * FlacBlock;
        EXPECT_EQ(std::count(begin, begin + FlacBlock, FlacClass), 1) << block;
    }
}

TEST(ThresholdSearch, PutsTheControlAtEveryPlaceOfABlockAlike) {
    // Drawn step by step, the control's place must still be uniform: a
    // draw of 1 in 8 at every step would leave it at the block's end in
    // (7/8)^7 = 39 % of blocks.
    const ClassPlan plan = DesignClassPlan(20);
    RandomGenerator generator(2026);
    constexpr int Searches = 8000;
    std::array<int, FlacBlock> atPlace{};
    for (int s = 0; s < Searches; ++s) {
        ThresholdSearch search(plan, Mp3ClassCount);
        for (int place = 0; place < FlacBlock; ++place) {
            const int classIndex = search.DrawClass(generator);
            if (classIndex == FlacClass) {
                ++atPlace[static_cast<std::size_t>(place)];
            }
            ASSERT_TRUE(search.RecordAnswer(classIndex, true).has_value());
        }
    }
    // Each place 1000 times, give or take four standard deviations (29.6).
    for (std::size_t place = 0; place < atPlace.size(); ++place) {
        EXPECT_NEAR(atPlace[place], Searches / FlacBlock, 120) << "place " << place;
    }
}

TEST(ThresholdSearch, TakesOnlyTheClassesItsPlanWouldHavePlayed) {
    const ClassPlan plan = DesignClassPlan(20);
    // Each case: the classes answered before (all right), and one the plan
    // would not have played next.
    struct Case {
        const char* what;
        std::vector<int> before;
        int next;
    };
    // Five right answers show a class.
    const Case cases[] = {
        {"a second control in a block", {FlacClass, 0, 0}, FlacClass},
        {"an MP3 trial where the block's control is due", {0, 0, 0, 0, 0, 1, 1}, 1},
        {"a class the climb has not reached", {}, 1},
        {"a class the climb has left", {FlacClass, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        ThresholdSearch search(plan, Mp3ClassCount);
        for (const int classIndex : c.before) {
            ASSERT_TRUE(search.RecordAnswer(classIndex, true).has_value()) << c.what;
        }
        const int stepBefore = search.Step();
        EXPECT_FALSE(search.Allows(c.next)) << c.what;
        EXPECT_FALSE(search.RecordAnswer(c.next, true).has_value()) << c.what;
        EXPECT_EQ(search.Step(), stepBefore) << c.what << ": nothing changes";
    }
}

TEST(ThresholdSearch, EndsWithTheFlacControlsStillMissingAfterAnEarlyStop) {
    const ClassPlan plan = DesignClassPlan(20);
    const std::vector<int> classes = RunSearch(plan, 3, [](int, int) { return false; });
    EXPECT_EQ(CountOf(classes, FlacClass), FewestFlacControls);
    EXPECT_EQ(classes.back(), FlacClass);
    EXPECT_EQ(static_cast<int>(classes.size()), FewestSearchSteps(plan));
}

TEST(ThresholdSearch, MostStepsBoundsTheLongestSearch) {
    for (const int most : {5, 20}) {
        const ClassPlan plan = DesignClassPlan(most);
        // Every class kept undecided to its last trial and shown there: the
        // longest climb.
        int longest = 0;
        for (std::uint32_t seed = 0; seed < 50; ++seed) {
            std::array<int, ClassCount> right{};
            const Script late = [&](int c, int n) {
                if (c == FlacClass) {
                    return true;
                }
                int& k = right[static_cast<std::size_t>(c)];
                const bool answer = n + 1 == most || k + 1 < plan.ShownAt(n + 1);
                k += answer ? 1 : 0;
                return answer;
            };
            longest = std::max(longest, static_cast<int>(RunSearch(plan, seed, late).size()));
        }
        const int searchTrials = Mp3ClassCount * most;
        EXPECT_GE(longest, searchTrials + FewestFlacControls) << most;
        EXPECT_LE(longest, MostSearchSteps(plan, Mp3ClassCount)) << most;
        EXPECT_LE(MostSearchSteps(plan, Mp3ClassCount) - longest, 1)
            << most << ": the bound is tight";
    }
}

}  // namespace
}  // namespace tonarik
