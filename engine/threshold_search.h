#pragma once

#include <optional>
#include <utility>

#include "engine/class_plan.h"
#include "engine/quality_classes.h"
#include "engine/random.h"
#include "engine/trial_sequence.h"

namespace tonarik {

// FLAC controls of the threshold search: one at a random place in every
// FlacBlock steps while the search runs, and at least FewestFlacControls in
// all (the rest follow the search when it ends early).
inline constexpr int FlacBlock = 8;
inline constexpr int FewestFlacControls = 5;
// The most trials a class may take that the settings offer a search first:
// at fewer, the search finds a listener's threshold markedly less often.
inline constexpr int RecommendedSearchTrials = 20;

// The steps, FLAC controls included, of a search whose climb gave
// `searchTrials` trials to the lossy classes with `controlsDuringClimb`
// controls among them: the controls still missing follow.
[[nodiscard]] int SearchStepsWith(int searchTrials, int controlsDuringClimb);

// The most steps a search under `plan` over a ladder of `lossyClasses`
// can take, FLAC controls included.
[[nodiscard]] int MostSearchSteps(const ClassPlan& plan, int lossyClasses);
// The fewest: the first class not shown as soon as the plan allows, then the
// FLAC controls.
[[nodiscard]] int FewestSearchSteps(const ClassPlan& plan);

// The climb over a ladder's lossy classes, answer by answer: each class takes answers
// until its plan decides; shown moves up a class, not shown ends the climb,
// as does the last class shown. The one rule both the running search and a
// kept search's reader follow.
class Climb final {
  public:
    Climb(ClassPlan plan, int lossyClasses) : plan_(std::move(plan)), lossyClasses_(lossyClasses) {}

    // The lossy class being tested; the ladder's length once every class is
    // shown.
    [[nodiscard]] int Class() const { return climbing_; }
    [[nodiscard]] bool Ended() const { return ended_; }
    // Counts an answer in the class being tested. Precondition: !Ended().
    void Record(bool correct);
    [[nodiscard]] const ClassPlan& Plan() const { return plan_; }
    [[nodiscard]] int LossyClasses() const { return lossyClasses_; }

  private:
    ClassPlan plan_;
    int lossyClasses_;
    int climbing_ = 0;
    int trials_ = 0;
    int right_ = 0;
    bool ended_ = false;
};

// A test that looks for the listener's threshold: it climbs a codec's
// ladder from the strongest compression, each class taking trials until its plan
// decides, goes up a class when the class is shown and ends at the first one
// not shown. Each class is tested at the plan's error in a fixed order and
// the climb stops at the first failure, so the chance of any false claim in
// the whole search is the plan's error. FLAC controls are mixed in.
//
// The search holds no draw of its own: the class of each step is drawn when
// the step comes, from what has been answered, so a search taken up again
// from its record goes on as one that was never interrupted, and nothing
// written down tells where the next control falls.
class ThresholdSearch final {
  public:
    // Over a ladder of `lossyClasses`, the FLAC control the class after.
    ThresholdSearch(ClassPlan plan, int lossyClasses);

    // Draws the class of the waiting step: the climb's class or a FLAC
    // control, one at a random place in each block of FlacBlock steps (every
    // place equally likely), and only controls once the climb has ended.
    [[nodiscard]] int DrawClass(RandomGenerator& generator) const;
    // Whether the plan may play `classIndex` at the waiting step.
    [[nodiscard]] bool Allows(int classIndex) const;

    // The number of the trial waiting, from 1.
    [[nodiscard]] int Step() const { return step_; }
    [[nodiscard]] int MostSteps() const { return mostSteps_; }
    [[nodiscard]] bool Finished() const { return finished_; }

    // Scores the waiting trial, of `classIndex`, and moves on (Finished after
    // the last one); nothing, and nothing changes, when the plan would not
    // have played `classIndex` at this step. The one rule for a running
    // search and for a record of one.
    [[nodiscard]] std::optional<AnswerOutcome> RecordAnswer(int classIndex, bool correct);

    [[nodiscard]] const ClassPlan& Plan() const { return climb_.Plan(); }
    [[nodiscard]] int FlacClass() const { return climb_.LossyClasses(); }

  private:
    [[nodiscard]] int PlaceInBlock() const { return (step_ - 1) % FlacBlock; }

    Climb climb_;
    int mostSteps_;
    int step_ = 1;
    int flacControls_ = 0;
    bool controlInBlock_ = false;  // the current block has had its control
    bool finished_ = false;
};

}  // namespace tonarik
