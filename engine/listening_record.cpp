/*
 * Answers questions about a kept test from its record: its matrix, the trials it plans, whether it
 * is complete. IsSearch is the branch point: a search is measured by its plan and its own end, a
 * fixed test by N answers per class.
 */
#include "engine/listening_record.h"

#include "engine/quality_classes.h"
#include "engine/search_verdict.h"
#include "engine/threshold_search.h"
#include "engine/trial_kinds.h"

namespace tonarik {

std::string AnswerText(int answer) {
    switch (answer) {
        case AnswerA:
            return "A";
        case AnswerB:
            return "B";
        default:
            return "=";
    }
}

std::vector<std::vector<int>> MatrixOf(const TestRecord& record) {
    const int classes = ClassCountOf(record.codec);
    std::vector<std::vector<int>> matrix(static_cast<std::size_t>(classes));
    for (const TrialRecord& trial : record.trials) {
        // A trial whose class index lies outside the codec's ladder gets no cell, which also keeps
        // the row access in range.
        if (trial.classIndex >= 0 && trial.classIndex < classes) {
            matrix[static_cast<std::size_t>(trial.classIndex)].push_back(trial.correct ? 1 : 0);
        }
    }
    return matrix;
}

bool IsSearch(const TestRecord& record) {
    return record.mode == TestMode::ThresholdSearch && record.plan.has_value();
}

bool PresentedAsItsTest(const TestRecord& record, const TrialRecord& trial) {
    // True when both sides agree: a free test with listening data, or a sequence test without it.
    return trial.listening.has_value() == (record.presentation == Presentation::Free);
}

int PlannedTrials(const TestRecord& record) {
    return IsSearch(record) ? MostSearchSteps(*record.plan, LossyClassCountOf(record.codec))
                            : record.trialsPerClass * ClassCountOf(record.codec);
}

bool IsWhole(const TestRecord& record) {
    if (IsSearch(record)) {
        return SearchEnded(record);
    }
    for (const std::vector<int>& row : MatrixOf(record)) {
        // One answer too many in a class fails just as one too few does.
        if (static_cast<int>(row.size()) != record.trialsPerClass) {
            return false;
        }
    }
    return true;
}

}  // namespace tonarik
