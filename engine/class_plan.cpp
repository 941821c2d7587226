/*
 * Checks the boundaries of a sequential test, applies them and works out exact chances from them.
 * StopsOf follows the probability of each count of right answers from trial to trial and asks
 * Decide where it stops. Characterize sums those stops, and SequentialP sums the ones at least as
 * telling as an observed result. FromBoundaries uses the same path through FalseShownChance to
 * turn down a plan with too large an error.
 */
#include "engine/class_plan.h"

#include <algorithm>

namespace tonarik {

namespace {

constexpr double Guessing = 0.5;

// A stop of a plan, ranked by how strongly it speaks against guessing: the
// higher the rank, the more telling.
struct Stop {
    bool shown = false;
    int trials = 0;
    int right = 0;
};

// A strict order: two equal stops do not beat each other, which SequentialP needs in order to
// count the observed stop itself.
bool MoreTelling(const Stop& a, const Stop& b) {
    if (a.shown != b.shown) {
        return a.shown;
    }
    if (a.shown && a.trials != b.trials) {
        return a.trials < b.trials;
    }
    if (!a.shown && a.trials != b.trials) {
        return a.trials > b.trials;
    }
    return a.right > b.right;
}

}  // namespace

std::optional<ClassPlan> ClassPlan::FromBoundaries(std::vector<int> shownAt,
                                                   std::vector<int> droppedAt,
                                                   double largestError) {
    if (shownAt.empty() || shownAt.size() != droppedAt.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < shownAt.size(); ++i) {
        // At trial 3 the shown boundary may be 0 to 4, and the dropped one -1 up to one below it,
        // so no count is both shown and dropped.
        const int trials = static_cast<int>(i) + 1;
        // A boundary beyond reach (shown after more right answers than
        // trials, dropped below none) is allowed and means "not here".
        if (shownAt[i] < 0 || shownAt[i] > trials + 1 || droppedAt[i] < -1 ||
            droppedAt[i] >= shownAt[i]) {
            return std::nullopt;
        }
    }
    ClassPlan plan;
    plan.shownAt_ = std::move(shownAt);
    plan.droppedAt_ = std::move(droppedAt);
    // The negated comparison also refuses a NaN limit, which a plain > would let through.
    if (!(plan.FalseShownChance() <= largestError)) {
        return std::nullopt;
    }
    return plan;
}

int ClassPlan::ShownAt(int trials) const {
    // Trials count from 1. A count of 0 wraps to a huge index, and at() throws for it as for a
    // count past the last trial.
    return shownAt_.at(static_cast<std::size_t>(trials) - 1);
}

int ClassPlan::DroppedAt(int trials) const {
    return droppedAt_.at(static_cast<std::size_t>(trials) - 1);
}

ClassPlan::Outcome ClassPlan::Decide(int trials, int right) const {
    if (trials <= 0) {
        return Outcome::Undecided;
    }
    if (right >= ShownAt(trials)) {
        return Outcome::Shown;
    }
    // The last trial leaves nothing undecided, so in StopsOf all the probability has stopped by
    // the end of the plan.
    if (right <= DroppedAt(trials) || trials >= MaxTrials()) {
        return Outcome::NotShown;
    }
    return Outcome::Undecided;
}

PlanStops StopsOf(const ClassPlan& plan, double chance) {
    const int most = plan.MaxTrials();
    PlanStops stops;
    stops.shown.assign(static_cast<std::size_t>(most), {});
    stops.notShown.assign(static_cast<std::size_t>(most), {});
    // going[k]: the chance of being still undecided with k right.
    std::vector<double> going{1.0};
    for (int trials = 1; trials <= most; ++trials) {
        std::vector<double> next(going.size() + 1, 0.0);
        for (std::size_t k = 0; k < going.size(); ++k) {
            // A right answer moves a path to k + 1, a wong one leaves it at k. At chance 0.5, {1}
            // becomes {0.5, 0.5} and, if neither stops, {0.25, 0.5, 0.25}.
            next[k + 1] += going[k] * chance;
            next[k] += going[k] * (1.0 - chance);
        }
        auto& shown = stops.shown[static_cast<std::size_t>(trials) - 1];
        auto& notShown = stops.notShown[static_cast<std::size_t>(trials) - 1];
        shown.assign(next.size(), 0.0);
        notShown.assign(next.size(), 0.0);
        for (std::size_t k = 0; k < next.size(); ++k) {
            switch (plan.Decide(trials, static_cast<int>(k))) {
                case ClassPlan::Outcome::Shown:
                    shown[k] = next[k];
                    // What stops here is taken out of next, so a path is counted at one stop and
                    // later trials carry on only the undecided ones.
                    next[k] = 0.0;
                    break;
                case ClassPlan::Outcome::NotShown:
                    notShown[k] = next[k];
                    next[k] = 0.0;
                    break;
                case ClassPlan::Outcome::Undecided:
                    break;
            }
        }
        going = std::move(next);
    }
    return stops;
}

PlanCharacteristics Characterize(const ClassPlan& plan, double chance) {
    const PlanStops stops = StopsOf(plan, chance);
    PlanCharacteristics result;
    for (std::size_t i = 0; i < stops.shown.size(); ++i) {
        const auto trials = static_cast<double>(i + 1);
        for (std::size_t k = 0; k < stops.shown[i].size(); ++k) {
            result.shown += stops.shown[i][k];
            // For a plan with at least one trial the stop chances add up to 1, so this weighted
            // sum is already the mean.
            result.meanTrials += trials * (stops.shown[i][k] + stops.notShown[i][k]);
        }
    }
    return result;
}

double ClassPlan::FalseShownChance() const {
    return Characterize(*this, Guessing).shown;
}

double ClassPlan::SequentialP(int trials, int right) const {
    const PlanStops stops = StopsOf(*this, Guessing);
    // A result the plan would leave undecided is ranked as not shown.
    const Stop observed{Decide(trials, right) == Outcome::Shown, trials, right};
    double p = 0.0;
    for (std::size_t i = 0; i < stops.shown.size(); ++i) {
        for (std::size_t k = 0; k < stops.shown[i].size(); ++k) {
            for (const bool shown : {true, false}) {
                const Stop stop{shown, static_cast<int>(i) + 1, static_cast<int>(k)};
                // Counts the stops the observed one does not beat. If only 5 of 5 is shown,
                // stopping there gives p = 1/32. Stops that cannot be reached add 0.
                if (!MoreTelling(observed, stop)) {
                    p += shown ? stops.shown[i][k] : stops.notShown[i][k];
                }
            }
        }
    }
    // Rounding in the sum could carry it just past 1.
    return std::min(p, 1.0);
}

}  // namespace tonarik
