#pragma once

#include <QObject>

#include <atomic>

#include <vector>

#include "audio/audio_engine.h"

namespace tonarik::audio {

// The engine's timeline events, delivered on the thread this object lives on
// (the GUI thread). It is the engine's one listener: the trial player and the
// excerpt preview each connect to Arrived and pick out their own timeline's
// events. Made after the engine and gone before it.
class EngineEvents final : public QObject {
    Q_OBJECT

  public:
    explicit EngineEvents(AudioEngine& engine, QObject* parent = nullptr);
    ~EngineEvents() override;
    EngineEvents(const EngineEvents&) = delete;
    EngineEvents& operator=(const EngineEvents&) = delete;

    [[nodiscard]] AudioEngine& Engine() const { return engine_; }

  Q_SIGNALS:
    // The events queued since the last delivery, in order.
    void Arrived(const std::vector<tonarik::audio::TimelineEvent>& events);
    // A free comparison's state, one consistent moment of it, each time it
    // has changed while it runs (looked at every fiftieth of a second of its
    // output, so a command shows within that).
    void ComparisonMoved(const tonarik::audio::ComparisonState& state);

  private:
    void Deliver();

    AudioEngine& engine_;
    // One delivery waits at a time, however often the engine wakes us.
    std::atomic<bool> deliveryQueued_{false};
    ComparisonState lastShown_;
};

}  // namespace tonarik::audio
