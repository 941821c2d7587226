#include "engine/results_summary.h"

#include <algorithm>

namespace tonarik {

std::array<ClassSummary, ClassCount> SummarizeResults(const ResultMatrix& results,
                                                      int trialsPerClass) {
    std::array<ClassSummary, ClassCount> rows;
    for (int i = 0; i < ClassCount; ++i) {
        ClassSummary& row = rows[static_cast<std::size_t>(i)];
        row.label = ClassLabel(i);
        row.trials = trialsPerClass;
        if (static_cast<std::size_t>(i) < results.size()) {
            row.correct =
                static_cast<int>(std::ranges::count(results[static_cast<std::size_t>(i)], 1));
        }
        const int percent = trialsPerClass > 0 ? row.correct * 100 / trialsPerClass : 0;
        row.caption = std::to_string(percent) + "%";
        // The colour uses the exact share, so 2 of 3 (66 %) and 2 of 4 (50 %) pass.
        row.passed = trialsPerClass > 0 && 2 * row.correct >= trialsPerClass;
    }
    return rows;
}

}  // namespace tonarik
