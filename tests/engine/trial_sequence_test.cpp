/*
 * Walks TestSequence through whole, partial and restarted tests. StartTest sizes and clears the
 * matrix; then each trial draws its kind and records an answer, which is scored against that kind
 * and moves the position on. The tests follow the class index, trial index, answer count and step
 * together, as they must agree after every answer.
 */
#include "engine/trial_sequence.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/quality_classes.h"
#include "engine/trial_kinds.h"

namespace tonarik {
namespace {

TEST(TestSequence, StartsWithAClearedMatrixSizedByN) {
    TestSequence test;
    test.StartTest(7, ClassCount);
    ASSERT_EQ(test.Results().size(), 10u);
    for (const auto& row : test.Results()) {
        EXPECT_EQ(row, std::vector<int>(7, 0));
    }
    EXPECT_EQ(test.ClassIndex(), 0);
    EXPECT_EQ(test.TrialIndex(), 0);
    EXPECT_EQ(test.AnswerCount(), 0);
    EXPECT_EQ(test.Step(), 1);
    EXPECT_EQ(test.TotalTrials(), 70);
    EXPECT_EQ(test.TrialKind(), NoTrialKind);
}

TEST(TestSequence, TakesClassesInOrderAndFinishesAfterTheLastAnswer) {
    TestSequence test;
    RandomGenerator generator(7);
    test.StartTest(3, ClassCount);

    std::vector<std::pair<int, int>> visited;
    AnswerOutcome outcome = AnswerOutcome::NextTrial;
    int answers = 0;
    while (outcome == AnswerOutcome::NextTrial) {
        // Stops a sequence that never reports its end: 10 classes of 3 trials take 30 answers.
        ASSERT_LT(answers, 30) << "the test did not finish after 30 answers";
        // The invariant while a trial waits for its answer.
        EXPECT_EQ(test.AnswerCount(), test.ClassIndex() * 3 + test.TrialIndex());
        visited.emplace_back(test.ClassIndex(), test.TrialIndex());
        outcome = test.RecordAnswer(CorrectAnswer(test.DrawTrialKind(generator)));
        ++answers;
    }

    EXPECT_EQ(answers, 30);
    for (int i = 0; i < 30; ++i) {
        // The n-th answer belongs to class n / 3, trial n % 3: answer 7 is class 2, trial 1.
        EXPECT_EQ(visited[static_cast<std::size_t>(i)], std::make_pair(i / 3, i % 3));
    }
    EXPECT_EQ(test.AnswerCount(), 30);
    // The last answer leaves the position on the final trial, class 9, trial 2, and the step at
    // 30, not 31.
    EXPECT_EQ(test.ClassIndex(), 9);
    EXPECT_EQ(test.TrialIndex(), 2);
    EXPECT_EQ(test.Step(), 30);
    for (const auto& row : test.Results()) {
        EXPECT_EQ(row, std::vector<int>(3, 1));
    }
}

TEST(TestSequence, ScoresEachAnswerIntoItsOwnCell) {
    TestSequence test;
    RandomGenerator generator(99);
    test.StartTest(3, ClassCount);
    // Right, wrong, right for class 0; wrong for the first trial of class 1.
    const bool rightAnswers[] = {true, false, true, false};
    for (const bool right : rightAnswers) {
        const int kind = test.DrawTrialKind(generator);
        // One further, modulo 3, is never the right answer itself, so this is wrong for any kind
        // drawn.
        const int answer = right ? CorrectAnswer(kind) : (CorrectAnswer(kind) + 1) % 3;
        EXPECT_EQ(test.RecordAnswer(answer), AnswerOutcome::NextTrial);
    }
    EXPECT_EQ(test.Results()[0], (std::vector<int>{1, 0, 1}));
    // A wrong answer and an unanswered trial both hold 0; only the trial index, now 1, tells that
    // the first cell was answered.
    EXPECT_EQ(test.Results()[1], (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(test.ClassIndex(), 1);
    EXPECT_EQ(test.TrialIndex(), 1);
    EXPECT_EQ(test.Step(), 5);
}

TEST(TestSequence, StartingAgainMidTestGivesAFreshMatrixOfTheNewSize) {
    TestSequence test;
    RandomGenerator generator(1);
    test.StartTest(5, ClassCount);
    // Seven answers at 5 a class end inside class 1, at trial 2. All are right, so a 1 left over
    // from them would show in the new matrix.
    for (int i = 0; i < 7; ++i) {
        (void)test.RecordAnswer(CorrectAnswer(test.DrawTrialKind(generator)));
    }
    test.StartTest(4, ClassCount);
    ASSERT_EQ(test.Results().size(), 10u);
    for (const auto& row : test.Results()) {
        EXPECT_EQ(row, std::vector<int>(4, 0));
    }
    EXPECT_EQ(test.ClassIndex(), 0);
    EXPECT_EQ(test.TrialIndex(), 0);
    EXPECT_EQ(test.AnswerCount(), 0);
    EXPECT_EQ(test.Step(), 1);
}

TEST(TestSequence, AnAnswerBeforeAnyTestChangesNothing) {
    TestSequence test;
    // Without StartTest there is no trial to score, so the answer is reported as Finished and not
    // counted.
    EXPECT_EQ(test.RecordAnswer(AnswerA), AnswerOutcome::Finished);
    EXPECT_EQ(test.AnswerCount(), 0);
}

}  // namespace
}  // namespace tonarik
