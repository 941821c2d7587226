#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "audio/decoded_stream.h"

namespace tonarik::audio {

// The three sources a free comparison switches between.
enum class Source : std::uint8_t { Original, A, B };
inline constexpr int SourceCount = 3;

// What a free comparison is doing, as the audio thread last left it: one
// consistent moment of it.
struct ComparisonState {
    bool started = false;  // it has begun to sound
    bool paused = false;
    Source source = Source::Original;  // the one heard (the target of a switch under way)
    FrameCount position = 0;           // in the window
    FrameCount loopStart = 0;
    FrameCount loopEnd = 0;
    FrameCount playedFrames = 0;  // sounded since it started, pauses left out

    friend bool operator==(const ComparisonState&, const ComparisonState&) = default;
};

// A free comparison: three sources (the original, slot A and slot B) read at
// one shared position in the first `window` frames of each, looping a part
// of that window, with one of them heard at a time.
//
// Every switch is the same equal-gain crossfade (a raised cosine whose gains
// sum to one) whatever the sources; the loop's seam, a jump of the position
// and a pause are faded out and in with the same curve; every other frame is
// the heard source's own sample, untouched. As one position
// serves all three, they can never drift apart.
//
// Threads: Render runs on the audio thread; every other method must be called
// with Render excluded (the mixer's rule). Nothing here allocates or locks
// once constructed; State is safe from any thread.
class Comparison final {
  public:
    static constexpr FrameCount CrossfadeFrames = 220;  // 5 ms
    // On each side of the seam and of a jump: 10 ms in all.
    static constexpr FrameCount SeamFadeFrames = 220;
    static constexpr FrameCount MinLoopFrames = OutputRate / 2;

    Comparison();

    // Begins with the original at the window's start, the whole window looped.
    // It sounds from output frame `startAt` on (or later, once every source's
    // window is decoded; a source that cannot be read plays silence). The
    // streams must outlive it or be Forgotten.
    void Start(const std::array<DecodedStream*, SourceCount>& sources, FrameCount window,
               FrameCount startAt = 0);
    void Stop();
    // A stream about to go: its source plays silence from now on.
    void Forget(const DecodedStream* stream);
    [[nodiscard]] bool Active() const { return active_; }

    // Crossfades to `source` at the next frame rendered; a switch asked during
    // a crossfade follows it. While paused it is taken at once.
    void SwitchTo(Source source);
    void SetPaused(bool paused);
    // Loops [start, end) from now on, widened to MinLoopFrames and kept in
    // the window; a position outside it jumps to its start.
    void SetLoop(FrameCount start, FrameCount end);
    // Jumps to `position`, kept inside the loop.
    void MoveTo(FrameCount position);

    // Output frames where events happened during the last Render, if any.
    struct Happenings {
        std::optional<FrameCount> started;
        // The first frame of each crossfade begun, with its target.
        std::array<FrameCount, 4> switchFrames{};
        std::array<Source, 4> switchTargets{};
        int switches = 0;
        // The first frame at a new position after a jump (the seam, a move,
        // a new loop): faded out before it and in from it.
        std::array<FrameCount, 4> jumpFrames{};
        int jumps = 0;
    };

    // Adds `frames` frames into `out`; `outputFrame` is the output frame of
    // out[0].
    Happenings Render(float* out, FrameCount frames, FrameCount outputFrame);

    [[nodiscard]] ComparisonState State() const;

    // The rising curve of every fade here, at frame `index` of CrossfadeFrames
    // (the mixer fades a stopped sound out with it too).
    [[nodiscard]] float FadeGain(FrameCount index) const {
        return fadeIn_[static_cast<std::size_t>(index)];
    }

  private:
    struct Fade {
        bool running = false;
        FrameCount done = 0;
    };

    [[nodiscard]] bool Ready() const;
    // Copies `frames` frames of `source` at the current position into `out`;
    // silence where it has none.
    void ReadSource(Source source, float* out, FrameCount frames) const;
    // Fades out, then jumps (and pauses if asked).
    void FadeOutThenJump(FrameCount target, bool pause);
    [[nodiscard]] FrameCount LastJumpTarget() const;
    void Publish();

    std::vector<float> fadeIn_;  // a raised cosine rising over the fade's frames
    std::vector<float> heard_;
    std::vector<float> leaving_;

    bool active_ = false;
    bool started_ = false;
    std::array<DecodedStream*, SourceCount> sources_{};
    FrameCount window_ = 0;
    FrameCount startAt_ = 0;
    FrameCount position_ = 0;
    FrameCount loopStart_ = 0;
    FrameCount loopEnd_ = 0;
    FrameCount played_ = 0;

    Source heardSource_ = Source::Original;
    Source leavingSource_ = Source::Original;
    Source wantedSource_ = Source::Original;
    Fade crossfade_;

    bool paused_ = false;
    FrameCount fadeInLeft_ = 0;
    Fade fadeOut_;
    FrameCount jumpTarget_ = 0;
    bool pauseAfterFade_ = false;

    // Published for other threads at the end of every Render and command,
    // as one snapshot: a reader that overlaps a publication reads again
    // (the count is odd while one is under way).
    std::atomic<unsigned> publications_{0};
    std::atomic<bool> startedShown_{false};
    std::atomic<bool> pausedShown_{false};
    std::atomic<Source> sourceShown_{Source::Original};
    std::atomic<FrameCount> positionShown_{0};
    std::atomic<FrameCount> loopStartShown_{0};
    std::atomic<FrameCount> loopEndShown_{0};
    std::atomic<FrameCount> playedShown_{0};
};

}  // namespace tonarik::audio
