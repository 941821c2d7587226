#pragma once

#include <array>
#include <optional>
#include <vector>

#include "study/study_pool.h"

namespace tonarik::study {

// A listener's trials depend on each other (one ear, one headphone, one
// day), so everything pooled treats the listener as the unit: what each
// listener's own test showed, and rates whose uncertainty comes from
// drawing listeners, never trials.

// One class of the study's ladder (the FLAC control last).
struct StudyClassRow {
    // Pooled listeners whose own test showed a difference in the class.
    int listenersShown = 0;
    // The chance that one listener who hears nothing is shown the class by
    // their own test, the largest over the pooled tests.
    double guessingChance = 0.0;
    // Guessing alone shows the class to more than this many of the pooled
    // listeners with a chance of at most α (exact, binomial over listeners).
    int guessingAtMost = 0;
    // The chance that guessing alone shows it to at least listenersShown.
    double p = 1.0;
    // More listeners showed it than guessing explains, and every class
    // below it likewise (the walk keeps the whole study's false claim at α).
    bool beyondGuessing = false;
    // Fixed tests only (a search's counts depend on its answers): every
    // pooled listener's trials and right answers of the class, the share
    // right and its 95 % interval bootstrapped over listeners.
    int trials = 0;
    int right = 0;
    std::optional<double> rate;
    std::optional<double> rateLow;
    std::optional<double> rateHigh;
};

inline constexpr int BootstrapDraws = 2000;

struct StudyReport {
    Study study;
    StudyPool pool;
    int listeners = 0;  // pooled: the rules left them in
    int trials = 0;     // the pooled listeners' answers
    std::vector<StudyClassRow> classes;
    // The best lossy class more listeners showed than guessing explains,
    // walking up from the strongest compression; none when the first is not.
    std::optional<int> shownUpTo;
    // How many pooled listeners' tests showed a difference up to each
    // class: index 0 none at all, index i + 1 up to lossy class i.
    std::vector<int> thresholds;
    // The tests each rule left out, by ExclusionRule.
    std::array<int, 4> excluded{};
};

// The report of `pool`, gathered for `study`. The bootstrap's draws come
// from a generator seeded by the study's id, so one folder always gives one
// report.
[[nodiscard]] StudyReport ReportOf(const Study& study, StudyPool pool);

// P(X >= at) for X ~ Binomial(count, chance), exact to double precision.
[[nodiscard]] double BinomialTail(int at, int count, double chance);

}  // namespace tonarik::study
