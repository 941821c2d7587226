#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "audio/audio_engine.h"

namespace tonarik::audio {

enum class Slot : std::uint8_t { A, B };

enum class PlaybackEventKind : std::uint8_t {
    SlotStarted,  // the slot's sound begins: show its playing picture
    SlotEnded,    // the slot's sound has ended: show its idle picture
    Finished,     // the trial or replay is over, waits included
    // A free comparison's:
    ComparisonStarted,  // it sounds: the trial's time begins
    SourceSwitched,     // a crossfade to `source` begins
};

struct PlaybackEvent {
    PlaybackEventKind kind = PlaybackEventKind::Finished;
    Slot slot = Slot::A;
    FrameCount outputFrame = 0;  // where in the output it happened
    Source source = Source::Original;
};

// Plays the two slots of a trial, and replays, on the audio engine's clock.
// It owns the channels of slot A and slot B: each trial replaces them, and
// they stay open until the next trial opens its own, so a stalled test can
// still replay the last pair.
class TrialPlayer final {
  public:
    static constexpr FrameCount PauseBetweenSlots = OutputRate;  // one second
    static constexpr FrameCount WaitAfterReplayA = OutputRate / 10;
    static constexpr FrameCount WaitAfterReplayB = OutputRate;

    explicit TrialPlayer(AudioEngine& engine) : engine_(engine) {}

    // A file a slot plays, lined up with the original.
    struct SlotFile {
        std::filesystem::path path;
        decoding::Lining lining;
    };
    // Replaces the two channels by the files `a` and `b`, each in a channel of
    // its own (also when both are the same file). A file that does not decode
    // leaves its slot at NoChannel: it plays as silence of the same length.
    // The channel of the original a free comparison plays goes.
    void LoadTrialPair(const SlotFile& a, const SlotFile& b);
    // Opens `original` beside the pair, for a free comparison; false when it
    // does not decode.
    bool LoadOriginal(const std::filesystem::path& original);

    [[nodiscard]] ChannelHandle ChannelA() const { return channelA_; }
    [[nodiscard]] ChannelHandle ChannelB() const { return channelB_; }

    // Slot A for `slotFrames`, a second of silence, slot B for `slotFrames`,
    // from output frame `startAt` on (see AudioEngine::StartTimeline).
    void PlayTrial(FrameCount slotFrames, FrameCount startAt = 0);
    // One slot again for `slotFrames`, then the wait after it.
    void PlayReplay(Slot slot, FrameCount slotFrames);
    // The original, A and B at one position in their first `windowFrames`
    // frames, looping, until Cancel (see Comparison), from `startAt` on.
    void PlayComparison(FrameCount windowFrames, FrameCount startAt = 0);
    // Fades what plays out and stops it; no further events come from it.
    void Cancel();

    // What the engine's events mean for the slots. Events of a timeline that
    // is no longer the current one are dropped.
    std::vector<PlaybackEvent> Interpret(const std::vector<TimelineEvent>& events);

  private:
    AudioEngine& engine_;
    ChannelHandle channelA_ = NoChannel;
    ChannelHandle channelB_ = NoChannel;
    ChannelHandle channelOriginal_ = NoChannel;
    std::uint32_t timeline_ = 0;
    bool comparison_ = false;  // timeline_ names a comparison
    // Which slot each step of the current timeline plays; -1 for a wait.
    std::vector<int> stepSlots_;
};

}  // namespace tonarik::audio
