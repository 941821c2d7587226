/*
 * Weighs a listener's answers class by class and computes how likely a class is to be shown.
 * EvidenceOf multiplies real answers one at a time, then walks the ladder; ChanceOfShowing applies
 * the same rule to every possible run of answers. Both use the two factors below, which keeps them
 * in step.
 */
#include "engine/history_evidence.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tonarik {

namespace {

constexpr double RightFactor = EvidenceAlternative / 0.5;
constexpr double WrongFactor = (1.0 - EvidenceAlternative) / 0.5;

}  // namespace

LadderEvidence EvidenceOf(Codec codec, Presentation presentation,
                          std::span<const EvidenceTrial> trials) {
    LadderEvidence ladder;
    ladder.codec = codec;
    ladder.presentation = presentation;
    ladder.classes.assign(static_cast<std::size_t>(ClassCountOf(codec)), ClassEvidence{});
    for (const EvidenceTrial& trial : trials) {
        if (trial.classIndex < 0 || trial.classIndex >= ClassCountOf(codec)) {
            continue;
        }
        ClassEvidence& evidence = ladder.classes[static_cast<std::size_t>(trial.classIndex)];
        ++evidence.trials;
        evidence.right += trial.correct ? 1 : 0;
        evidence.evidence *= trial.correct ? RightFactor : WrongFactor;
        // Right, right, wrong gives 1.5, 2.25, 1.125; `most` keeps 2.25, so a class once shown
        // stays shown.
        evidence.most = std::max(evidence.most, evidence.evidence);
        ++ladder.trials;
    }
    // A gap ends the walk: with classes 0 and 2 shown but not 1, `shownUpTo` is 0.
    for (int i = 0; i < LossyClassCountOf(codec); ++i) {
        if (!ladder.classes[static_cast<std::size_t>(i)].Shown()) {
            break;
        }
        ladder.shownUpTo = i;
    }
    ladder.controlShown = ladder.classes.back().Shown();
    return ladder;
}

double ChanceOfShowing(int trials, double right) {
    // The evidence after r right and w wrong answers is 1.5^r 0.5^w: the
    // paths not yet shown, counted by how many were right, trial by trial.
    const auto shown = [](int rightAnswers, int wrongAnswers) {
        // Logarithms turn the powers into sums, which cannot overflow; the small slack still
        // counts a product exactly on the bound despite rounding.
        return rightAnswers * std::log(RightFactor) + wrongAnswers * std::log(WrongFactor) >=
               std::log(EvidenceNeeded) - 1e-12;
    };
    std::vector<double> open{1.0};  // open[r]: not shown yet, r right so far
    double reached = 0.0;
    for (int n = 1; n <= trials; ++n) {
        std::vector<double> next(static_cast<std::size_t>(n) + 1, 0.0);
        for (int r = 0; r < n; ++r) {
            const double here = open[static_cast<std::size_t>(r)];
            if (here == 0.0) {
                continue;
            }
            if (shown(r + 1, n - 1 - r)) {
                // Paths that reach the bound leave `open` for good, so each is counted once, at
                // its first crossing.
                reached += here * right;
            } else {
                next[static_cast<std::size_t>(r) + 1] += here * right;
            }
            // A wrong answer halves the evidence, so a path not yet shown cannot become shown
            // here.
            next[static_cast<std::size_t>(r)] += here * (1.0 - right);
        }
        open = std::move(next);
    }
    return reached;
}

}  // namespace tonarik
