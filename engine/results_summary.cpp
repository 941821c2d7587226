/*
 * Condenses a result matrix into one row per class of the codec. The class count comes from the
 * codec and not from the matrix, so classes an interrupted test never reached still get a row,
 * with 0 of 0.
 */
#include "engine/results_summary.h"

#include <algorithm>

namespace tonarik {

namespace {

ClassSummary Summary(std::string label, int correct, int trials) {
    ClassSummary row;
    row.label = std::move(label);
    row.trials = trials;
    row.correct = correct;
    // Multiplying before the integer division keeps the share: 2 of 3 is 200 / 3 = 66, where 2 / 3
    // first would give 0.
    row.percent = trials > 0 ? correct * 100 / trials : 0;
    row.caption = std::to_string(row.percent) + "%";
    // The colour uses the exact share, so 2 of 3 (66 %) and 2 of 4 (50 %) pass.
    row.passed = trials > 0 && 2 * correct >= trials;
    return row;
}

int RightIn(const ResultMatrix& results, int classIndex) {
    const auto at = static_cast<std::size_t>(classIndex);
    // Only cells equal to 1 count as right.
    return at < results.size() ? static_cast<int>(std::ranges::count(results[at], 1)) : 0;
}

}  // namespace

ClassRows SummarizeResults(const ResultMatrix& results, Codec codec) {
    ClassRows rows;
    for (int i = 0; i < ClassCountOf(codec); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int given = at < results.size() ? static_cast<int>(results[at].size()) : 0;
        rows.push_back(Summary(ClassTitleOf(codec, i), RightIn(results, i), given));
    }
    return rows;
}

}  // namespace tonarik
