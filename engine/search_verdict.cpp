/*
 * Checks a recorded search by playing its trials again through ThresholdSearch, and separately
 * turns a search's rows into verdicts. The replay depends on the order of the trials, while the
 * judging sees only each class's totals.
 */
#include "engine/search_verdict.h"

#include <optional>

#include "engine/threshold_search.h"

namespace tonarik {

namespace {

// The search `record`'s trials come to, taken in order by the search's own
// rule; none when a trial is not one its plan would have played.
std::optional<ThresholdSearch> Replayed(const TestRecord& record) {
    if (!record.plan) {
        return std::nullopt;
    }
    ThresholdSearch search(*record.plan, LossyClassCountOf(record.codec));
    for (const TrialRecord& trial : record.trials) {
        // A trial is refused for the wrong class, a misplaced control, or coming after the search
        // has finished, and one refusal voids the whole replay.
        if (!search.RecordAnswer(trial.classIndex, trial.correct)) {
            return std::nullopt;
        }
    }
    return search;
}

}  // namespace

// An interrupted search passes as well, even one with no trials yet; SearchEnded tells whether it
// was complete.
bool FollowsItsPlan(const TestRecord& record) {
    return Replayed(record).has_value();
}

bool SearchEnded(const TestRecord& record) {
    const std::optional<ThresholdSearch> search = Replayed(record);
    return search && search->Finished();
}

TestVerdict JudgeSearch(const ClassRows& rows, const ClassPlan& plan) {
    TestVerdict verdict;
    verdict.classes.resize(rows.size());
    // The last row is the FLAC control, so `rows` must not be empty.
    const int lossy = static_cast<int>(rows.size()) - 1;
    verdict.search = true;
    verdict.falseClaimChance = plan.FalseShownChance();
    verdict.tooFewTrials = plan.MaxTrials() < MinTrialsForVerdict;
    bool climbing = true;
    for (int c = 0; c < lossy; ++c) {
        const auto at = static_cast<std::size_t>(c);
        ClassVerdictRow& row = verdict.classes[at];
        row.right = rows[at].correct;
        row.trials = rows[at].trials;
        // Once a class is not shown or has no trials, those above it stay untested, whatever their
        // rows hold.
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
            // A class left undecided by an interruption also lands here, since anything but Shown
            // ends the climb.
            row.verdict = verdict.tooFewTrials ? Verdict::TooFewTrials : Verdict::NotShown;
            climbing = false;
        }
    }
    ClassVerdictRow& control = verdict.classes.back();
    control.right = rows.back().correct;
    control.trials = rows.back().trials;
    control.p = ChanceOfAtLeast(control.right, control.trials);
    control.verdict = ClassVerdict(control.right, control.trials);
    // Telling FLAC from the uncompressed reference is a reason to warn, not a success.
    verdict.controlWarning = control.verdict == Verdict::Heard;
    return verdict;
}

}  // namespace tonarik
