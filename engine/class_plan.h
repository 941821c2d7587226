#pragma once

#include <optional>
#include <vector>

namespace tonarik {

// A sequential test of one quality class. After the n-th trial of the class
// (n = 1..MaxTrials()) with k right answers the class is
//   shown      when k >= ShownAt(n),
//   not shown  when k <= DroppedAt(n), and always after the last trial,
// and otherwise takes another trial. The boundaries are kept as numbers so
// that a test is judged later by exactly the plan it ran under.
class ClassPlan final {
  public:
    enum class Outcome { Undecided, Shown, NotShown };

    ClassPlan() = default;

    // A plan from its boundaries, index n-1 for the n-th trial; nothing when
    // they do not make a plan (lengths differ, a boundary out of range, the
    // two crossing) or when a listener who ignores the sound would be shown
    // by it more often than `largestError` allows.
    [[nodiscard]] static std::optional<ClassPlan> FromBoundaries(std::vector<int> shownAt,
                                                                 std::vector<int> droppedAt,
                                                                 double largestError);

    [[nodiscard]] int MaxTrials() const { return static_cast<int>(shownAt_.size()); }
    [[nodiscard]] int ShownAt(int trials) const;
    [[nodiscard]] int DroppedAt(int trials) const;
    [[nodiscard]] const std::vector<int>& ShownBoundary() const { return shownAt_; }
    [[nodiscard]] const std::vector<int>& DroppedBoundary() const { return droppedAt_; }

    // What `right` answers of `trials` come to. Precondition: the plan did not
    // decide at an earlier trial.
    [[nodiscard]] Outcome Decide(int trials, int right) const;

    // The chance that a listener who ignores the sound is shown by this plan:
    // exact, and the largest over every way of answering in which each trial
    // is right with probability at most 1/2 whatever came before (more right
    // answers never keep a class from being shown, so always 1/2 is worst).
    [[nodiscard]] double FalseShownChance() const;

    // The chance under guessing (1/2 a trial) of an outcome at least as
    // telling as stopping after `trials` with `right`: shown earlier beats
    // shown later, more right beats fewer at the same trial, and not shown
    // later beats not shown sooner. It plays the part of p for the fixed
    // test's binomial tail, which would understate p after a sequential stop.
    [[nodiscard]] double SequentialP(int trials, int right) const;

  private:
    std::vector<int> shownAt_;
    std::vector<int> droppedAt_;
};

// What a plan comes to for a listener right with probability `chance` on
// every trial: the chance the class is shown and the mean number of trials.
struct PlanCharacteristics {
    double shown = 0.0;
    double meanTrials = 0.0;
};

[[nodiscard]] PlanCharacteristics Characterize(const ClassPlan& plan, double chance);

// The distribution of a plan's stops: for each trial count n (index n-1) the
// chance of stopping there with each number of right answers, split into
// shown and not shown.
struct PlanStops {
    std::vector<std::vector<double>> shown;
    std::vector<std::vector<double>> notShown;
};

[[nodiscard]] PlanStops StopsOf(const ClassPlan& plan, double chance);

}  // namespace tonarik
