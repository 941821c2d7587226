#include "engine/search_length.h"

#include <algorithm>

#include "engine/threshold_search.h"

namespace tonarik {

namespace {

// The chance the climb ends after each number of lossy trials (index).
std::vector<double> ClimbLengths(const ClassPlan& plan, const ClassChances& listener) {
    const auto most = static_cast<std::size_t>(plan.MaxTrials());
    std::vector<double> ended(listener.size() * most + 1, 0.0);
    // going[t]: the chance the climb goes on to the next class after t trials.
    std::vector<double> going{1.0};
    for (const double chance : listener) {
        const PlanStops stops = StopsOf(plan, chance);
        std::vector<double> up(most, 0.0);
        std::vector<double> stop(most, 0.0);
        for (std::size_t n = 0; n < most; ++n) {
            for (std::size_t k = 0; k < stops.shown[n].size(); ++k) {
                up[n] += stops.shown[n][k];
                stop[n] += stops.notShown[n][k];
            }
        }
        std::vector<double> next(going.size() + most, 0.0);
        for (std::size_t t = 0; t < going.size(); ++t) {
            for (std::size_t n = 0; n < most; ++n) {
                next[t + n + 1] += going[t] * up[n];
                ended[t + n + 1] += going[t] * stop[n];
            }
        }
        going = std::move(next);
    }
    for (std::size_t t = 0; t < going.size(); ++t) {
        ended[t] += going[t];  // every class shown
    }
    return ended;
}

}  // namespace

ClassChances HearingUpTo(int lastHeard, double accuracy, int lossyClasses) {
    ClassChances listener;
    for (int c = 0; c < lossyClasses; ++c) {
        listener.push_back(c <= lastHeard ? accuracy : 0.5);
    }
    return listener;
}

std::vector<double> SearchLengths(const ClassPlan& plan, const ClassChances& listener) {
    const std::vector<double> climbs = ClimbLengths(plan, listener);
    std::vector<double> lengths(
        static_cast<std::size_t>(MostSearchSteps(plan, static_cast<int>(listener.size()))) + 1,
        0.0);
    constexpr int perBlock = FlacBlock - 1;
    for (std::size_t t = 1; t < climbs.size(); ++t) {
        if (climbs[t] == 0.0) {
            continue;
        }
        // The climb's last trial is in a block after `full` whole ones; that
        // block's control, at any of its places alike, came before it with
        // the chance (its search trials so far) / FlacBlock.
        const int trials = static_cast<int>(t);
        const int full = (trials - 1) / perBlock;
        const int inLast = trials - full * perBlock;
        const double before = static_cast<double>(inLast) / FlacBlock;
        lengths[static_cast<std::size_t>(SearchStepsWith(trials, full + 1))] += climbs[t] * before;
        lengths[static_cast<std::size_t>(SearchStepsWith(trials, full))] +=
            climbs[t] * (1.0 - before);
    }
    return lengths;
}

double MeanSteps(const std::vector<double>& lengths) {
    double mean = 0.0;
    for (std::size_t steps = 0; steps < lengths.size(); ++steps) {
        mean += static_cast<double>(steps) * lengths[steps];
    }
    return mean;
}

int MedianSteps(const std::vector<double>& lengths) {
    double sum = 0.0;
    for (std::size_t steps = 0; steps < lengths.size(); ++steps) {
        sum += lengths[steps];
        if (sum >= 0.5 - 1e-12) {
            return static_cast<int>(steps);
        }
    }
    return static_cast<int>(lengths.size()) - 1;
}

}  // namespace tonarik
