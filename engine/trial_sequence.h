#pragma once

#include <vector>

#include "engine/random.h"

namespace tonarik {

// One row per quality class, one cell per trial: 1 for a right answer, 0 for a
// wrong one or one not given yet.
using ResultMatrix = std::vector<std::vector<int>>;

enum class AnswerOutcome {
    NextTrial,  // the caller runs the next trial
    Finished,   // the caller shows the results
};

inline constexpr int MinTrialsPerClass = 3;
inline constexpr int MaxTrialsPerClass = 100;
inline constexpr int DefaultTrialsPerClass = 5;
inline constexpr int MinPlaySeconds = 1;
inline constexpr int MaxPlaySeconds = 20;
inline constexpr int DefaultPlaySeconds = 5;

// The state of one test: N trials for each of the ten classes, taken class by
// class in table order, each scored as it is answered.
//
// While a trial waits for its answer,
//   AnswerCount() == ClassIndex() * N + TrialIndex()
// and every cell from that position on is 0. After the last answer
// AnswerCount() is N * 10 while ClassIndex() and TrialIndex() stay at 9 and N-1.
class TestSequence final {
  public:
    // Sizes and clears the result matrix for `trialsPerClass` trials in each
    // of `classes` classes and resets the counters; the step counter shows
    // step 1.
    void StartTest(int trialsPerClass, int classes);

    // Draws the kind of the trial about to be played and remembers it for
    // scoring the answer.
    int DrawTrialKind(RandomGenerator& generator);
    // Sets the kind of the current trial as it was drawn before, for a test
    // taken up again from its answers.
    void SetTrialKind(int kind) { trialKind_ = kind; }

    // Scores `answer` (an answer code) for the current trial and moves to the
    // next trial. After the last trial of the test it returns Finished and
    // changes nothing but the score and the counters.
    AnswerOutcome RecordAnswer(int answer);

    [[nodiscard]] const ResultMatrix& Results() const { return results_; }
    [[nodiscard]] int ClassIndex() const { return classIndex_; }
    [[nodiscard]] int TrialIndex() const { return trialIndex_; }
    [[nodiscard]] int AnswerCount() const { return answerCount_; }
    [[nodiscard]] int TrialKind() const { return trialKind_; }

    // The number of the trial being presented, 1..TotalTrials().
    [[nodiscard]] int Step() const { return step_; }
    [[nodiscard]] int TotalTrials() const;

  private:
    ResultMatrix results_;
    int trialsPerClass_ = 0;
    int classes_ = 0;
    int classIndex_ = 0;
    int trialIndex_ = 0;
    int answerCount_ = 0;
    int trialKind_ = -1;
    int step_ = 0;
};

}  // namespace tonarik
