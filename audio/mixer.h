#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <semaphore>
#include <span>
#include <vector>

#include "audio/comparison.h"
#include "audio/decoded_stream.h"
#include "audio/event_queue.h"
#include "audio/timeline.h"

namespace tonarik::audio {

// The channels and the timeline, mixed into the output by Render.
//
// Threads: Render runs on the audio thread. Every other method except
// PopEvent and RenderedFrames must be called with Render excluded (the engine
// holds the audio device's lock around them); they are short and never touch
// a file. PopEvent is for one consumer thread.
class Mixer final {
  public:
    struct Options {
        // Length of the fade at each start and end of playing, so no click.
        FrameCount rampFrames = 128;
        // How much of each played window must be decoded before a timeline
        // starts.
        FrameCount startLeadFrames = OutputRate / 2;
    };

    explicit Mixer(const Options& options);

    // Asks for every window whole before a timeline starts instead (for
    // outputs that may run faster than real time, where decoding cannot be
    // trusted to keep ahead). Called with Render excluded.
    void DecodeWindowsWholeFirst(bool whole) { wholeWindows_ = whole; }

    ChannelHandle Add(std::unique_ptr<DecodedStream> stream);
    // Takes the channel out; the caller destroys the stream after letting
    // Render run again (destroying it waits for its decoder thread).
    std::unique_ptr<DecodedStream> Remove(ChannelHandle handle);

    [[nodiscard]] bool Exists(ChannelHandle handle) const;

    // Replaces any running timeline by `steps` (at most MaxTimelineSteps) and
    // returns its id. It starts at output frame `startAt` (at once when that
    // has passed), once its channels are decoded far enough (see Options),
    // and never inside the fade of a sound stopped before it. Each window
    // plays its channel from the first frame, faded in and out; a sound
    // shorter than its window is followed by silence, and the channel is
    // back at its start for the next window.
    std::uint32_t StartTimeline(std::span<const TimelineStep> steps, FrameCount startAt = 0);
    // Stops the running timeline or comparison at once; a timeline's playing
    // channel is rewound. No further events come from it.
    void CancelTimeline();
    // The same, after fading what sounds out over FadeFrames (the curve of a
    // comparison's switch): never a cut. The fade is taken now, so the
    // channels may go at once; Stopped is posted for the frame it ends at.
    // False when nothing sounded (nothing to fade).
    bool FadeOut();
    static constexpr FrameCount FadeFrames = Comparison::CrossfadeFrames;
    // The output frame from which nothing stopped is heard any more.
    [[nodiscard]] FrameCount QuietFrom() const { return quietFrom_; }

    // Replaces any running timeline or comparison by a free comparison of
    // `sources` (the original, slot A, slot B) over their first `window`
    // frames, and returns its id. It begins as a timeline does (`startAt`,
    // decoded, after a fade). A missing channel plays silence.
    std::uint32_t StartComparison(const std::array<ChannelHandle, SourceCount>& sources,
                                  FrameCount window, FrameCount startAt = 0);
    // The running comparison, to command (with Render excluded) or to ask
    // (from any thread).
    [[nodiscard]] Comparison& RunningComparison() { return comparison_; }
    [[nodiscard]] const Comparison& RunningComparison() const { return comparison_; }
    // Whether the timeline or comparison `id` is the one running.
    [[nodiscard]] bool Plays(std::uint32_t id) const {
        return id != 0 && ((timeline_.active && timeline_.id == id) ||
                           (comparison_.Active() && comparisonId_ == id));
    }

    void Render(float* out, FrameCount frames);

    std::optional<TimelineEvent> PopEvent() { return events_.Pop(); }
    // Released after every Render that queued events, and every fiftieth of
    // a second of a comparison's sound (its state is then new).
    std::counting_semaphore<>& EventSignal() { return eventSignal_; }
    [[nodiscard]] FrameCount RenderedFrames() const { return rendered_.load(); }

  private:
    struct Channel {
        ChannelHandle handle = NoChannel;
        std::unique_ptr<DecodedStream> stream;
        FrameCount position = 0;
    };

    struct Timeline {
        bool active = false;
        bool started = false;
        std::uint32_t id = 0;
        FrameCount startAt = 0;
        std::array<TimelineStep, MaxTimelineSteps> steps{};
        int count = 0;
        int current = 0;
        FrameCount intoStep = 0;
    };

    Channel* Find(ChannelHandle handle);
    [[nodiscard]] const Channel* Find(ChannelHandle handle) const;
    [[nodiscard]] float Ramp(FrameCount framesFromEdge) const;
    [[nodiscard]] bool TimelineReady() const;
    void Post(TimelineEventKind kind, int step, FrameCount outputFrame, std::uint32_t id = 0);
    void BeginStep(FrameCount outputFrame);
    void FinishCompletedSteps(FrameCount outputFrame);
    void MixTimelineStep(float* out, FrameCount frames);
    // Mixes the timeline and the comparison into `frames` frames of `out`,
    // whose first is output frame `base`, moving them on.
    void MixSound(float* out, FrameCount frames, FrameCount base);
    // Reads `frames` frames of `channel` into the scratch buffer; returns how
    // many came (fewer once its sound is over, or not decoded yet).
    FrameCount ReadChannel(Channel& channel, FrameCount frames);

    Options options_;
    bool wholeWindows_ = false;
    std::vector<float> rampTable_;
    std::vector<float> scratch_;
    std::vector<Channel> channels_;
    ChannelHandle nextHandle_ = 1;
    Timeline timeline_;
    std::uint32_t nextTimelineId_ = 1;
    Comparison comparison_;
    std::uint32_t comparisonId_ = 0;

    // The last frames of a sound that was faded out, taken when it stopped,
    // and how many are still to be heard; nothing new sounds before they are.
    std::vector<float> tail_;
    FrameCount tailLeft_ = 0;
    FrameCount quietFrom_ = 0;  // the output frame after the fade

    SpscQueue<TimelineEvent, 256> events_;
    std::counting_semaphore<> eventSignal_{0};
    bool postedThisRender_ = false;
    bool eventsHeld_ = false;        // while a fade is taken: what it passes is not said
    FrameCount movedSinceSaid_ = 0;  // a comparison's frames since its state was last told
    std::atomic<FrameCount> rendered_{0};
};

}  // namespace tonarik::audio
