#include "engine/duration_estimate.h"

#include "engine/quality_classes.h"
#include "engine/search_length.h"
#include "engine/threshold_search.h"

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

SearchEstimate EstimateSearch(const ClassPlan& plan, int playSeconds) {
    constexpr int Class192 = 5;
    const auto median = [&](int lastHeard) {
        return EstimateSecondsOfTrials(
            MedianSteps(SearchLengths(plan, HearingUpTo(lastHeard, 0.95))), playSeconds);
    };
    return {median(-1), median(Class192),
            EstimateSecondsOfTrials(MostSearchSteps(plan), playSeconds)};
}

std::string DurationText(int seconds) {
    const int h = seconds / 3600;
    const int m = (seconds - h * 3600) / 60;
    const int s = seconds - h * 3600 - m * 60;
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

}  // namespace tonarik
