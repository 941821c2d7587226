#include "engine/threshold_search.h"

#include <algorithm>

#include "engine/random.h"

namespace tonarik {

namespace {

// Keeps the FLAC places apart from the trials' own draws of the same test.
constexpr std::uint32_t FlacPlaces = 0x464C4143;

int SearchTrialsBefore(const ClassPlan& plan) {
    for (int trials = 1; trials <= plan.MaxTrials(); ++trials) {
        if (plan.Decide(trials, 0) == ClassPlan::Outcome::NotShown) {
            return trials;
        }
    }
    return plan.MaxTrials();
}

// Steps, FLAC controls included, of a search that gives `searchTrials`
// trials to the MP3 classes: at most one control in each block, and the
// controls still missing after the search.
int StepsWith(int searchTrials, int flacPlayed) {
    return searchTrials + std::max(flacPlayed, FewestFlacControls);
}

}  // namespace

int FlacPlace(std::uint32_t seed, int block) {
    std::seed_seq sequence{FlacPlaces, seed, static_cast<std::uint32_t>(block)};
    RandomGenerator generator(sequence);
    return static_cast<int>(DrawIndex(generator, FlacBlock));
}

int MostSearchSteps(const ClassPlan& plan) {
    const int searchTrials = Mp3ClassCount * plan.MaxTrials();
    // A block holds FlacBlock - 1 search trials and its control.
    return StepsWith(searchTrials, (searchTrials + FlacBlock - 2) / (FlacBlock - 1));
}

int FewestSearchSteps(const ClassPlan& plan) {
    return StepsWith(SearchTrialsBefore(plan), 0);
}

void Climb::Record(bool correct) {
    ++trials_;
    right_ += correct ? 1 : 0;
    switch (plan_.Decide(trials_, right_)) {
        case ClassPlan::Outcome::Shown:
            ++climbing_;
            trials_ = 0;
            right_ = 0;
            ended_ = climbing_ == Mp3ClassCount;
            break;
        case ClassPlan::Outcome::NotShown:
            ended_ = true;
            break;
        case ClassPlan::Outcome::Undecided:
            break;
    }
}

ThresholdSearch::ThresholdSearch(ClassPlan plan, std::uint32_t seed)
    : climb_(std::move(plan)), seed_(seed), mostSteps_(MostSearchSteps(climb_.Plan())) {
    ChooseNext();
}

AnswerOutcome ThresholdSearch::RecordAnswer(bool correct) {
    if (finished_) {
        return AnswerOutcome::Finished;
    }
    if (classIndex_ == FlacClass) {
        ++flacControls_;
    } else {
        climb_.Record(correct);
    }
    const int answered = step_;
    ++step_;
    ChooseNext();
    if (finished_) {
        step_ = answered;
        return AnswerOutcome::Finished;
    }
    return AnswerOutcome::NextTrial;
}

void ThresholdSearch::ChooseNext() {
    if (!climb_.Ended()) {
        const int block = (step_ - 1) / FlacBlock;
        const int place = (step_ - 1) % FlacBlock;
        classIndex_ = place == FlacPlace(seed_, block) ? FlacClass : climb_.Class();
    } else if (flacControls_ < FewestFlacControls) {
        classIndex_ = FlacClass;
    } else {
        finished_ = true;
    }
}

}  // namespace tonarik
