#pragma once

#include <string>

namespace tonarik {

// How long a whole test takes without replays and thinking time: two plays of
// `playSeconds` and five seconds more per trial, over all trials.
[[nodiscard]] int EstimateSeconds(int trialsPerClass, int playSeconds);

// The estimate as hours, minutes and seconds of at least two digits each,
// "00:12:30" for the defaults.
[[nodiscard]] std::string EstimateText(int trialsPerClass, int playSeconds);

}  // namespace tonarik
