#include "engine/search_verdict.h"

#include "engine/threshold_search.h"

namespace tonarik {

namespace {

// What a kept search's trials come to as a climb.
struct SearchRecord {
    bool followsPlan = true;
    bool ended = false;  // a class not shown, or every MP3 class shown
    int flacControls = 0;
};

SearchRecord ReadClimb(const TestRecord& record) {
    SearchRecord read;
    if (!record.plan) {
        read.followsPlan = false;
        return read;
    }
    Climb climb(*record.plan);
    for (const TrialRecord& trial : record.trials) {
        if (trial.classIndex == FlacClass) {
            ++read.flacControls;
            continue;
        }
        if (climb.Ended() || trial.classIndex != climb.Class()) {
            read.followsPlan = false;
            return read;
        }
        climb.Record(trial.correct);
    }
    read.ended = climb.Ended();
    return read;
}

}  // namespace

bool FollowsItsPlan(const TestRecord& record) {
    return ReadClimb(record).followsPlan;
}

bool SearchEnded(const TestRecord& record) {
    const SearchRecord read = ReadClimb(record);
    return read.followsPlan && read.ended && read.flacControls >= FewestFlacControls;
}

TestVerdict JudgeSearch(const std::array<ClassSummary, ClassCount>& rows, const ClassPlan& plan) {
    TestVerdict verdict;
    verdict.search = true;
    verdict.falseClaimChance = plan.FalseShownChance();
    verdict.tooFewTrials = plan.MaxTrials() < MinTrialsForVerdict;
    bool climbing = true;
    for (int c = 0; c < Mp3ClassCount; ++c) {
        const auto at = static_cast<std::size_t>(c);
        ClassVerdictRow& row = verdict.classes[at];
        row.right = rows[at].correct;
        row.trials = rows[at].trials;
        if (!climbing || row.trials == 0) {
            row.verdict = Verdict::NotTested;
            climbing = false;
            continue;
        }
        row.p = plan.SequentialP(row.trials, row.right);
        if (plan.Decide(row.trials, row.right) == ClassPlan::Outcome::Shown) {
            row.verdict = Verdict::Heard;
            verdict.heardUpTo = c;
        } else {
            row.verdict = verdict.tooFewTrials ? Verdict::TooFewTrials : Verdict::NotShown;
            climbing = false;
        }
    }
    ClassVerdictRow& control = verdict.classes[FlacClass];
    control.right = rows[FlacClass].correct;
    control.trials = rows[FlacClass].trials;
    control.p = ChanceOfAtLeast(control.right, control.trials);
    control.verdict = ClassVerdict(control.right, control.trials);
    verdict.controlWarning = control.verdict == Verdict::Heard;
    return verdict;
}

}  // namespace tonarik
