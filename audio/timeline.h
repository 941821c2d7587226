#pragma once

#include <cstdint>

#include "audio/output_format.h"

namespace tonarik::audio {

// A channel is named by a handle; 0 names none.
using ChannelHandle = std::uint32_t;
inline constexpr ChannelHandle NoChannel = 0;

// One step of a timeline: play a channel from its start for exactly `frames`
// frames (silence after a sound that ends sooner), then rewind it; or, when
// `channel` is NoChannel (or names no channel any more), `frames` of silence.
struct TimelineStep {
    ChannelHandle channel = NoChannel;
    FrameCount frames = 0;

    [[nodiscard]] static TimelineStep Play(ChannelHandle channel, FrameCount frames) {
        return {channel, frames};
    }
    [[nodiscard]] static TimelineStep Silence(FrameCount frames) { return {NoChannel, frames}; }
};

enum class TimelineEventKind : std::uint8_t {
    StepStarted,
    StepEnded,
    Finished,  // after the last step ended
    // A free comparison's (whose id takes the timeline's place):
    ComparisonStarted,  // it begins to sound
    SourceSwitched,     // a crossfade's first frame; `step` is the source switched to
    PositionJumped,     // the first frame at a new position, faded out before and in from
    // A timeline's or comparison's sound faded out to silence and stopped at
    // `outputFrame` (FadeOut): nothing more comes from it.
    Stopped,
};

struct TimelineEvent {
    std::uint32_t timeline = 0;  // the id StartTimeline gave
    TimelineEventKind kind = TimelineEventKind::Finished;
    int step = -1;
    // The output frame, counted from the opening of the output, at which the
    // step began or ended; so a capture of the output can be checked.
    FrameCount outputFrame = 0;
};

inline constexpr int MaxTimelineSteps = 8;

}  // namespace tonarik::audio
