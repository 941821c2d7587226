/*
 * Builds finished tests answer by answer, without a listener. Both builders start from the same
 * fixed settings, add one trial record per answer and summarize the whole at the end. One lets a
 * real threshold search choose the classes and decide when to stop; the other walks the classes in
 * order with a given number of right answers in each.
 */
#include "tests/support/kept_fixtures.h"

#include <array>

#include "engine/plan_design.h"
#include "engine/threshold_search.h"
#include "engine/trial_kinds.h"
#include "engine/verdict_text.h"

namespace tonarik::app::testing {

namespace {

TrialRecord Trial(int step, int classIndex, int kind, bool right, const std::string& set,
                  Codec codec = Codec::Mp3) {
    TrialRecord trial;
    trial.step = step;
    trial.classIndex = classIndex;
    trial.kind = kind;
    trial.set = set;
    const SlotFiles files = TrialFiles(trial.kind, classIndex, codec);
    trial.slotA = files.fileA;
    trial.slotB = files.fileB;
    const int correct = CorrectAnswer(trial.kind);
    // Where "=" is right the wrong answer is A; where A or B is right it is "=".
    const int wrong = correct == AnswerSame ? AnswerA : AnswerSame;
    trial.answer = right ? correct : wrong;
    // Worked out from the stored answer by the engine's own rule, so the two cannot disagree.
    trial.correct = IsCorrect(trial.kind, trial.answer);
    trial.answerSeconds = 1.25;
    return trial;
}

TestRecord Settings(int trials) {
    TestRecord record;
    record.programVersion = "1.0.0.11";
    record.started = "2026-12-15T10:00:00+01:00";
    record.finished = "2026-12-15T10:20:00+01:00";
    record.trialsPerClass = trials;
    record.playSeconds = 5;
    return record;
}

}  // namespace

KeptTest SearchHearingTo(int most, int lastHeard, Codec codec) {
    TestRecord record = Settings(most);
    record.codec = codec;
    record.mode = TestMode::ThresholdSearch;
    record.plan = DesignClassPlan(most);
    ThresholdSearch search(*record.plan, LossyClassCountOf(codec));
    // The fixed seed repeats the same draws on every run.
    RandomGenerator generator(2026);
    std::vector<int> inClass(static_cast<std::size_t>(ClassCountOf(codec)));
    while (!search.Finished()) {
        const int step = search.Step();
        const int classIndex = search.DrawClass(generator);
        // Each class's trials take the four kinds in turn: "=" is right in
        // half of them wherever the controls fall.
        const int kind = inClass[static_cast<std::size_t>(classIndex)]++ % 4;
        // With `lastHeard` 2, class 2 is right in every trial, while class 3 misses kinds 0 and 1
        // and is right in 2 and 3. With -1 no class passes the first test.
        const bool right = classIndex <= lastHeard || kind >= 2;  // "=" is right for 2 and 3
        record.trials.push_back(Trial(step, classIndex, kind, right, "Pop", codec));
        // The search must learn each answer before the next turn, since its step, its draw and its
        // end depend on it.
        static_cast<void>(search.RecordAnswer(classIndex, right));
    }
    return SummarizeRecord(record);
}

KeptTest TestWithRight(int trials, const std::array<int, ClassCount>& right,
                       const std::string& set) {
    TestRecord record = Settings(trials);
    for (int c = 0; c < ClassCount; ++c) {
        for (int t = 0; t < trials; ++t) {
            // Steps count from 1 across classes: with 5 trials, c = 2 and t = 3 give step 14 and
            // kind 3, answered right only if right[2] is at least 4.
            TrialRecord trial =
                Trial(c * trials + t + 1, c, t % 4, t < right[static_cast<std::size_t>(c)], set);
            trial.replaysA = t % 2;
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
    // An unknown name comes back inside the text, so a failed comparison shows it.
    return "no mark for \"" + verdictName + "\"";
}

}  // namespace tonarik::app::testing
