#include "engine/duration_estimate.h"

#include "engine/quality_classes.h"

namespace tonarik {

namespace {

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

int EstimateSeconds(int trialsPerClass, int playSeconds) {
    return EstimateSecondsOfTrials(trialsPerClass * ClassCount, playSeconds);
}

int EstimateSecondsOfTrials(int trials, int playSeconds) {
    return (2 * playSeconds + 5) * trials;
}

std::string EstimateText(int trialsPerClass, int playSeconds) {
    return DurationText(EstimateSeconds(trialsPerClass, playSeconds));
}

std::string DurationText(int seconds) {
    const int h = seconds / 3600;
    const int m = (seconds - h * 3600) / 60;
    const int s = seconds - h * 3600 - m * 60;
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

}  // namespace tonarik
