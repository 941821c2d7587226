// The evidence of every trial a listener ever answered: what it shows, and
// that a listener who hears nothing gets a claim from it no more often than
// the 5 % it promises, however often they retake.

#include "engine/history_evidence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

namespace tonarik {
namespace {

// `count` trials of class `classIndex`, right where `pattern` (repeated)
// says 1.
std::vector<EvidenceTrial> Trials(int classIndex, int count, const std::vector<int>& pattern) {
    std::vector<EvidenceTrial> trials;
    for (int i = 0; i < count; ++i) {
        trials.push_back({classIndex, pattern[static_cast<std::size_t>(i) % pattern.size()] == 1});
    }
    return trials;
}

std::vector<EvidenceTrial> Joined(std::vector<std::vector<EvidenceTrial>> parts) {
    std::vector<EvidenceTrial> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(HistoryEvidence, ShowsWhatEveryTrialTogetherShows) {
    const int flac = ClassCountOf(Codec::Mp3) - 1;
    struct Case {
        const char* what;
        std::vector<EvidenceTrial> trials;
        std::optional<int> shownUpTo;
        bool controlShown;
    };
    const Case cases[] = {
        // Each test of 3 trials a class is too short for a verdict of its
        // own; the 8th right answer of the three together shows the class.
        {"three tests too short for a verdict each, all right",
         Joined({Trials(0, 3, {1}), Trials(0, 3, {1}), Trials(0, 3, {1})}), 0, false},
        {"seven right: not yet", Trials(0, 7, {1}), std::nullopt, false},
        // 4 of 5 is p = 0.19 in each test; sixteen of twenty together is
        // 1.5^16 0.5^4 = 41.
        {"4 of 5 in each of four tests", Trials(0, 20, {1, 1, 0, 1, 1}), 0, false},
        {"4 of 5 in each of three tests: 16.2, not yet", Trials(0, 15, {1, 1, 0, 1, 1}),
         std::nullopt, false},
        {"right and wrong by turns, for ever", Trials(0, 1000, {1, 0}), std::nullopt, false},
        // Shown once is shown: the chance of ever getting there is what the
        // bound is of.
        {"shown, then twenty wrong", Joined({Trials(0, 8, {1}), Trials(0, 20, {0})}), 0, false},
        {"the walk stops at the first class not shown",
         Joined({Trials(0, 8, {1}), Trials(1, 8, {1}), Trials(2, 4, {1}), Trials(3, 8, {1})}), 1,
         false},
        {"the FLAC control shown", Joined({Trials(0, 8, {1}), Trials(flac, 8, {1})}), 0, true},
        {"no trial", {}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LadderEvidence evidence = EvidenceOf(Codec::Mp3, Presentation::Sequence, c.trials);
        EXPECT_EQ(evidence.shownUpTo, c.shownUpTo);
        EXPECT_EQ(evidence.controlShown, c.controlShown);
        EXPECT_EQ(evidence.trials, static_cast<int>(c.trials.size()));
    }
}

TEST(HistoryEvidence, ComputesTheChanceOfShowingExactly) {
    // Within 8 trials only eight right answers in a row get there.
    EXPECT_EQ(ChanceOfShowing(7, 0.95), 0.0);
    EXPECT_NEAR(ChanceOfShowing(8, 0.95), std::pow(0.95, 8), 1e-15);
    // A ninth trial adds no path: 8 of 9 right is 12.8.
    EXPECT_NEAR(ChanceOfShowing(9, 0.5), std::pow(0.5, 8), 1e-15);
    // Eleven add those with one wrong answer among the first nine:
    // 1.5^10 0.5 = 28.8.
    EXPECT_NEAR(ChanceOfShowing(11, 0.5), std::pow(0.5, 8) + 8 * std::pow(0.5, 11), 1e-15);
    // However many trials, a listener who hears nothing stays under 5 %.
    for (const int trials : {10, 100, 500, 2000}) {
        EXPECT_LE(ChanceOfShowing(trials, 0.5), Significance) << trials;
    }
    EXPECT_GT(ChanceOfShowing(30, 0.95), 0.99);
}

// Fifty retakes of ten trials a class by listeners who hear nothing and
// answer "=" every time (right exactly half the time, the most guessing
// gets): how often the first class is shown, against its exact chance.
TEST(HistoryEvidence, AListenerWhoHearsNothingRetakingFiftyTimesIsShownNoMoreThanTheBound) {
    constexpr int Listeners = 20000;
    constexpr int Trials = 50 * 10;
    std::mt19937 random(2027);
    std::bernoulli_distribution right(0.5);
    int shown = 0;
    for (int listener = 0; listener < Listeners; ++listener) {
        std::vector<EvidenceTrial> trials;
        for (int i = 0; i < Trials; ++i) {
            trials.push_back({0, right(random)});
        }
        shown += EvidenceOf(Codec::Mp3, Presentation::Sequence, trials).shownUpTo ? 1 : 0;
    }
    const double exact = ChanceOfShowing(Trials, 0.5);
    const double share = static_cast<double>(shown) / Listeners;
    const double error = std::sqrt(exact * (1.0 - exact) / Listeners);  // one standard error
    EXPECT_NEAR(share, exact, 4.0 * error) << "simulated " << share << ", exact " << exact;
    EXPECT_LE(share, Significance + 4.0 * error);
}

}  // namespace
}  // namespace tonarik
