#include "engine/search_verdict.h"

#include "engine/threshold_search.h"

namespace tonarik {

namespace {

struct Climb {
    bool followsPlan = true;
    bool ended = false;  // a class not shown, or every MP3 class shown
    int flacControls = 0;
};

Climb ClimbOf(const TestRecord& record) {
    Climb climb;
    if (!record.plan) {
        climb.followsPlan = false;
        return climb;
    }
    int climbing = 0;
    int trials = 0;
    int right = 0;
    for (const TrialRecord& trial : record.trials) {
        if (trial.classIndex == FlacClass) {
            ++climb.flacControls;
            continue;
        }
        if (climb.ended || trial.classIndex != climbing) {
            climb.followsPlan = false;
            return climb;
        }
        ++trials;
        right += trial.correct ? 1 : 0;
        switch (record.plan->Decide(trials, right)) {
            case ClassPlan::Outcome::Shown:
                ++climbing;
                trials = 0;
                right = 0;
                climb.ended = climbing == Mp3ClassCount;
                break;
            case ClassPlan::Outcome::NotShown:
                climb.ended = true;
                break;
            case ClassPlan::Outcome::Undecided:
                break;
        }
    }
    return climb;
}

}  // namespace

bool FollowsItsPlan(const TestRecord& record) {
    return ClimbOf(record).followsPlan;
}

bool SearchEnded(const TestRecord& record) {
    const Climb climb = ClimbOf(record);
    return climb.followsPlan && climb.ended && climb.flacControls >= FewestFlacControls;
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
