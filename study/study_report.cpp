/*
 * Reduces a pool of listeners' tests to figures for each class of the study. ReportOf first
 * tallies the listeners no rule excluded, then walks the classes, using BinomialTail and
 * GuessingAtMost to compare how many listeners showed each with what guessing would give. For
 * fixed tests it also sums the trials and has Bootstrap put an interval round each rate. The walk
 * needs the final listener count and the largest guessing chances, so it must follow the whole
 * first loop.
 */
#include "study/study_report.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/quality_classes.h"
#include "engine/random.h"

namespace tonarik::study {

namespace {

// The generator of a study's bootstrap: seeded by its id alone.
RandomGenerator GeneratorOf(const Study& study) {
    std::seed_seq seed(study.id.begin(), study.id.end());
    return RandomGenerator(seed);
}

// The smallest count guessing alone exceeds with a chance of at most α.
int GuessingAtMost(int listeners, double chance) {
    int most = 0;
    // The tail shrinks as its start rises, so the first count that fails the test is the answer.
    // With 10 listeners, a chance of 0.05 and α at 0.05, the tails from 1, 2 and 3 are about 0.40,
    // 0.086 and 0.012, which gives 2.
    while (most < listeners && BinomialTail(most + 1, listeners, chance) > Significance) {
        ++most;
    }
    return most;
}

// One listener's trials and right answers of each class.
struct Counts {
    std::vector<int> trials;
    std::vector<int> right;
};

void Bootstrap(const std::vector<Counts>& listeners, std::vector<StudyClassRow>& classes,
               RandomGenerator& generator) {
    const std::size_t count = listeners.size();
    const std::size_t classCount = classes.size();
    std::vector<std::vector<double>> rates(classCount);
    std::vector<long long> trials(classCount);
    std::vector<long long> right(classCount);
    for (int draw = 0; draw < BootstrapDraws; ++draw) {
        std::ranges::fill(trials, 0);
        std::ranges::fill(right, 0);
        for (std::size_t i = 0; i < count; ++i) {
            // Drawn with replacement, and with all classes of that listener together, so the
            // dependence between one person's answers stays in the interval. The list must not be
            // empty; ReportOf checks that before calling.
            const Counts& drawn = listeners[DrawIndex(generator, count)];
            for (std::size_t c = 0; c < classCount; ++c) {
                trials[c] += drawn.trials[c];
                right[c] += drawn.right[c];
            }
        }
        for (std::size_t c = 0; c < classCount; ++c) {
            // A draw may hold only listeners without trials of this class; it then adds no rate,
            // so there can be fewer rates than draws.
            if (trials[c] > 0) {
                rates[c].push_back(static_cast<double>(right[c]) / static_cast<double>(trials[c]));
            }
        }
    }
    for (std::size_t c = 0; c < classCount; ++c) {
        std::vector<double>& drawn = rates[c];
        if (classes[c].trials == 0 || drawn.empty()) {
            continue;
        }
        std::ranges::sort(drawn);
        // The 2.5th and 97.5th percentiles of the draws.
        const auto at = [&drawn](double share) {
            // The nearest rank, without interpolation: of 2000 sorted rates, the bounds are those
            // at index 50 (49.975 rounded) and 1949 (1949.025 rounded).
            const double position = share * static_cast<double>(drawn.size() - 1);
            return drawn[static_cast<std::size_t>(std::lround(position))];
        };
        classes[c].rateLow = at(0.025);
        classes[c].rateHigh = at(0.975);
    }
}

}  // namespace

double BinomialTail(int at, int count, double chance) {
    if (at <= 0) {
        return 1.0;
    }
    // These chances are settled before the logarithms below, which would be infinite at 0 or 1.
    if (at > count || chance <= 0.0) {
        return 0.0;
    }
    if (chance >= 1.0) {
        return 1.0;
    }
    // The terms in logarithms: a chance of 1e-20 among 2000 listeners
    // neither underflows nor loses its digits.
    const double logChance = std::log(chance);
    const double logOther = std::log1p(-chance);
    double tail = 0.0;
    for (int k = at; k <= count; ++k) {
        const double logTerm = std::lgamma(count + 1.0) - std::lgamma(k + 1.0) -
                               std::lgamma(count - k + 1.0) + k * logChance +
                               (count - k) * logOther;
        tail += std::exp(logTerm);
    }
    // Rounding in the summed terms can carry the total slightly above 1.
    return std::min(tail, 1.0);
}

StudyReport ReportOf(const Study& study, StudyPool pool) {
    StudyReport report;
    report.study = study;
    const int classCount = ClassCountOf(study.settings.codec);
    const int lossyCount = classCount - 1;
    report.classes.resize(static_cast<std::size_t>(classCount));
    report.thresholds.assign(static_cast<std::size_t>(lossyCount) + 1, 0);

    std::vector<Counts> counts;
    double classChance = 0.0;
    double controlChance = 0.0;
    for (const ListenerTest& test : pool.listeners) {
        if (test.excludedBy) {
            ++report.excluded[static_cast<std::size_t>(*test.excludedBy)];
            continue;
        }
        ++report.listeners;
        report.trials += test.trials;
        // The largest chance stands for every listener, which can only raise p and so never makes
        // a claim easier.
        classChance = std::max(classChance, test.classGuessChance);
        controlChance = std::max(controlChance, test.controlGuessChance);
        // Index 0 is kept for listeners who showed nothing, so a test heard up to class 2 counts
        // at index 3.
        ++report.thresholds[test.verdict.heardUpTo ? *test.verdict.heardUpTo + 1 : 0];
        Counts own{std::vector<int>(static_cast<std::size_t>(classCount)),
                   std::vector<int>(static_cast<std::size_t>(classCount))};
        // A test may have fewer rows than the ladder has classes; those left over keep zero
        // trials.
        for (int c = 0; c < classCount && c < static_cast<int>(test.rows.size()); ++c) {
            const auto at = static_cast<std::size_t>(c);
            StudyClassRow& row = report.classes[at];
            if (test.verdict.classes[at].verdict == Verdict::Heard) {
                ++row.listenersShown;
            }
            own.trials[at] = test.rows[at].trials;
            own.right[at] = test.rows[at].correct;
        }
        counts.push_back(std::move(own));
    }

    // Guessing shows a lossy class only when the walk passed every class
    // below it too: each class's own chance, multiplied up the ladder.
    double walkChance = 1.0;
    bool walking = true;
    for (int c = 0; c < classCount; ++c) {
        StudyClassRow& row = report.classes[static_cast<std::size_t>(c)];
        const bool control = c == lossyCount;
        if (!control) {
            // With a class chance of 0.05, the first three classes get 0.05, 0.0025 and 0.000125.
            // The control stands outside the walk and keeps its own chance.
            walkChance *= classChance;
        }
        row.guessingChance = control ? controlChance : walkChance;
        row.guessingAtMost = GuessingAtMost(report.listeners, row.guessingChance);
        row.p = BinomialTail(row.listenersShown, report.listeners, row.guessingChance);
        const bool beyond = report.listeners > 0 && row.p <= Significance;
        if (control) {
            row.beyondGuessing = beyond;
        } else {
            // Once a class fails, no higher one can be claimed, however small its p.
            walking = walking && beyond;
            row.beyondGuessing = walking;
            if (walking) {
                report.shownUpTo = c;
            }
        }
    }

    if (!study.settings.thresholdSearch && !counts.empty()) {
        for (std::size_t c = 0; c < report.classes.size(); ++c) {
            StudyClassRow& row = report.classes[c];
            for (const Counts& own : counts) {
                row.trials += own.trials[c];
                row.right += own.right[c];
            }
            if (row.trials > 0) {
                row.rate = static_cast<double>(row.right) / row.trials;
            }
        }
        RandomGenerator generator = GeneratorOf(study);
        Bootstrap(counts, report.classes, generator);
    }
    // Moved last, because the first loop reads the listeners from it.
    report.pool = std::move(pool);
    return report;
}

}  // namespace tonarik::study
