/*
 * Checks plans that decide after each trial whether a class is shown, dropped or still open. A
 * plan comes from explicit boundaries through FromBoundaries, which may refuse them, or from
 * DesignClassPlan. Its decisions, its chance of a false show and its p values are then held
 * against figures found another way: by counting paths, by the binomial tail or by hand.
 */
#include "engine/class_plan.h"
#include "engine/plan_design.h"
#include "engine/verdict.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tonarik {
namespace {

// The chance a guesser is shown, by walking every answer sequence of the
// plan's length: independent of the dynamic programming it checks.
double FalseShownByEveryPath(const ClassPlan& plan) {
    const int most = plan.MaxTrials();
    double shown = 0.0;
    // Each bit is one answer, right or wrong with equal chance, so all paths weigh the same. Their
    // number doubles with every trial: 20 trials are 1,048,576 paths.
    for (std::uint32_t path = 0; path < (1u << most); ++path) {
        int right = 0;
        for (int trial = 1; trial <= most; ++trial) {
            right += static_cast<int>((path >> (trial - 1)) & 1u);
            const ClassPlan::Outcome outcome = plan.Decide(trial, right);
            if (outcome == ClassPlan::Outcome::Shown) {
                shown += 1.0;
            }
            // The first decision ends the test. The unused bits still count as separate paths,
            // which keeps the weights right: with 6 trials, a show at 5 of 5 is met by 2 paths of
            // 64, or 1/32.
            if (outcome != ClassPlan::Outcome::Undecided) {
                break;
            }
        }
    }
    return shown / std::ldexp(1.0, most);
}

TEST(ClassPlan, RefusesBoundariesThatAreNoPlanOrAllowTooManyFalseClaims) {
    struct Case {
        const char* what;
        // Entry n - 1 holds the right answers needed to be shown after n trials; n + 1 is out of
        // reach and so shows nothing.
        std::vector<int> shownAt;
        // The highest count of right answers that drops the class after n trials; -1 drops
        // nothing.
        std::vector<int> droppedAt;
    };
    const Case refused[] = {
        {"no trials", {}, {}},
        {"lengths differ", {2, 3}, {-1}},
        {"dropped where it is shown", {2, 2}, {-1, 2}},
        {"shown beyond reach twice over", {3, 3}, {-1, 2}},
        // 4 of 4 right happens by guessing once in 16 tests.
        {"4 of 4 shows", {2, 3, 4, 4}, {-1, -1, -1, 3}},
        // Shown at 5 of 5, again at 5 of 6: 1/32 + 5/64 > 5 %.
        {"second look at 5 of 6", {2, 3, 4, 5, 5, 5}, {-1, -1, -1, -1, -1, 4}},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(ClassPlan::FromBoundaries(c.shownAt, c.droppedAt, Significance)) << c.what;
    }
    // Only 5 of 5 shows. At the last trial the boundaries 5 and 4 touch, so no count stays
    // undecided.
    const std::optional<ClassPlan> fiveOfFive =
        ClassPlan::FromBoundaries({2, 3, 4, 5, 5}, {-1, -1, -1, -1, 4}, Significance);
    ASSERT_TRUE(fiveOfFive);
    EXPECT_DOUBLE_EQ(fiveOfFive->FalseShownChance(), 1.0 / 32.0);
}

TEST(ClassPlan, ShippedPlansKeepTheirExactErrorUnderFivePercent) {
    for (const int most : {5, 6, 10, 15, 20}) {
        const ClassPlan plan = DesignClassPlan(most);
        EXPECT_LE(plan.FalseShownChance(), Significance) << most;
        EXPECT_NEAR(plan.FalseShownChance(), FalseShownByEveryPath(plan), 1e-12) << most;
    }
    // Walking every path would take too long for these lengths, so only the plan's own figure is
    // checked.
    for (int most = 21; most <= MaxTrialsPerClass; ++most) {
        EXPECT_LE(DesignClassPlan(most).FalseShownChance(), Significance) << most;
    }
}

TEST(ClassPlan, UnderFiveTrialsNothingIsShownAndEveryTrialIsTaken) {
    for (const int most : {3, 4}) {
        const ClassPlan plan = DesignClassPlan(most);
        // Even a faultless run stays open until the last trial, and four right answers come by
        // guessing in 1/16 of tests, above 5 %.
        for (int trial = 1; trial < most; ++trial) {
            EXPECT_EQ(plan.Decide(trial, trial), ClassPlan::Outcome::Undecided);
        }
        EXPECT_EQ(plan.Decide(most, most), ClassPlan::Outcome::NotShown);
    }
}

TEST(ClassPlan, AListenerWhoHearsIsShownAndAGuesserDropped) {
    const ClassPlan plan = DesignClassPlan(20);
    EXPECT_GT(Characterize(plan, 0.95).shown, 0.99);
    EXPECT_LT(Characterize(plan, 0.95).meanTrials, 7.0);
    // Guessing one answer of three: dropped, and soon.
    EXPECT_LT(Characterize(plan, 1.0 / 3.0).shown, 0.005);
    EXPECT_LT(Characterize(plan, 1.0 / 3.0).meanTrials, 6.0);
}

TEST(ClassPlan, SequentialPOfAPlanThatOnlyDecidesAtTheEndIsTheBinomialTail) {
    // Ten trials, shown at 9 right: the fixed test.
    std::vector<int> shownAt;
    std::vector<int> droppedAt;
    for (int n = 1; n <= 10; ++n) {
        // Before trial 10 both boundaries are out of reach. Guessing gets 9 or 10 right in 11 of
        // 1024 tests, about 1 %, so the plan is accepted and can be dereferenced.
        shownAt.push_back(n < 10 ? n + 1 : 9);
        droppedAt.push_back(n < 10 ? -1 : 8);
    }
    const ClassPlan plan = *ClassPlan::FromBoundaries(shownAt, droppedAt, Significance);
    for (int right = 0; right <= 10; ++right) {
        EXPECT_NEAR(plan.SequentialP(10, right), ChanceOfAtLeast(right, 10), 1e-12) << right;
    }
}

TEST(ClassPlan, SequentialPRanksAnEarlyShowAboveALateOne) {
    const ClassPlan plan = DesignClassPlan(20);
    ASSERT_EQ(plan.Decide(5, 5), ClassPlan::Outcome::Shown);
    const double fiveOfFive = plan.SequentialP(5, 5);
    EXPECT_DOUBLE_EQ(fiveOfFive, 1.0 / 32.0);
    // Any later show (after a miss) is less telling, but never above the
    // plan's error.
    for (int trials = 6; trials <= 20; ++trials) {
        const int needed = plan.ShownAt(trials);
        // A faultless run longer than five cannot occur, as the plan has already stopped at 5 of
        // 5; only shows with a miss in them are compared.
        if (needed < trials) {
            const double p = plan.SequentialP(trials, needed);
            EXPECT_GT(p, fiveOfFive) << trials;
            EXPECT_LE(p, plan.FalseShownChance() + 1e-12) << trials;
        }
    }
    // A class not shown has a p above the plan's error.
    EXPECT_GT(plan.SequentialP(2, 0), plan.FalseShownChance());
}

}  // namespace
}  // namespace tonarik
