// How well each way of taking the test finds a listener's threshold, and how
// often it claims a difference nobody heard. Everything is exact: the
// chances come from dynamic programming over each class's plan, the FLAC
// controls from their schedule; nothing is simulated.
//
// A listener is modelled by the chance of a right answer in each class:
// right with `accuracy` up to the threshold and, above it, honest: hearing no
// difference, they answer "=", which is right half the time (half of all
// trials play two identical files). Listeners who ignore the sound: always
// "=" (right 1/2), always "A" (1/4), uniform guessing (1/3), and the worst
// case, 1/2 (no way of answering without the sound does better).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/class_plan.h"
#include "engine/plan_design.h"
#include "engine/quality_classes.h"
#include "engine/search_length.h"
#include "engine/verdict.h"

namespace {

using tonarik::ClassPlan;
using tonarik::Mp3ClassCount;

using Listener = tonarik::ClassChances;

struct Findings {
    double exact = 0.0;
    double low = 0.0;
    double high = 0.0;
    double meanTrials = 0.0;
    int medianTrials = 0;
};

// --- The fixed test: N trials in every class, the walk stops at the first
// class under the binomial's 5 % line.

double HeardChance(int trials, double chance) {
    const std::optional<int> needed = tonarik::MinimumRightToHear(trials);
    if (!needed) {
        return 0.0;
    }
    double tail = 0.0;
    for (int right = *needed; right <= trials; ++right) {
        tail += std::exp(std::lgamma(trials + 1.0) - std::lgamma(right + 1.0) -
                         std::lgamma(trials - right + 1.0) + right * std::log(chance) +
                         (trials - right) * std::log1p(-chance));
    }
    return tail;
}

// The chance the climb ends with each lossy class as the best shown (index
// c + 1; index 0: none), given the chance each class is shown.
std::vector<double> EndsOfClimb(const std::vector<double>& shown) {
    std::vector<double> ends(shown.size() + 1, 0.0);
    double reach = 1.0;
    for (std::size_t c = 0; c < shown.size(); ++c) {
        ends[c] = reach * (1.0 - shown[c]);
        reach *= shown[c];
    }
    ends[shown.size()] = reach;
    return ends;
}

Findings Judge(const std::vector<double>& ends, int threshold) {
    Findings findings;
    for (int best = -1; best + 1 < static_cast<int>(ends.size()); ++best) {
        const double chance = ends[static_cast<std::size_t>(best + 1)];
        (best == threshold  ? findings.exact
         : best < threshold ? findings.low
                            : findings.high) += chance;
    }
    return findings;
}

Findings FixedTest(int trials, const Listener& listener, int threshold) {
    std::vector<double> shown;
    for (const double chance : listener) {
        shown.push_back(HeardChance(trials, chance));
    }
    Findings findings = Judge(EndsOfClimb(shown), threshold);
    findings.meanTrials = trials * tonarik::ClassCount;
    findings.medianTrials = trials * tonarik::ClassCount;
    return findings;
}

// --- The search: each class's plan, the climb, the FLAC schedule.

Findings Search(const ClassPlan& plan, const Listener& listener, int threshold) {
    std::vector<double> shown;
    for (const double chance : listener) {
        shown.push_back(tonarik::Characterize(plan, chance).shown);
    }
    Findings findings = Judge(EndsOfClimb(shown), threshold);
    const std::vector<double> lengths = tonarik::SearchLengths(plan, listener);
    findings.meanTrials = tonarik::MeanSteps(lengths);
    findings.medianTrials = tonarik::MedianSteps(lengths);
    return findings;
}

// --- Designs compared with the one shipped.

// The fixed test of `most` trials stopped as soon as its result is certain.
ClassPlan CurtailedFixed(int most) {
    const int needed = tonarik::MinimumRightToHear(most).value_or(most + 1);
    std::vector<int> shownAt;
    std::vector<int> droppedAt;
    for (int n = 1; n <= most; ++n) {
        shownAt.push_back(std::min(needed, n + 1));
        droppedAt.push_back(std::clamp(needed - (most - n) - 1, -1, std::min(needed, n + 1) - 1));
    }
    return *ClassPlan::FromBoundaries(shownAt, droppedAt, 1.0);
}

// Wald's test of 1/2 against `hearing`, truncated at `most`: not shown below
// log(beta), shown above the lowest line whose exact error is at most 5 %.
ClassPlan TruncatedSprt(int most, double hearing, double beta) {
    const double up = std::log(2.0 * hearing);
    const double down = std::log(2.0 * (1.0 - hearing));
    const auto boundaries = [&](double top) {
        std::vector<int> shownAt;
        std::vector<int> droppedAt;
        for (int n = 1; n <= most; ++n) {
            const int shown = std::clamp(
                static_cast<int>(std::ceil((top - n * down) / (up - down) - 1e-9)), 0, n + 1);
            int dropped =
                static_cast<int>(std::floor((std::log(beta) - n * down) / (up - down) + 1e-9));
            dropped = std::clamp(n == most ? shown - 1 : dropped, -1, shown - 1);
            shownAt.push_back(shown);
            droppedAt.push_back(dropped);
        }
        return ClassPlan::FromBoundaries(shownAt, droppedAt, tonarik::Significance);
    };
    double low = 0.0;
    double high = 60.0;
    for (int halving = 0; halving < 60; ++halving) {
        const double middle = (low + high) / 2.0;
        (boundaries(middle) ? high : low) = middle;
    }
    return *boundaries(high);
}

struct Way {
    std::string name;
    std::function<Findings(const Listener&, int)> findings;
    double falseClaim;  // worst case
};

Listener Ignoring(double chance, int lossyClasses = Mp3ClassCount) {
    return Listener(static_cast<std::size_t>(lossyClasses), chance);
}

constexpr std::array<int, 5> Thresholds = {1, 3, 5, 7, 8};  // 064, 128, 192, 256, 320
constexpr std::array<double, 3> Accuracies = {0.95, 0.85, 0.75};

void PrintWay(const Way& way) {
    const auto claim = [&](double chance) {
        return 1.0 - way.findings(Ignoring(chance), -1).exact;
    };
    std::printf(
        "\n%s\n  false claim: always \"=\" %.4f, always \"A\" %.4f, uniform %.4f, worst %.4f\n",
        way.name.c_str(), claim(0.5), claim(0.25), claim(1.0 / 3.0), way.falseClaim);
    std::printf("  %-9s %-9s %7s %7s %7s %7s %7s\n", "accuracy", "threshold", "found", "low",
                "high", "trials", "median");
    for (const double accuracy : Accuracies) {
        for (const int threshold : Thresholds) {
            const Findings f =
                way.findings(tonarik::HearingUpTo(threshold, accuracy, Mp3ClassCount), threshold);
            std::printf("  %-9.2f %-9s %7.3f %7.3f %7.3f %7.1f %7d\n", accuracy,
                        tonarik::ClassLabel(threshold).c_str(), f.exact, f.low, f.high,
                        f.meanTrials, f.medianTrials);
        }
    }
}

Way SearchWay(const std::string& name, const ClassPlan& plan) {
    return {name, [plan](const Listener& l, int t) { return Search(plan, l, t); },
            plan.FalseShownChance()};
}

}  // namespace

int main() {
    std::vector<Way> ways;
    for (const int trials : {5, 10, 20}) {
        ways.push_back({"fixed test, N = " + std::to_string(trials),
                        [trials](const Listener& l, int t) { return FixedTest(trials, l, t); },
                        HeardChance(trials, 0.5)});
    }
    for (const int most : {10, 20, 30}) {
        ways.push_back(SearchWay(
            "threshold search (shipped), at most " + std::to_string(most) + " trials a class",
            tonarik::DesignClassPlan(most)));
    }
    ways.push_back(
        SearchWay("alternative: fixed test of 20 stopped when certain", CurtailedFixed(20)));
    ways.push_back(SearchWay("alternative: truncated SPRT, 1/2 against 0.9, beta 0.01, at most 20",
                             TruncatedSprt(20, 0.9, 0.01)));
    ways.push_back(SearchWay("alternative: truncated SPRT, 1/2 against 0.75, beta 0.01, at most 20",
                             TruncatedSprt(20, 0.75, 0.01)));
    for (const Way& way : ways) {
        PrintWay(way);
    }
    // Why the fixed test walks instead of testing each class on its own: ten
    // classes at 5 % each, for a listener who answers "=" throughout.
    double fewest = 1.0;
    double most = 0.0;
    for (int trials = 5; trials <= 50; ++trials) {
        const double any = 1.0 - std::pow(1.0 - HeardChance(trials, 0.5), tonarik::ClassCount);
        fewest = std::min(fewest, any);
        most = std::max(most, any);
    }
    std::printf(
        "\nten classes tested apart at 5 %%, N = 5-50: some class falsely heard in %.3f-%.3f "
        "of tests\n",
        fewest, most);
    // The program's search at the trials per class README recommends.
    const ClassPlan shipped = tonarik::DesignClassPlan(20);
    const std::vector<double> nothing = tonarik::SearchLengths(shipped, Ignoring(0.5));
    std::printf("\nsearch at most 20, hearing nothing (\"=\"): median %d steps, mean %.1f\n",
                tonarik::MedianSteps(nothing), tonarik::MeanSteps(nothing));
    const Findings f = Search(shipped, tonarik::HearingUpTo(5, 0.95, Mp3ClassCount), 5);
    std::printf(
        "\nadaptive: false claim at most %.4f; threshold 192 at 0.95, \"=\" above: found %.3f, "
        "mean trials %.1f\n",
        shipped.FalseShownChance(), f.exact, f.meanTrials);
    // Each codec's ladder under the same plan: the worst false claim of the
    // whole search (a listener who ignores the sound, right half the time
    // at best), and how often it finds an honest listener's threshold at
    // the ladder's middle class.
    for (const tonarik::CodecLadder& ladder : tonarik::CodecLadders()) {
        const int lossy = tonarik::LossyClassCountOf(ladder.codec);
        const int middle = (lossy - 1) / 2;
        const double falseClaim = 1.0 - Search(shipped, Ignoring(0.5, lossy), -1).exact;
        const Findings found = Search(shipped, tonarik::HearingUpTo(middle, 0.95, lossy), middle);
        std::printf("ladder %s: false claim at most %.4f; found %.3f, mean trials %.1f\n",
                    std::string(ladder.name).c_str(), falseClaim, found.exact, found.meanTrials);
    }
    return 0;
}
