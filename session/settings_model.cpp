/*
 * Holds the settings of the next test and signals only real changes. Each setter edits a copy of
 * the held values and hands it to Update, directly or through Assign, so limits and rules apply
 * before anything is stored. searchFigureSet_ links the trial count to the search switch and is
 * kept apart from the compared values.
 */
#include "session/settings_model.h"

#include <algorithm>

#include "engine/threshold_search.h"

namespace tonarik::session {

void SettingsModel::Update(const TestSettings& next) {
    if (next == values_) {
        return;
    }
    values_ = next;
    Q_EMIT Changed();
}

void SettingsModel::SetTrialsPerClass(int trials) {
    TestSettings next = values_;
    next.trialsPerClass = std::clamp(trials, MinTrialsPerClass, MaxTrialsPerClass);
    // Moving the figure off 20 makes it the listener's own; a call that leaves it at 20 keeps the
    // mark.
    searchFigureSet_ = searchFigureSet_ && next.trialsPerClass == RecommendedSearchTrials;
    Update(next);
}

void SettingsModel::SetPlaySeconds(int seconds) {
    TestSettings next = values_;
    next.playSeconds = std::clamp(seconds, MinPlaySeconds, MaxPlaySeconds);
    Update(next);
}

void SettingsModel::SetReplays(bool replays) {
    Assign(&TestSettings::replays, replays);
}

void SettingsModel::SetThresholdSearch(bool search) {
    if (search == values_.thresholdSearch) {
        return;
    }
    TestSettings next = values_;
    next.thresholdSearch = search;
    // From 5, switching on gives 20 and switching off gives 5 again; a figure of 12 passes through
    // both unchanged.
    if (search && next.trialsPerClass == DefaultTrialsPerClass) {
        next.trialsPerClass = RecommendedSearchTrials;
        searchFigureSet_ = true;
    } else if (!search && searchFigureSet_ && next.trialsPerClass == RecommendedSearchTrials) {
        next.trialsPerClass = DefaultTrialsPerClass;
        searchFigureSet_ = false;
    }
    Update(next);
}

void SettingsModel::SetRecording(const std::optional<std::string>& recording) {
    TestSettings next = values_;
    // Having no recording is stored in one form, so an empty name over none is no change.
    next.recording = recording && !recording->empty() ? recording : std::nullopt;
    Update(next);
}

void SettingsModel::SetFreeSwitching(bool free) {
    Assign(&TestSettings::freeSwitching, free);
}

void SettingsModel::SetCodec(Codec codec) {
    Assign(&TestSettings::codec, codec);
}

void SettingsModel::Replace(const TestSettings& settings) {
    // The way first: switching it sets its figure, which the test's own
    // then replaces.
    SetThresholdSearch(settings.thresholdSearch);
    // Each of these calls may emit Changed by itself, so followers can see settings only partly
    // replaced.
    SetTrialsPerClass(settings.trialsPerClass);
    SetPlaySeconds(settings.playSeconds);
    SetReplays(settings.replays);
    SetFreeSwitching(settings.freeSwitching);
    SetRecording(settings.recording);
    SetCodec(settings.codec);
}

}  // namespace tonarik::session
