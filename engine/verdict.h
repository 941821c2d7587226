#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/class_plan.h"
#include "engine/quality_classes.h"
#include "engine/results_summary.h"

namespace tonarik {

// Whether a listener's answers in one class show that they heard a
// difference. A listener who hears none is right in at most half of the
// trials on average, whatever they answer (half of all trials play two
// identical files), so a class counts as heard only when the answers are
// too good for that: P(X >= k) <= 0.05 for X ~ Binomial(N, 1/2).
enum class Verdict {
    Heard,         // p <= 0.05, and every lower MP3 class heard too
    NotShown,      // the answers do not stand out from guessing
    TooFewTrials,  // N < 5: even N right of N has p > 0.05
    // An MP3 class above the first class not heard whose own p is <= 0.05:
    // reported, not claimed. Ten classes tested at 5 % each would otherwise
    // hand a listener who hears nothing a "heard" in a third of all tests.
    NotClaimed,
    // The test claims nothing at all (see Withheld): no verdict.
    Withheld,
    // A class that was given no trial: the threshold search ended below it,
    // or the test was interrupted before it.
    NotTested,
};

// Why a whole test makes no claim.
enum class Withholding {
    None,
    Interrupted,  // kept before its last trial: the walk over the classes never ran
    NoSound,      // played through no output device: nothing was heard
};

inline constexpr double Significance = 0.05;
inline constexpr int MinTrialsForVerdict = 5;

// P(X >= right) for X ~ Binomial(trials, 1/2), exact: 1 for right <= 0,
// 0 for right > trials.
[[nodiscard]] double ChanceOfAtLeast(int right, int trials);

// The class's own verdict for `right` answers of `trials`, before the walk
// over the classes (never NotClaimed).
[[nodiscard]] Verdict ClassVerdict(int right, int trials);

// The fewest right answers of `trials` that count as heard; none when
// `trials` is under MinTrialsForVerdict.
[[nodiscard]] std::optional<int> MinimumRightToHear(int trials);

struct ClassVerdictRow {
    int right = 0;
    int trials = 0;
    // None for a search's class interrupted before its plan decided: no
    // stop was reached, so no chance of one at least as telling.
    std::optional<double> p = 1.0;
    Verdict verdict = Verdict::TooFewTrials;
};

// The answer to the program's question for a whole test.
struct TestVerdict {
    // One per class of the test's codec, the FLAC control last.
    std::vector<ClassVerdictRow> classes;
    Codec codec = Codec::Mp3;
    // The best lossy class still heard, walking up from the strongest
    // compression and stopping at the first class that is not heard (so the
    // chance of a false claim stays at 5 % for the whole walk); none when
    // the first is not heard.
    std::optional<int> heardUpTo;
    // FLAC equals the reference, so "heard" there is luck or a cue unrelated
    // to compression: the whole test is then in doubt.
    bool controlWarning = false;
    bool tooFewTrials = false;  // N < 5: no class can be heard
    // Set when the test claims nothing; every class is then Withheld.
    Withholding withheld = Withholding::None;
    int answered = 0;  // trials answered and planned, said of an interrupted test
    int planned = 0;
    // The threshold search: each class judged by its sequential plan, and
    // `planned` the most steps it could have taken.
    bool search = false;
    // The exact chance that the test claims any class for a listener who
    // ignores the sound, however they answer: what the verdict's "reliably"
    // stands on.
    double falseClaimChance = 0.0;
};

// Every class's verdict and the walk's result. The class that stops the walk
// keeps NotShown; lossy classes above it that pass their own test become
// NotClaimed; FLAC (the last row) keeps its own verdict as the control.
[[nodiscard]] TestVerdict JudgeTest(const ClassRows& rows);

// The chance that decides a class of `verdict`: its own p, but for a class
// not claimed (a good score above a class not shown) the largest p of it
// and every class below, since the walk claims a class only when all of
// them pass. None where the row has no p.
[[nodiscard]] std::optional<double> DecidingChance(const TestVerdict& verdict, int classIndex);

// What a test that claims nothing comes to: each class's counts out of the
// trials it was given and its p (a search's MP3 classes: the plan's
// sequential p where the plan decided), every verdict Withheld but those of
// classes given no trial (NotTested), nothing heard and no warning.
// `searchPlan`: the search's plan; null for the fixed test.
[[nodiscard]] TestVerdict WithheldVerdict(const ClassRows& rows, Withholding why, int answered,
                                          int planned, const ClassPlan* searchPlan);

// The FLAC control's class: the last.
[[nodiscard]] inline int FlacClassOf(const TestVerdict& verdict) {
    return static_cast<int>(verdict.classes.size()) - 1;
}

// The lossy classes whose good result is reported but not claimed, in order.
[[nodiscard]] std::vector<int> NotClaimedClasses(const TestVerdict& verdict);

}  // namespace tonarik
