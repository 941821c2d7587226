#pragma once

#include <array>
#include <string>

#include "engine/quality_classes.h"
#include "engine/test_sequence.h"

namespace tonarik {

// What one row of the results list shows for a quality class.
struct ClassSummary {
    std::string label;    // "032 kb/s" ... "FLAC"
    int correct = 0;      // right answers, the bar's position
    int trials = 0;       // the bar's maximum (N)
    int percent = 0;      // the share of right answers, whole, rounded down
    std::string caption;  // that percentage, "66%"
    bool passed = false;  // at least half right: drawn green, otherwise red
};

// One summary per class, in class order, from a result matrix of
// `trialsPerClass` cells per row. Rows that are missing or short count as
// wrong answers.
[[nodiscard]] std::array<ClassSummary, ClassCount> SummarizeResults(const ResultMatrix& results,
                                                                    int trialsPerClass);

// The same with each row's maximum the trials its class took (a threshold
// search gives each class as many as its plan needed).
[[nodiscard]] std::array<ClassSummary, ClassCount> SummarizeTakenTrials(
    const ResultMatrix& results);

}  // namespace tonarik
