#pragma once

#include <QObject>

#include <optional>
#include <string>

#include "session/listening_session.h"

namespace tonarik::session {

// The settings of the next test, as the listener sets them: each value
// within its limits (WithinLimits), and the one rule between them: each
// way of testing starts at its own figure, 5 trials a class for the fixed
// test and the recommended 20 for the search (at 5 it would find a 95 %
// listener's threshold in a fifth of searches), while a figure the listener
// set stays, switching either way. Whoever shows the settings sets them
// here and follows Changed.
class SettingsModel final : public QObject {
    Q_OBJECT

  public:
    explicit SettingsModel(QObject* parent = nullptr) : QObject(parent) {}

    [[nodiscard]] const TestSettings& Values() const { return values_; }

    // Values outside the limits are taken as the nearest within them.
    void SetTrialsPerClass(int trials);
    void SetPlaySeconds(int seconds);
    void SetReplays(bool replays);
    void SetThresholdSearch(bool search);
    // None, or an empty name: every recording.
    void SetRecording(const std::optional<std::string>& recording);
    void SetFreeSwitching(bool free);
    void SetCodec(Codec codec);
    // The settings of a test taken up again, as if the listener set them.
    void Replace(const TestSettings& settings);

  Q_SIGNALS:
    void Changed();

  private:
    void Update(const TestSettings& next);
    // A value no rule ties to another.
    template <typename T>
    void Assign(T TestSettings::*field, T value) {
        TestSettings next = values_;
        next.*field = value;
        Update(next);
    }

    TestSettings values_;
    // The trials show the search's figure because switching the search on
    // set it, not the listener.
    bool searchFigureSet_ = false;
};

}  // namespace tonarik::session
