#pragma once

#include <QObject>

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

  private:
    void Deliver();

    AudioEngine& engine_;
};

}  // namespace tonarik::audio
