#pragma once

#include <array>
#include <vector>

#include "engine/class_plan.h"
#include "engine/quality_classes.h"

namespace tonarik {

// A listener as the search sees one: the chance of a right answer in each
// lossy class of a ladder.
using ClassChances = std::vector<double>;

// Right with `accuracy` up to and including lossy class `lastHeard` of a
// ladder of `lossyClasses` and half the time above it, as a listener who
// hears no difference there and says so ("=") is; -1: nothing heard.
[[nodiscard]] ClassChances HearingUpTo(int lastHeard, double accuracy, int lossyClasses);

// How long a search under `plan` runs for `listener`, exactly (dynamic
// programming over each class's plan, no simulation): the chance of each
// number of steps, FLAC controls included (index: steps).
[[nodiscard]] std::vector<double> SearchLengths(const ClassPlan& plan,
                                                const ClassChances& listener);

// The mean and the median (the fewest steps at least half the searches stay
// within) of such a distribution.
[[nodiscard]] double MeanSteps(const std::vector<double>& lengths);
[[nodiscard]] int MedianSteps(const std::vector<double>& lengths);

}  // namespace tonarik
