#pragma once

#include "engine/class_plan.h"

namespace tonarik {

// How the threshold search's plan for one class is made. Of the designs
// bench_threshold_search compares (the fixed test stopped early, truncated
// sequential probability ratio tests, and this), this one needs the fewest
// trials for the threshold it finds: the boundaries that minimise the mean
// number of trials, by backward induction over every (trials, right) state,
// for a listener who either guesses (1/2 a trial) or hears the class (right
// with `hearingChance`), with a missed difference costing `missCost` trials
// and a false claim a price raised until the plan's exact error is at most
// `largestError`.
struct PlanDesign {
    double hearingChance = 0.95;
    double missCost = 1000.0;
    double largestError = 0.05;
};

// The plan for a class of at most `maxTrials` trials. Under five trials no
// answers can show anything at 5 % (4 of 4 right happens by guessing once in
// 16 tests): the plan then takes every trial and shows nothing.
[[nodiscard]] ClassPlan DesignClassPlan(int maxTrials, const PlanDesign& design = {});

}  // namespace tonarik
