/*
 * Runs the search as a climb through the lossy classes, with FLAC controls mixed in block by
 * block. DrawClass proposes the next class without changing the search, and RecordAnswer checks it
 * with Allows, updates the climb or the control count, and then moves the step on. When the climb
 * ends, only controls follow until there are enough of them.
 */
#include "engine/threshold_search.h"

#include <algorithm>

#include "engine/random.h"

namespace tonarik {

namespace {

// The shortest climb fails the first class with every answer wrong, so this looks for the first
// trial count at which the plan gives up on 0 right.
int SearchTrialsBefore(const ClassPlan& plan) {
    for (int trials = 1; trials <= plan.MaxTrials(); ++trials) {
        if (plan.Decide(trials, 0) == ClassPlan::Outcome::NotShown) {
            return trials;
        }
    }
    return plan.MaxTrials();
}

}  // namespace

// Controls still lacking when the climb ends are played afterwards, so the total never has fewer
// than FewestFlacControls.
int SearchStepsWith(int searchTrials, int controlsDuringClimb) {
    return searchTrials + std::max(controlsDuringClimb, FewestFlacControls);
}

int MostSearchSteps(const ClassPlan& plan, int lossyClasses) {
    // The division rounds up, as a block begun may already have had its control: with blocks of
    // 10, 19 search trials would count 3 controls, (19 + 8) / 9.
    const int searchTrials = lossyClasses * plan.MaxTrials();
    // A block holds FlacBlock - 1 search trials and its control.
    return SearchStepsWith(searchTrials, (searchTrials + FlacBlock - 2) / (FlacBlock - 1));
}

int FewestSearchSteps(const ClassPlan& plan) {
    return SearchStepsWith(SearchTrialsBefore(plan), 0);
}

// The counts belong to the current class alone, so a shown class resets them before the next
// begins. The climb ends at the first class not shown, or once the top one is shown.
void Climb::Record(bool correct) {
    ++trials_;
    right_ += correct ? 1 : 0;
    switch (plan_.Decide(trials_, right_)) {
        case ClassPlan::Outcome::Shown:
            ++climbing_;
            trials_ = 0;
            right_ = 0;
            ended_ = climbing_ == lossyClasses_;
            break;
        case ClassPlan::Outcome::NotShown:
            ended_ = true;
            break;
        case ClassPlan::Outcome::Undecided:
            break;
    }
}

// The parameter has been moved into climb_ by the time the step bound is worked out, so the plan
// is read back from there.
ThresholdSearch::ThresholdSearch(ClassPlan plan, int lossyClasses)
    : climb_(std::move(plan), lossyClasses),
      mostSteps_(MostSearchSteps(climb_.Plan(), lossyClasses)) {}

int ThresholdSearch::DrawClass(RandomGenerator& generator) const {
    if (climb_.Ended()) {
        return FlacClass();
    }
    if (controlInBlock_) {
        return climb_.Class();
    }
    // The control comes now with the chance 1 / (places left in the block):
    // drawn step by step, each of the block's places is equally likely.
    const auto placesLeft = static_cast<std::size_t>(FlacBlock - PlaceInBlock());
    // With one place left the draw can only be 0, which forces the control exactly where Allows
    // accepts nothing else.
    return DrawIndex(generator, placesLeft) == 0 ? FlacClass() : climb_.Class();
}

bool ThresholdSearch::Allows(int classIndex) const {
    if (finished_) {
        return false;
    }
    if (climb_.Ended() || classIndex == FlacClass()) {
        return classIndex == FlacClass() && (climb_.Ended() || !controlInBlock_);
    }
    // The block's last place is its control's when none came before.
    const bool controlDue = !controlInBlock_ && PlaceInBlock() == FlacBlock - 1;
    return classIndex == climb_.Class() && !controlDue;
}

std::optional<AnswerOutcome> ThresholdSearch::RecordAnswer(int classIndex, bool correct) {
    // Refusing before anything is counted leaves the search unchanged by a wrong trial.
    if (!Allows(classIndex)) {
        return std::nullopt;
    }
    if (classIndex == FlacClass()) {
        ++flacControls_;
        controlInBlock_ = true;
    } else {
        climb_.Record(correct);
    }
    // Controls played during the climb count here too, so a long climb can finish on its own last
    // answer.
    finished_ = climb_.Ended() && flacControls_ >= FewestFlacControls;
    if (finished_) {
        return AnswerOutcome::Finished;  // Step() stays at the last trial
    }
    ++step_;
    // This must follow the step's increment: place 0 then means a new block has begun, which is
    // owed its own control.
    if (PlaceInBlock() == 0) {
        controlInBlock_ = false;
    }
    return AnswerOutcome::NextTrial;
}

}  // namespace tonarik
