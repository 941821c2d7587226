/*
 * Judges counts of right answers with an exact one-sided binomial test at chance 1/2. JudgeTest
 * gives each class its own verdict first, then walks the lossy classes up from row 0 and turns a
 * pass above the first failure into NotClaimed. WithheldVerdict fills the same structure without a
 * walk, for a test that claims nothing. The functions that read the result rely on the row order:
 * strongest compression first, FLAC control last.
 */
#include "engine/verdict.h"

namespace tonarik {

namespace {

// P(X = i) for X ~ Binomial(trials, chance), i = 0..trials, built up from
// P(X = 0); chance^100 for chance >= 1/4 is far from a double's smallest
// value, so nothing underflows.
std::vector<double> BinomialProbabilities(int trials, double chance) {
    std::vector<double> probabilities(static_cast<std::size_t>(trials) + 1);
    double probability = 1.0;
    for (int i = 0; i < trials; ++i) {
        probability *= 1.0 - chance;
    }
    for (int i = 0; i <= trials; ++i) {
        probabilities[static_cast<std::size_t>(i)] = probability;
        // Steps from P(X = i) to P(X = i + 1). For 5 trials at 1/2: 1/32, times 5/1 is 5/32, times
        // 4/2 is 10/32. A chance of 1 would divide by zero.
        probability = probability * (trials - i) / (i + 1) * chance / (1.0 - chance);
    }
    return probabilities;
}

// Rounding in a long sum can carry a tail slightly above 1.
double Clamped(double probability) {
    return probability > 1.0 ? 1.0 : probability;
}

}  // namespace

double ChanceOfAtLeast(int right, int trials) {
    if (right <= 0) {
        return 1.0;
    }
    if (right > trials) {
        return 0.0;
    }
    const std::vector<double> probabilities = BinomialProbabilities(trials, 0.5);
    double tail = 0.0;
    for (int i = right; i <= trials; ++i) {
        tail += probabilities[static_cast<std::size_t>(i)];
    }
    return Clamped(tail);
}

Verdict ClassVerdict(int right, int trials) {
    if (trials < MinTrialsForVerdict) {
        return Verdict::TooFewTrials;
    }
    // 5 right of 5 gives 1/32 = 0.031, heard; 4 of 5 gives 6/32 = 0.188, not shown.
    return ChanceOfAtLeast(right, trials) <= Significance ? Verdict::Heard : Verdict::NotShown;
}

std::optional<int> MinimumRightToHear(int trials) {
    // The tail shrinks as right grows, so the first hit is the smallest. For 10 trials, 8 gives
    // 0.055 and 9 gives 0.011, so the result is 9.
    for (int right = 0; right <= trials; ++right) {
        if (ClassVerdict(right, trials) == Verdict::Heard) {
            return right;
        }
    }
    return std::nullopt;
}

TestVerdict JudgeTest(const ClassRows& rows) {
    TestVerdict verdict;
    verdict.classes.resize(rows.size());
    const int lossy = static_cast<int>(rows.size()) - 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ClassVerdictRow& row = verdict.classes[i];
        row.right = rows[i].correct;
        row.trials = rows[i].trials;
        row.p = ChanceOfAtLeast(row.right, row.trials);
        row.verdict = ClassVerdict(row.right, row.trials);
    }
    verdict.tooFewTrials = rows[0].trials < MinTrialsForVerdict;
    // Only the strongest compression can start a claim, and a listener who
    // ignores the sound is right at most half the time.
    if (const std::optional<int> needed = MinimumRightToHear(rows[0].trials)) {
        // Usually below 0.05, as counts are whole: 0.011 for 10 trials. Under five trials it stays
        // 0.
        verdict.falseClaimChance = ChanceOfAtLeast(*needed, rows[0].trials);
    }
    int walk = 0;
    while (walk < lossy &&
           verdict.classes[static_cast<std::size_t>(walk)].verdict == Verdict::Heard) {
        // heardUpTo takes the class just passed while walk moves on, so walk ends at the first
        // class that failed, or at lossy.
        verdict.heardUpTo = walk++;
    }
    // Starts past the class that stopped the walk. With 0 and 1 heard, 2 not shown and 3 heard,
    // heardUpTo is 1 and class 3 becomes NotClaimed.
    for (int above = walk + 1; above < lossy; ++above) {
        Verdict& own = verdict.classes[static_cast<std::size_t>(above)].verdict;
        if (own == Verdict::Heard) {
            own = Verdict::NotClaimed;
        }
    }
    verdict.controlWarning = verdict.classes.back().verdict == Verdict::Heard;
    return verdict;
}

TestVerdict WithheldVerdict(const ClassRows& rows, Withholding why, int answered, int planned,
                            const ClassPlan* searchPlan) {
    TestVerdict verdict;
    verdict.classes.resize(rows.size());
    const std::size_t lossy = rows.size() - 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ClassVerdictRow& row = verdict.classes[i];
        row.right = rows[i].correct;
        row.trials = rows[i].trials;
        if (row.trials == 0) {
            row.verdict = Verdict::NotTested;
            continue;
        }
        row.verdict = Verdict::Withheld;
        // The plan covers only the lossy classes; a search's FLAC control falls through to the
        // plain binomial tail.
        if (searchPlan != nullptr && i < lossy) {
            const bool decided =
                searchPlan->Decide(row.trials, row.right) != ClassPlan::Outcome::Undecided;
            row.p = decided ? std::optional(searchPlan->SequentialP(row.trials, row.right))
                            : std::nullopt;
        } else {
            row.p = ChanceOfAtLeast(row.right, row.trials);
        }
    }
    verdict.withheld = why;
    verdict.answered = answered;
    verdict.planned = planned;
    verdict.search = searchPlan != nullptr;
    return verdict;
}

std::vector<int> NotClaimedClasses(const TestVerdict& verdict) {
    std::vector<int> classes;
    for (int i = 0; i + 1 < static_cast<int>(verdict.classes.size()); ++i) {
        if (verdict.classes[static_cast<std::size_t>(i)].verdict == Verdict::NotClaimed) {
            classes.push_back(i);
        }
    }
    return classes;
}

std::optional<double> DecidingChance(const TestVerdict& verdict, int classIndex) {
    const ClassVerdictRow& row = verdict.classes[static_cast<std::size_t>(classIndex)];
    if (row.verdict != Verdict::NotClaimed || !row.p) {
        return row.p;
    }
    // With p of 0.01, 0.2 and 0.03, class 2 gives 0.2: the failure below decides. A missing p
    // below counts as 1.
    double largest = *row.p;
    for (int below = 0; below < classIndex; ++below) {
        const std::optional<double>& p = verdict.classes[static_cast<std::size_t>(below)].p;
        largest = std::max(largest, p.value_or(1.0));
    }
    return largest;
}

}  // namespace tonarik
