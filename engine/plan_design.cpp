#include "engine/plan_design.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tonarik {

namespace {

constexpr int FewestForAClaim = 5;

struct Boundaries {
    std::vector<int> shownAt;
    std::vector<int> droppedAt;
};

// The boundaries that minimise the expected cost when a false claim costs
// `claimCost` and a missed difference `missCost`, each weighed by the chance
// of the path under its hypothesis (equal prior weights), every trial one.
Boundaries BayesBoundaries(int maxTrials, double hearingChance, double claimCost, double missCost) {
    const auto size = static_cast<std::size_t>(maxTrials);
    Boundaries result{std::vector<int>(size, maxTrials + 1), std::vector<int>(size, -1)};
    std::vector<double> later;  // the cost to go after the next trial, by right answers
    for (int trials = maxTrials; trials >= 0; --trials) {
        std::vector<double> here(static_cast<std::size_t>(trials) + 1);
        for (int right = 0; right <= trials; ++right) {
            const double guessing = std::pow(0.5, trials);
            const double hearing =
                std::pow(hearingChance, right) * std::pow(1.0 - hearingChance, trials - right);
            const double claim = claimCost * guessing;
            const double drop = missCost * hearing;
            double go = std::numeric_limits<double>::infinity();
            if (trials < maxTrials) {
                go = guessing + hearing + later[static_cast<std::size_t>(right) + 1] +
                     later[static_cast<std::size_t>(right)];
            }
            const double best = std::min({claim, drop, go});
            here[static_cast<std::size_t>(right)] = best;
            if (trials == 0 || best == go) {
                continue;
            }
            const auto at = static_cast<std::size_t>(trials) - 1;
            if (claim <= drop) {
                result.shownAt[at] = std::min(result.shownAt[at], right);
            } else {
                result.droppedAt[at] = std::max(result.droppedAt[at], right);
            }
        }
        later = std::move(here);
    }
    for (std::size_t at = 0; at < size; ++at) {
        result.shownAt[at] = std::min(result.shownAt[at], static_cast<int>(at) + 2);
    }
    // The last trial decides: whatever is not shown then is not.
    result.droppedAt.back() = result.shownAt.back() - 1;
    return result;
}

ClassPlan NothingShown(int maxTrials) {
    std::vector<int> shownAt;
    std::vector<int> droppedAt;
    for (int trials = 1; trials <= maxTrials; ++trials) {
        shownAt.push_back(trials + 1);
        droppedAt.push_back(trials == maxTrials ? trials : -1);
    }
    return *ClassPlan::FromBoundaries(std::move(shownAt), std::move(droppedAt), 0.0);
}

}  // namespace

ClassPlan DesignClassPlan(int maxTrials, const PlanDesign& design) {
    if (maxTrials < FewestForAClaim) {
        return NothingShown(maxTrials);
    }
    // The price of a false claim, found by halving its logarithm: the
    // highest price always meets the error (nothing is ever shown), and the
    // plan kept is the cheapest one found that meets it.
    const auto plan = [&](double claimCost) {
        Boundaries made =
            BayesBoundaries(maxTrials, design.hearingChance, claimCost, design.missCost);
        return ClassPlan::FromBoundaries(std::move(made.shownAt), std::move(made.droppedAt),
                                         design.largestError);
    };
    double low = 0.0;
    double high = 40.0;  // e^40: no claim is worth it
    std::optional<ClassPlan> best = plan(std::exp(high));
    for (int halving = 0; halving < 60; ++halving) {
        const double middle = (low + high) / 2.0;
        if (std::optional<ClassPlan> meets = plan(std::exp(middle))) {
            best = std::move(meets);
            high = middle;
        } else {
            low = middle;
        }
    }
    return best ? std::move(*best) : NothingShown(maxTrials);
}

}  // namespace tonarik
