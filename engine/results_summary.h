#pragma once

#include <string>
#include <vector>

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

// A test's rows: one per class of its codec, the FLAC control last.
using ClassRows = std::vector<ClassSummary>;

// One summary per class of `codec`'s test, in class order, from a result
// matrix: each row's maximum the trials its class was given (N each in a
// whole fixed test, what the plan needed in a search, fewer or none in an
// interrupted test).
[[nodiscard]] ClassRows SummarizeResults(const ResultMatrix& results, Codec codec);

}  // namespace tonarik
