/*
 * Walks a fixed test class by class and scores each answer into a matrix of classes by trials.
 * StartTest sizes it; each trial then needs its kind drawn or set before RecordAnswer, which
 * scores against the kind last stored.
 */
#include "engine/trial_sequence.h"

#include <algorithm>

#include "engine/quality_classes.h"
#include "engine/trial_kinds.h"

namespace tonarik {

void TestSequence::StartTest(int trialsPerClass, int classes) {
    trialsPerClass_ = trialsPerClass;
    classes_ = classes;
    results_.assign(static_cast<std::size_t>(classes),
                    std::vector<int>(static_cast<std::size_t>(trialsPerClass), 0));
    classIndex_ = 0;
    trialIndex_ = 0;
    answerCount_ = 0;
    step_ = 1;
}

int TestSequence::DrawTrialKind(RandomGenerator& generator) {
    trialKind_ = tonarik::DrawTrialKind(generator);
    return trialKind_;
}

int TestSequence::TotalTrials() const {
    return trialsPerClass_ * classes_;
}

AnswerOutcome TestSequence::RecordAnswer(int answer) {
    if (results_.empty()) {
        return AnswerOutcome::Finished;  // no test started: nothing to score
    }
    step_ = std::min(step_ + 1, TotalTrials());
    ++answerCount_;
    results_[static_cast<std::size_t>(classIndex_)][static_cast<std::size_t>(trialIndex_)] =
        IsCorrect(trialKind_, answer) ? 1 : 0;

    // Returning before the indices move keeps them on the last cell; going on would put
    // classIndex_ one past the last row.
    if (answerCount_ >= TotalTrials()) {
        return AnswerOutcome::Finished;
    }
    if (trialIndex_ < trialsPerClass_ - 1) {
        ++trialIndex_;
    } else {
        ++classIndex_;
        trialIndex_ = 0;
    }
    return AnswerOutcome::NextTrial;
}

}  // namespace tonarik
