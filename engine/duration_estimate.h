#pragma once

#include <string>

#include "engine/class_plan.h"
#include "engine/codec_ladder.h"

namespace tonarik {

// How long a whole test takes without replays and thinking time: two plays of
// `playSeconds` and five seconds more per trial, over all trials.
[[nodiscard]] int EstimateSeconds(int trialsPerClass, int playSeconds, Codec codec);
// The same for a test of `trials` trials in all.
[[nodiscard]] int EstimateSecondsOfTrials(int trials, int playSeconds);

// A duration as hours, minutes and seconds of at least two digits each,
// "00:12:30".
[[nodiscard]] std::string DurationText(int seconds);

// The estimate of the fixed test as DurationText gives it, "00:12:30" for
// the defaults.
[[nodiscard]] std::string EstimateText(int trialsPerClass, int playSeconds, Codec codec);

// What a threshold search under `plan` over `codec`'s ladder typically
// takes, and at most: the median of searches by a listener who hears no
// difference at all, and by one who hears it up to 192 kb/s (every ladder
// has the class; right 95 % of the time there); then its longest run.
struct SearchEstimate {
    int nothingHeardSeconds = 0;
    int heardTo192Seconds = 0;
    int mostSeconds = 0;
    // The same as numbers of trials (what a free comparison can be told,
    // its trials taking as long as the listener likes).
    int nothingHeardTrials = 0;
    int heardTo192Trials = 0;
    int mostTrials = 0;
};

[[nodiscard]] SearchEstimate EstimateSearch(const ClassPlan& plan, int playSeconds, Codec codec);

}  // namespace tonarik
