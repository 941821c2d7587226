/*
 * Builds kept tests for other tests out of counts alone. TestWithRight writes a whole record trial
 * by trial, with fixed dates and times, and hands it to SummarizeRecord, so the verdict is worked
 * out from the answers rather than made up. MarkNamed turns a verdict's name back into its mark by
 * trying the four verdicts.
 */
#include "tests/app/kept_fixtures.h"

#include "engine/trial_kinds.h"
#include "engine/verdict_text.h"

namespace tonarik::app::testing {

KeptTest TestWithRight(int trials, const std::array<int, ClassCount>& right,
                       const std::string& set) {
    TestRecord record;
    record.programVersion = "1.0.0.11";
    record.started = "2026-12-15T10:00:00+01:00";
    record.finished = "2026-12-15T10:20:00+01:00";
    record.trialsPerClass = trials;
    record.playSeconds = 5;
    for (int c = 0; c < ClassCount; ++c) {
        for (int t = 0; t < trials; ++t) {
            TrialRecord trial;
            // Steps run on from 1 across the classes: with 3 trials a class, class 2 begins at
            // step 7.
            trial.step = c * trials + t + 1;
            trial.classIndex = c;
            trial.kind = t % 4;
            trial.set = set;
            const SlotFiles files = TrialFiles(trial.kind, c);
            trial.slotA = files.fileA;
            trial.slotB = files.fileB;
            const int correct = CorrectAnswer(trial.kind);
            const int wrong = correct == AnswerSame ? AnswerA : AnswerSame;
            trial.answer = t < right[static_cast<std::size_t>(c)] ? correct : wrong;
            trial.correct = IsCorrect(trial.kind, trial.answer);
            trial.replaysA = t % 2;
            trial.answerSeconds = 1.25;
            record.trials.push_back(trial);
        }
    }
    return SummarizeRecord(record);
}

std::string MarkNamed(const std::string& verdictName) {
    for (const Verdict verdict :
         {Verdict::Heard, Verdict::NotClaimed, Verdict::NotShown, Verdict::TooFewTrials}) {
        if (VerdictName(verdict) == verdictName) {
            return VerdictMark(verdict);
        }
    }
    // An unknown name gives a text naming it, so a failed comparison shows what was asked for.
    return "no mark for \"" + verdictName + "\"";
}

}  // namespace tonarik::app::testing
