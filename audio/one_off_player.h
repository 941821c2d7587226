#pragma once

#include <QObject>

#include <cstdint>
#include <optional>
#include <vector>

#include "audio/audio_engine.h"
#include "audio/engine_events.h"

namespace tonarik::audio {

// Plays one sound held in memory once through the program's output (the
// listening check's passage, a new set's excerpt), and says when it begins
// and ends. A stop fades it out; a sound it starts replaces its own earlier
// one, after that one's fade.
class OneOffPlayer final : public QObject {
    Q_OBJECT

  public:
    explicit OneOffPlayer(EngineEvents& events, QObject* parent = nullptr);
    // Stops what it plays (fading) and lets its sound go.
    ~OneOffPlayer() override;
    OneOffPlayer(const OneOffPlayer&) = delete;
    OneOffPlayer& operator=(const OneOffPlayer&) = delete;

    // Plays `frames` (interleaved stereo at the output rate) from their
    // start; false, and nothing plays, when they hold no frame.
    bool Play(std::vector<float> frames);
    // Fades what it plays out; Ended follows at the fade's end.
    void Stop();
    [[nodiscard]] bool Playing() const { return timeline_ != 0; }
    // How much of the sound the listener has heard (what the output played
    // of it, less what it still holds); 0 before it sounds.
    [[nodiscard]] FrameCount HeardFrames() const;
    [[nodiscard]] FrameCount Frames() const { return frames_; }

  Q_SIGNALS:
    // The sound begins at this output frame.
    void Started(qint64 outputFrame);
    // It ended there: played to its end, or stopped and faded out.
    void Ended(qint64 outputFrame);

  private:
    void OnEngineEvents(const std::vector<TimelineEvent>& events);
    void Finish(FrameCount outputFrame);

    AudioEngine& engine_;
    ChannelHandle channel_ = NoChannel;
    std::uint32_t timeline_ = 0;
    FrameCount frames_ = 0;
    std::optional<FrameCount> startFrame_;
};

}  // namespace tonarik::audio
