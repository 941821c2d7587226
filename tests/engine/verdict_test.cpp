/*
 * Checks the statistics behind a verdict, from the binomial tail up to the printed p. The tail
 * gives the fewest right answers that count as heard; JudgeTest applies that limit to the rows
 * from the lowest class up, and JudgeSearch judges by a search's plan instead. ClassMark and the
 * p-value texts then turn a verdict into what is shown, and must never suggest a different one.
 */
#include "engine/verdict.h"
#include "engine/plan_design.h"
#include "engine/search_verdict.h"
#include "engine/threshold_search.h"
#include "engine/verdict_text.h"
#include "tests/support/verdict_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace tonarik {
namespace {

using testing::Rows;
using testing::SearchRows;

// The tail adds up every outcome at least as good: 4 or more of 5 is (5 + 1) / 32 = 0.1875.
TEST(ChanceOfAtLeast, IsTheExactBinomialTailOfAHalf) {
    struct Case {
        int trials;
        int right;
        double p;
    };
    // Checked against exact fractions.
    const Case cases[] = {
        {3, 0, 1.0},
        {3, 2, 0.5},
        {3, 3, 0.125},
        {5, 0, 1.0},
        {5, 4, 0.1875},
        {5, 5, 0.03125},
        {10, 8, 0.0546875},
        {10, 9, 0.0107421875},
        {10, 10, 0.0009765625},
        {20, 14, 0.057659149169921875},
        {20, 15, 0.020694732666015625},
        {100, 0, 1.0},
        {100, 50, 0.5397946186935894},
        {100, 58, 0.06660530960360667},
        {100, 59, 0.04431304005703379},
        {100, 100, 7.888609052210118e-31},
        {5, 6, 0.0},
    };
    for (const Case& c : cases) {
        // The tolerance is relative, so that 100 of 100, near 8e-31, is really checked; a fixed
        // one would accept 0 there. For 6 of 5 it shrinks to nothing and the chance must be
        // exactly 0.
        EXPECT_NEAR(ChanceOfAtLeast(c.right, c.trials), c.p, c.p * 1e-12)
            << c.right << " of " << c.trials;
    }
}

// Even 4 of 4 has p = 0.0625, so below five trials no score is enough. At ten, 8 right gives
// 0.0547 and 9 gives 0.0107, hence 9.
TEST(MinimumRightToHear, IsTheFewestRightAnswersWithPAtMostFivePercent) {
    struct Case {
        int trials;
        std::optional<int> right;
    };
    const Case cases[] = {
        {3, std::nullopt}, {4, std::nullopt}, {5, 5}, {10, 9}, {20, 15}, {100, 59},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MinimumRightToHear(c.trials), c.right) << c.trials << " trials";
    }
}

// The marks of the ten rows, 032 kb/s first, as one string.
std::string Marks(const TestVerdict& verdict) {
    std::string marks;
    // An empty mark still adds its space, so a class without a mark shows as a gap in the string.
    for (int i = 0; i < ClassCount; ++i) {
        marks += ClassMark(verdict, i) + " ";
    }
    return marks;
}

// The FLAC control is the last row of every ladder, and marked as the
// control there: "!" when it came out heard, never the heard tick.
TEST(ClassMark, MarksTheControlAsTheLastRowOfEveryLadder) {
    for (const CodecLadder& ladder : CodecLadders()) {
        const int classes = ClassCountOf(ladder.codec);
        // Five of five has p = 0.03125, so every row counts as heard, the control included.
        const ResultMatrix allRight(static_cast<std::size_t>(classes), std::vector<int>(5, 1));
        TestVerdict verdict = JudgeTest(SummarizeResults(allRight, ladder.codec));
        // JudgeTest is handed only the rows, so the ladder is set here before the marks are read;
        // which row is the control depends on it.
        verdict.codec = ladder.codec;
        EXPECT_EQ(ClassMark(verdict, classes - 1), "!") << ladder.name;
        EXPECT_EQ(ClassMark(verdict, classes - 2), "\u2714") << ladder.name;
    }
}

// The walk from 032 kb/s up claims only what it reached; what lies above
// the first class not heard is reported in brackets, never as heard.
TEST(JudgeTest, ClaimsOnlyTheClassesTheWalkFromTheLowestBitRateReaches) {
    struct Case {
        const char* what;
        int trials;
        std::array<int, ClassCount> right;
        std::optional<int> heardUpTo;
        const char* marks;
        bool controlWarning;
    };
    // A tick is a class the walk reached, a circle one good enough by itself but above a gap, a
    // dash one not heard, and "?" too few trials. In "one slip", 4 of 5 has p = 0.1875, so the
    // walk ends at class 0 and the perfect classes above get circles.
    const Case cases[] = {
        {"heard up to 128 kb/s",
         10,
         {10, 10, 9, 9, 5, 5, 5, 5, 5, 5},
         3,
         "✔ ✔ ✔ ✔ – – – – – – ",
         false},
        {"one slip at 064 kb/s",
         5,
         {5, 4, 5, 5, 5, 5, 5, 5, 5, 2},
         0,
         "✔ – ○ ○ ○ ○ ○ ○ ○ – ",
         false},
        {"032 kb/s missed, the rest perfect",
         10,
         {5, 10, 10, 10, 10, 10, 10, 10, 10, 5},
         std::nullopt,
         "– ○ ○ ○ ○ ○ ○ ○ ○ – ",
         false},
        {"a gap, then a lucky class",
         10,
         {10, 10, 4, 5, 10, 5, 5, 5, 5, 5},
         1,
         "✔ ✔ – – ○ – – – – – ",
         false},
        {"every MP3 heard", 10, {9, 9, 9, 9, 9, 9, 9, 9, 9, 5}, 8, "✔ ✔ ✔ ✔ ✔ ✔ ✔ ✔ ✔ – ", false},
        {"always '='",
         10,
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         std::nullopt,
         "– – – – – – – – – – ",
         false},
        {"lucky in FLAC keeps its own verdict",
         10,
         {10, 10, 10, 10, 5, 5, 5, 5, 5, 9},
         3,
         "✔ ✔ ✔ ✔ – – – – – ! ",
         true},
        {"N = 3", 3, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, std::nullopt, "? ? ? ? ? ? ? ? ? ? ", false},
    };
    for (const Case& c : cases) {
        const TestVerdict verdict = JudgeTest(Rows(c.trials, c.right));
        EXPECT_EQ(verdict.heardUpTo, c.heardUpTo) << c.what;
        EXPECT_EQ(Marks(verdict), c.marks) << c.what;
        EXPECT_EQ(verdict.controlWarning, c.controlWarning) << c.what;
        // Five is the first count at which all right gets under 5 %: 1/32, against 1/16 for four.
        EXPECT_EQ(verdict.tooFewTrials, c.trials < 5) << c.what;
    }
}

TEST(JudgeTest, GivesEachClassItsCountsAndPAndTheTestItsExactError) {
    const TestVerdict verdict = JudgeTest(Rows(20, {20, 19, 1, 2, 0, 10, 10, 10, 10, 10}));
    EXPECT_EQ(verdict.classes[1].right, 19);
    EXPECT_EQ(verdict.classes[1].trials, 20);
    // 19 or more of 20: 20 ways to miss one and 1 way to miss none, out of 2^20 = 1048576.
    EXPECT_DOUBLE_EQ(*verdict.classes[1].p, 20.0 / 1048576.0 + 1.0 / 1048576.0);
    // Only 032 kb/s can begin a claim: 15 of 20 or more by guessing.
    EXPECT_DOUBLE_EQ(verdict.falseClaimChance, ChanceOfAtLeast(15, 20));
    // With four trials no class can be heard, so a false claim is impossible and the chance is
    // exactly 0.
    EXPECT_EQ(JudgeTest(Rows(4, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4})).falseClaimChance, 0.0);
}

// The p beside a verdict must never read as the other verdict.
TEST(PValueText, ShowsEnoughDigitsNeverToContradictTheVerdict) {
    struct Case {
        double p;
        const char* text;
    };
    // Three digits would print 0.0503 as 0.050, which reads as within the limit, so a fourth is
    // added. 0.04996 rounds to 0.050 and then 0.0500, and needs five.
    const Case cases[] = {
        {0.03125, "p = 0.031"},
        {ChanceOfAtLeast(44, 73), "p = 0.0503"},
        {ChanceOfAtLeast(56, 95), "p = 0.0501"},
        {0.04996, "p = 0.04996"},
        {0.0546875, "p = 0.055"},
        {0.9999, "p = 1.000"},
        {0.0005, "p = 0.001"},
        {7.9e-31, "p < 0.001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PValueText(c.p, "."), c.text) << c.p;
    }
}

TEST(PValueBesideLimit, KeepsAPAboveItsLimitAboveItInPrint) {
    struct Case {
        double p;
        double limit;
        const char* pText;
        const char* limitText;
    };
    // Both numbers get the same digits, as many as it takes to differ: 0.045 and 0.0448 are both
    // 0.045 at three places, so four are shown.
    const Case cases[] = {
        {0.12, 0.0484, "p = 0.120", "0.048"},
        {0.045, 0.0448, "p = 0.0450", "0.0448"},
        {0.04842, 0.04841, "p = 0.04842", "0.04841"},
    };
    for (const Case& c : cases) {
        const PBesideLimit text = PValueBesideLimit(c.p, c.limit, ".");
        EXPECT_EQ(text.p, c.pText) << c.p;
        EXPECT_EQ(text.limit, c.limitText) << c.limit;
    }
}

TEST(JudgeSearch, ClaimsTheClassesClimbedAndLeavesThoseAboveUntested) {
    const ClassPlan plan = DesignClassPlan(20);
    const TestVerdict verdict = JudgeSearch(SearchRows(), plan);
    EXPECT_EQ(verdict.heardUpTo, 3);
    // Classes 5 to 8 were never played and have empty marks, which leaves only their separating
    // spaces before the control's dash.
    EXPECT_EQ(Marks(verdict), "✔ ✔ ✔ ✔ –     – ");
    // A search's error is taken from its plan, where JudgeTest takes the tail at a fixed number of
    // trials.
    EXPECT_DOUBLE_EQ(verdict.falseClaimChance, plan.FalseShownChance());
    // Five right of five, 1/32.
    EXPECT_DOUBLE_EQ(*verdict.classes[0].p, 1.0 / 32.0);
    EXPECT_FALSE(verdict.controlWarning);
}

}  // namespace
}  // namespace tonarik
