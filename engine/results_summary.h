#pragma once

#include <array>
#include <string>

#include "engine/quality_classes.h"
#include "engine/trial_sequence.h"

namespace tonarik {

// What one row of the results list shows for a quality class.
struct ClassSummary {
    std::string label;    // "032 kb/s" ... "FLAC"
    int correct = 0;      // right answers, the bar's position
    int trials = 0;       // the bar's maximum: the trials the class was given
    int percent = 0;      // the share of right answers, whole, rounded down
    std::string caption;  // that percentage, "66%"
    bool passed = false;  // at least half right: drawn green, otherwise red
};

// One summary per class, in class order, from a result matrix: each row's
// maximum the trials its class was given (N each in a whole fixed test, what
// the plan needed in a search, fewer or none in an interrupted test).
[[nodiscard]] std::array<ClassSummary, ClassCount> SummarizeResults(const ResultMatrix& results);

}  // namespace tonarik
