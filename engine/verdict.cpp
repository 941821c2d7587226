#include "engine/verdict.h"

namespace tonarik {

double ChanceOfAtLeast(int right, int trials) {
    if (right <= 0) {
        return 1.0;
    }
    if (right > trials) {
        return 0.0;
    }
    // Binomial(trials, 1/2) probabilities, P(X = i + 1) from P(X = i); 2^-100
    // is far from a double's smallest value, so nothing underflows.
    double probability = 1.0;
    for (int i = 0; i < trials; ++i) {
        probability /= 2.0;
    }
    double tail = 0.0;
    for (int i = 0; i <= trials; ++i) {
        if (i >= right) {
            tail += probability;
        }
        probability = probability * (trials - i) / (i + 1);
    }
    return tail > 1.0 ? 1.0 : tail;
}

Verdict ClassVerdict(int right, int trials) {
    if (trials < MinTrialsForVerdict) {
        return Verdict::TooFewTrials;
    }
    return ChanceOfAtLeast(right, trials) <= Significance ? Verdict::Heard : Verdict::NotShown;
}

std::optional<int> MinimumRightToHear(int trials) {
    for (int right = 0; right <= trials; ++right) {
        if (ClassVerdict(right, trials) == Verdict::Heard) {
            return right;
        }
    }
    return std::nullopt;
}

TestVerdict JudgeTest(const std::array<ClassSummary, ClassCount>& rows) {
    TestVerdict verdict;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ClassVerdictRow& row = verdict.classes[i];
        row.right = rows[i].correct;
        row.trials = rows[i].trials;
        row.p = ChanceOfAtLeast(row.right, row.trials);
        row.verdict = ClassVerdict(row.right, row.trials);
    }
    verdict.tooFewTrials = rows[0].trials < MinTrialsForVerdict;
    for (int i = 0; i < Mp3ClassCount; ++i) {
        if (verdict.classes[static_cast<std::size_t>(i)].verdict != Verdict::Heard) {
            break;
        }
        verdict.heardUpTo = i;
    }
    verdict.controlWarning =
        verdict.classes[static_cast<std::size_t>(FlacClass)].verdict == Verdict::Heard;
    return verdict;
}

}  // namespace tonarik
