#pragma once

#include <string>

namespace tonarik {

// How long a whole test takes without replays and thinking time: two plays of
// `playSeconds` and five seconds more per trial, over all trials.
[[nodiscard]] int EstimateSeconds(int trialsPerClass, int playSeconds);
// The same for a test of `trials` trials in all.
[[nodiscard]] int EstimateSecondsOfTrials(int trials, int playSeconds);

// A duration as hours, minutes and seconds of at least two digits each,
// "00:12:30".
[[nodiscard]] std::string DurationText(int seconds);

// The estimate of the fixed test as DurationText gives it, "00:12:30" for
// the defaults.
[[nodiscard]] std::string EstimateText(int trialsPerClass, int playSeconds);

}  // namespace tonarik
