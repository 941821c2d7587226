/*
 * Turns trial counts into seconds and seconds into text. The fixed test and the search both go
 * through EstimateSecondsOfTrials, so they share one cost per trial; the search first gets its
 * trial counts from the plan.
 */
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

int EstimateSeconds(int trialsPerClass, int playSeconds, Codec codec) {
    return EstimateSecondsOfTrials(trialsPerClass * ClassCountOf(codec), playSeconds);
}

int EstimateSecondsOfTrials(int trials, int playSeconds) {
    // With 10 seconds of play a trial costs 2 * 10 + 5 = 25 seconds, so 30 trials come to 750.
    return (2 * playSeconds + 5) * trials;
}

std::string EstimateText(int trialsPerClass, int playSeconds, Codec codec) {
    return DurationText(EstimateSeconds(trialsPerClass, playSeconds, codec));
}

SearchEstimate EstimateSearch(const ClassPlan& plan, int playSeconds, Codec codec) {
    const int lossy = LossyClassCountOf(codec);
    int class192 = 0;
    // Stops at the first class of 192 kb/s or more, or at the last lossy one, so the index stays
    // in the ladder.
    while (class192 + 1 < lossy && ClassKilobitsOf(codec, class192) < 192) {
        ++class192;
    }
    const auto median = [&](int lastHeard) {
        return MedianSteps(SearchLengths(plan, HearingUpTo(lastHeard, 0.95, lossy)));
    };
    // Class indices start at 0, so -1 leaves no class heard.
    const int nothingHeard = median(-1);
    const int heardTo192 = median(class192);
    const int most = MostSearchSteps(plan, lossy);
    const auto seconds = [&](int trials) { return EstimateSecondsOfTrials(trials, playSeconds); };
    return {seconds(nothingHeard), seconds(heardTo192), seconds(most),
            nothingHeard,          heardTo192,          most};
}

std::string DurationText(int seconds) {
    // 3725 seconds split into 1, 2 and 5, written "01:02:05".
    const int h = seconds / 3600;
    const int m = (seconds - h * 3600) / 60;
    const int s = seconds - h * 3600 - m * 60;
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

}  // namespace tonarik
