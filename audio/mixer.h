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
        // Asks for every window whole instead (for outputs that run faster
        // than real time, where decoding cannot be trusted to keep ahead).
        bool wholeWindows = false;
    };

    explicit Mixer(const Options& options);

    ChannelHandle Add(std::unique_ptr<DecodedStream> stream);
    // Takes the channel out; the caller destroys the stream after letting
    // Render run again (destroying it waits for its decoder thread).
    std::unique_ptr<DecodedStream> Remove(ChannelHandle handle);

    [[nodiscard]] bool Exists(ChannelHandle handle) const;

    // Replaces any running timeline by `steps` (at most MaxTimelineSteps) and
    // returns its id. It starts as soon as its channels are decoded far
    // enough (see Options). Each window plays its channel from the first
    // frame, faded in and out; a sound shorter than its window is followed by
    // silence, and the channel is back at its start for the next window.
    std::uint32_t StartTimeline(std::span<const TimelineStep> steps);
    // Stops the running timeline or comparison at once; a timeline's playing
    // channel is rewound. No further events come from it.
    void CancelTimeline();

    // Replaces any running timeline or comparison by a free comparison of
    // `sources` (the original, slot A, slot B) over their first `window`
    // frames, and returns its id. A missing channel plays silence.
    std::uint32_t StartComparison(const std::array<ChannelHandle, SourceCount>& sources,
                                  FrameCount window);
    // The running comparison, to command (with Render excluded) or to ask
    // (from any thread).
    [[nodiscard]] Comparison& RunningComparison() { return comparison_; }
    [[nodiscard]] const Comparison& RunningComparison() const { return comparison_; }
    [[nodiscard]] bool TimelineRunning() const { return timeline_.active; }

    void Render(float* out, FrameCount frames);

    std::optional<TimelineEvent> PopEvent() { return events_.Pop(); }
    // Released after every Render that queued events.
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
    // Reads `frames` frames of `channel` into the scratch buffer; returns how
    // many came (fewer once its sound is over, or not decoded yet).
    FrameCount ReadChannel(Channel& channel, FrameCount frames);

    Options options_;
    std::vector<float> rampTable_;
    std::vector<float> scratch_;
    std::vector<Channel> channels_;
    ChannelHandle nextHandle_ = 1;
    Timeline timeline_;
    std::uint32_t nextTimelineId_ = 1;
    Comparison comparison_;
    std::uint32_t comparisonId_ = 0;

    SpscQueue<TimelineEvent, 256> events_;
    std::counting_semaphore<> eventSignal_{0};
    bool postedThisRender_ = false;
    std::atomic<FrameCount> rendered_{0};
};

}  // namespace tonarik::audio
