#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/class_plan.h"
#include "engine/quality_classes.h"
#include "engine/test_sequence.h"

namespace tonarik {

// FLAC controls of the threshold search: one at a random place in every
// FlacBlock steps while the search runs, and at least FewestFlacControls in
// all (the rest follow the search when it ends early).
inline constexpr int FlacBlock = 8;
inline constexpr int FewestFlacControls = 5;

// The place (0..FlacBlock-1) of the FLAC control in block `block` of a
// search drawn with `seed`: the same for the same test, however it got there.
[[nodiscard]] int FlacPlace(std::uint32_t seed, int block);

// The most steps a search under `plan` can take, FLAC controls included.
[[nodiscard]] int MostSearchSteps(const ClassPlan& plan);
// The fewest: the first class not shown as soon as the plan allows, then the
// FLAC controls.
[[nodiscard]] int FewestSearchSteps(const ClassPlan& plan);

// The climb over the MP3 classes, answer by answer: each class takes answers
// until its plan decides; shown moves up a class, not shown ends the climb,
// as does the last class shown. The one rule both the running search and a
// kept search's reader follow.
class Climb final {
  public:
    explicit Climb(ClassPlan plan) : plan_(std::move(plan)) {}

    // The MP3 class being tested; Mp3ClassCount once every class is shown.
    [[nodiscard]] int Class() const { return climbing_; }
    [[nodiscard]] bool Ended() const { return ended_; }
    // Counts an answer in the class being tested. Precondition: !Ended().
    void Record(bool correct);
    [[nodiscard]] const ClassPlan& Plan() const { return plan_; }

  private:
    ClassPlan plan_;
    int climbing_ = 0;
    int trials_ = 0;
    int right_ = 0;
    bool ended_ = false;
};

// A test that looks for the listener's threshold: it climbs the MP3 classes
// from the strongest compression, each class taking trials until its plan
// decides, goes up a class when the class is shown and ends at the first one
// not shown. Each class is tested at the plan's error in a fixed order and
// the climb stops at the first failure, so the chance of any false claim in
// the whole search is the plan's error. FLAC controls are mixed in.
class ThresholdSearch final {
  public:
    ThresholdSearch(ClassPlan plan, std::uint32_t seed);

    // The class of the trial waiting for its answer: an MP3 class or
    // FlacClass for a control.
    [[nodiscard]] int ClassIndex() const { return classIndex_; }
    // The number of the trial waiting, from 1.
    [[nodiscard]] int Step() const { return step_; }
    [[nodiscard]] int MostSteps() const { return mostSteps_; }
    [[nodiscard]] bool Finished() const { return finished_; }

    // Scores the waiting trial and moves on; Finished after the last one.
    AnswerOutcome RecordAnswer(bool correct);

    [[nodiscard]] const ClassPlan& Plan() const { return climb_.Plan(); }

  private:
    void ChooseNext();

    Climb climb_;
    std::uint32_t seed_;
    int mostSteps_;
    int step_ = 1;
    int classIndex_ = 0;
    int flacControls_ = 0;
    bool finished_ = false;
};

}  // namespace tonarik
