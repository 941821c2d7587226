// A whole test in the terminal: a simulated listener who hears every
// difference up to 160 kb/s and guesses above it.

#include <iostream>

#include "engine/duration_estimate.h"
#include "engine/results_summary.h"
#include "engine/step_banner.h"
#include "engine/test_sequence.h"
#include "engine/trial_kinds.h"

namespace {

// Up to LastAudibleClass the answer follows from the kind: 0 gives B, 1 gives A, and anything else
// counts as no difference. Above it the kind is ignored and one of three answers is drawn, so a
// guess is right about once in three.
int SimulatedAnswer(int kind, int classIndex, tonarik::RandomGenerator& generator) {
    constexpr int LastAudibleClass = 4;  // 160 kb/s
    if (classIndex <= LastAudibleClass) {
        return kind == 0 ? tonarik::AnswerB : kind == 1 ? tonarik::AnswerA : tonarik::AnswerSame;
    }
    return static_cast<int>(tonarik::DrawIndex(generator, 3));
}

}  // namespace

int main() {
    using namespace tonarik;
    constexpr int TrialsPerClass = 5;
    constexpr int PlaySeconds = 5;
    RandomGenerator generator = MakeClockSeededGenerator();

    std::cout << "Szacowany czas testu: " << EstimateText(TrialsPerClass, PlaySeconds) << "\n";
    TestSequence test;
    test.StartTest(TrialsPerClass);
    AnswerOutcome outcome = AnswerOutcome::NextTrial;
    // The drawn kind and the class index belong to the current trial, so the files, the answer and
    // the banner are all worked out before RecordAnswer, whose outcome decides whether another
    // pass follows.
    while (outcome == AnswerOutcome::NextTrial) {
        const int kind = test.DrawTrialKind(generator);
        const SlotFiles files = TrialFiles(kind, test.ClassIndex());
        const int answer = SimulatedAnswer(kind, test.ClassIndex(), generator);
        // The answer indexes the literal "BA=", so the answer codes must stay 0 to 2 in the order
        // B, A, same.
        std::cout << StepBannerText(test.Step(), test.TotalTrials(), ",") << "   A: " << files.fileA
                  << "  B: " << files.fileB << "  odpowiedź: "
                  << "BA="[answer] << "\n";
        outcome = test.RecordAnswer(answer);
    }

    std::cout << "\nWyniki:\n";
    // The summary takes the same TrialsPerClass the test was started with, so its counts match the
    // trials that were run.
    for (const ClassSummary& row : SummarizeResults(test.Results(), TrialsPerClass)) {
        std::cout << "  " << row.label << "\t" << row.correct << "/" << row.trials << "\t"
                  << row.caption << "\t" << (row.passed ? "zielony" : "czerwony") << "\n";
    }
    return 0;
}
