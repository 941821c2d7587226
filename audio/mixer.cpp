/*
 * Mixes either a timeline of play windows or a free comparison into the output, one buffer per
 * Render call. Starting one cancels the other, and both draw their ids from one counter. MixSound
 * does the work for Render and also for FadeOut, which takes the next frames ahead of time into
 * tail_ for later Render calls to play. A step expects its channel at the first frame, so whatever
 * ends or cancels a running step rewinds it. Events are queued with the output frame they belong
 * to, then the semaphore is released.
 */
#include "audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonarik::audio {

namespace {

constexpr FrameCount ScratchFrames = 4096;

}  // namespace

Mixer::Mixer(const Options& options) : options_(options) {
    // At least one frame, since the table is divided by this length.
    options_.rampFrames = std::max<FrameCount>(options_.rampFrames, 1);
    // A raised cosine: smooth at both ends, so the fade itself makes no click.
    rampTable_.resize(static_cast<std::size_t>(options_.rampFrames));
    for (std::size_t i = 0; i < rampTable_.size(); ++i) {
        // The half-frame offset makes the table symmetric: with 128 frames, entries i and 127 - i
        // add up to one, and neither end is exactly 0 or 1.
        const double phase = std::numbers::pi * (static_cast<double>(i) + 0.5) /
                             static_cast<double>(options_.rampFrames);
        rampTable_[i] = static_cast<float>(0.5 - 0.5 * std::cos(phase));
    }
    scratch_.resize(static_cast<std::size_t>(ScratchFrames) * OutputChannels);
    tail_.resize(static_cast<std::size_t>(FadeFrames) * OutputChannels);
    channels_.reserve(16);
}

// Expects a distance of zero or more. Beyond the table the gain is exactly 1.0f, which
// MixTimelineStep compares against.
float Mixer::Ramp(FrameCount framesFromEdge) const {
    return framesFromEdge < options_.rampFrames
               ? rampTable_[static_cast<std::size_t>(framesFromEdge)]
               : 1.0f;
}

// The pointer leads into channels_, so it holds only until the next Add or Remove.
Mixer::Channel* Mixer::Find(ChannelHandle handle) {
    for (Channel& channel : channels_) {
        if (channel.handle == handle && handle != NoChannel) {
            return &channel;
        }
    }
    return nullptr;
}

const Mixer::Channel* Mixer::Find(ChannelHandle handle) const {
    return const_cast<Mixer*>(this)->Find(handle);
}

ChannelHandle Mixer::Add(std::unique_ptr<DecodedStream> stream) {
    if (!stream) {
        return NoChannel;
    }
    const ChannelHandle handle = nextHandle_;
    nextHandle_ = nextHandle_ == UINT32_MAX ? 1 : nextHandle_ + 1;
    channels_.push_back(Channel{handle, std::move(stream)});
    return handle;
}

std::unique_ptr<DecodedStream> Mixer::Remove(ChannelHandle handle) {
    const auto it = std::ranges::find_if(channels_, [handle](const Channel& channel) {
        return channel.handle == handle && handle != NoChannel;
    });
    if (it == channels_.end()) {
        return nullptr;
    }
    std::unique_ptr<DecodedStream> stream = std::move(it->stream);
    // The comparison holds plain stream pointers, so it must drop this one before the caller can
    // destroy the stream. A timeline holds handles instead: its steps for this channel simply turn
    // silent.
    comparison_.Forget(stream.get());
    channels_.erase(it);
    return stream;
}

bool Mixer::Exists(ChannelHandle handle) const {
    return Find(handle) != nullptr;
}

// An empty `steps` still gets an id, but the timeline never becomes active and posts nothing.
// Steps beyond MaxTimelineSteps are cut off.
std::uint32_t Mixer::StartTimeline(std::span<const TimelineStep> steps, FrameCount startAt) {
    CancelTimeline();
    timeline_ = Timeline{};
    timeline_.id = nextTimelineId_++;
    timeline_.startAt = startAt;
    timeline_.count = static_cast<int>(std::min<std::size_t>(steps.size(), MaxTimelineSteps));
    std::copy_n(steps.begin(), timeline_.count, timeline_.steps.begin());
    timeline_.active = timeline_.count > 0;
    return timeline_.id;
}

void Mixer::CancelTimeline() {
    comparison_.Stop();
    // A timeline still waiting to start has read nothing, so there is no channel to rewind. A fade
    // already in tail_ is left to play out.
    if (timeline_.active && timeline_.started) {
        if (Channel* channel =
                Find(timeline_.steps[static_cast<std::size_t>(timeline_.current)].channel)) {
            channel->position = 0;
            channel->stream->RestartAfterHead();
        }
    }
    timeline_.active = false;
}

bool Mixer::FadeOut() {
    const bool sounding = timeline_.active || comparison_.Active();
    // Taken before CancelTimeline, while it is still known which of the two was sounding.
    const std::uint32_t id = comparison_.Active() ? comparisonId_ : timeline_.id;
    const FrameCount base = rendered_.load(std::memory_order_relaxed);
    if (!sounding || tailLeft_ > 0) {
        // Nothing sounds (or a fade is still being heard): stopped as it is.
        CancelTimeline();
        return false;
    }
    // The sound's next frames, taken now and faded to nothing; what they
    // pass (a slot's end, a switch) is never heard whole, so never said.
    std::fill(tail_.begin(), tail_.end(), 0.0f);
    eventsHeld_ = true;
    // Moves the channels on but not rendered_, so the next Render plays these frames from the same
    // output frame `base`.
    MixSound(tail_.data(), FadeFrames, base);
    eventsHeld_ = false;
    const Comparison& curve = comparison_;
    for (FrameCount i = 0; i < FadeFrames; ++i) {
        // Reads the curve backwards, from index FadeFrames - 1 at the first frame down to 0 at the
        // last.
        const float gain = curve.FadeGain(FadeFrames - 1 - i);
        for (int c = 0; c < OutputChannels; ++c) {
            tail_[static_cast<std::size_t>(i * OutputChannels + c)] *= gain;
        }
    }
    CancelTimeline();
    tailLeft_ = FadeFrames;
    quietFrom_ = base + FadeFrames;
    Post(TimelineEventKind::Stopped, -1, quietFrom_, id);
    // Released here because the next Render clears postedThisRender_ on entry and would not signal
    // this event.
    eventSignal_.release();
    return true;
}

std::uint32_t Mixer::StartComparison(const std::array<ChannelHandle, SourceCount>& sources,
                                     FrameCount window, FrameCount startAt) {
    CancelTimeline();
    std::array<DecodedStream*, SourceCount> streams{};
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (Channel* channel = Find(sources[i])) {
            streams[i] = channel->stream.get();
        }
    }
    comparisonId_ = nextTimelineId_++;
    // A source without a channel stays a null stream. The start is moved behind a fade that is
    // still being heard.
    comparison_.Start(streams, window, std::max(startAt, quietFrom_));
    return comparisonId_;
}

bool Mixer::TimelineReady() const {
    for (int i = 0; i < timeline_.count; ++i) {
        const TimelineStep& step = timeline_.steps[static_cast<std::size_t>(i)];
        const Channel* channel = Find(step.channel);
        if (channel == nullptr) {
            continue;  // plays as silence
        }
        const DecodedStream& stream = *channel->stream;
        // With a lead of 24000 frames, a window of 30000 needs 24000 and a window of 10000 needs
        // 10000. Inside the head, no more is asked than the head has left.
        FrameCount needed =
            wholeWindows_ ? step.frames : std::min(step.frames, options_.startLeadFrames);
        if (channel->position < stream.HeadCapacity()) {
            needed = std::min(needed, stream.HeadCapacity() - channel->position);
        }
        const FrameCount available = stream.Available(channel->position);
        // A sound shorter than the need can never supply it: with 5000 frames of 24000,
        // Ended(5000) is true and the channel counts as ready.
        if (available < needed && !stream.Ended(channel->position + available)) {
            return false;
        }
    }
    return true;
}

// An `id` of 0 stands for the timeline's own; comparison events pass theirs. When the queue is
// full the event is dropped, as the audio thread must not wait.
void Mixer::Post(TimelineEventKind kind, int step, FrameCount outputFrame, std::uint32_t id) {
    if (eventsHeld_) {
        return;
    }
    (void)events_.Push(TimelineEvent{id != 0 ? id : timeline_.id, kind, step, outputFrame});
    postedThisRender_ = true;
}

void Mixer::BeginStep(FrameCount outputFrame) {
    timeline_.intoStep = 0;
    Post(TimelineEventKind::StepStarted, timeline_.current, outputFrame);
}

void Mixer::FinishCompletedSteps(FrameCount outputFrame) {
    // A loop, so that steps of zero frames pass at once: with steps of 100, 0 and 50 frames, the
    // second starts and ends at the frame where the first ends, and the third starts there too.
    while (timeline_.active && timeline_.started &&
           timeline_.intoStep >=
               timeline_.steps[static_cast<std::size_t>(timeline_.current)].frames) {
        const TimelineStep& step = timeline_.steps[static_cast<std::size_t>(timeline_.current)];
        if (Channel* channel = Find(step.channel)) {
            // Rewound before the next step begins, since that step may play the same channel.
            channel->position = 0;
            channel->stream->RestartAfterHead();
        }
        Post(TimelineEventKind::StepEnded, timeline_.current, outputFrame);
        if (++timeline_.current == timeline_.count) {
            Post(TimelineEventKind::Finished, timeline_.current - 1, outputFrame);
            timeline_.active = false;
            return;
        }
        BeginStep(outputFrame);
    }
}

// `frames` must not exceed ScratchFrames. Each call overwrites the scratch buffer, so its samples
// must be mixed before the next.
FrameCount Mixer::ReadChannel(Channel& channel, FrameCount frames) {
    const FrameCount got = channel.stream->Read(channel.position, scratch_.data(), frames);
    channel.position += got;
    return got;
}

void Mixer::MixTimelineStep(float* out, FrameCount frames) {
    const TimelineStep& step = timeline_.steps[static_cast<std::size_t>(timeline_.current)];
    Channel* channel = Find(step.channel);
    for (FrameCount done = 0; channel != nullptr && done < frames;) {
        const FrameCount want = std::min(frames - done, ScratchFrames);
        const FrameCount got = ReadChannel(*channel, want);
        for (FrameCount i = 0; i < got; ++i) {
            const FrameCount inWindow = timeline_.intoStep + done + i;
            // The nearer edge decides. In a window of 1000 frames with a ramp of 128, frames 128
            // to 871 have full gain; a window of 100 never reaches it. The caller keeps `frames`
            // within the step, so neither distance goes negative.
            const float gain = std::min(Ramp(inWindow), Ramp(step.frames - 1 - inWindow));
            for (int c = 0; c < OutputChannels; ++c) {
                float& sample = out[(done + i) * OutputChannels + c];
                const float value = scratch_[static_cast<std::size_t>(i * OutputChannels + c)];
                // Inside the window the file's own samples pass untouched.
                sample += gain == 1.0f ? value : gain * value;
            }
        }
        // The rest stays as it is in `out`, which is silence here. MixSound still counts the whole
        // segment, so the step ends on time.
        if (got < want) {
            break;
        }
        done += got;
    }
}

void Mixer::MixSound(float* out, FrameCount frames, FrameCount base) {
    if (comparison_.Active()) {
        const Comparison::Happenings happened = comparison_.Render(out, frames, base);
        if (happened.started) {
            Post(TimelineEventKind::ComparisonStarted, -1, *happened.started, comparisonId_);
        }
        for (int i = 0; i < happened.switches; ++i) {
            const auto at = static_cast<std::size_t>(i);
            Post(TimelineEventKind::SourceSwitched, static_cast<int>(happened.switchTargets[at]),
                 happened.switchFrames[at], comparisonId_);
        }
        for (int i = 0; i < happened.jumps; ++i) {
            Post(TimelineEventKind::PositionJumped, -1,
                 happened.jumpFrames[static_cast<std::size_t>(i)], comparisonId_);
        }
    }

    FrameCount offset = 0;
    while (offset < frames) {
        FrameCount segment = frames - offset;
        if (timeline_.active && !timeline_.started && TimelineReady()) {
            // Not before its moment, nor inside a stopped sound's fade.
            const FrameCount begin = std::max(timeline_.startAt, quietFrom_);
            if (base + offset >= begin) {
                timeline_.started = true;
                timeline_.current = 0;
                BeginStep(base + offset);
                FinishCompletedSteps(base + offset);
            } else {
                // Cuts the segment so the start falls on its exact frame: with base 1000 and begin
                // 1200, 200 frames pass first and the next turn starts the timeline.
                segment = std::min(segment, begin - (base + offset));
            }
        }
        // Asked after the start above, because a timeline of only empty steps has already finished
        // by then.
        const bool stepRunning = timeline_.active && timeline_.started;
        if (stepRunning) {
            // No segment crosses the end of a step, so each is mixed from one channel.
            segment = std::min(segment,
                               timeline_.steps[static_cast<std::size_t>(timeline_.current)].frames -
                                   timeline_.intoStep);
        }
        float* segmentOut = out + offset * OutputChannels;
        if (stepRunning) {
            MixTimelineStep(segmentOut, segment);
            timeline_.intoStep += segment;
            FinishCompletedSteps(base + offset + segment);
        }
        offset += segment;
    }
}

void Mixer::Render(float* out, FrameCount frames) {
    std::fill_n(out, frames * OutputChannels, 0.0f);
    postedThisRender_ = false;
    const FrameCount base = rendered_.load(std::memory_order_relaxed);

    // The fade of a sound stopped since, as it was taken.
    const FrameCount tail = std::min(tailLeft_, frames);
    // FadeFrames - tailLeft_ frames have been played already, so a fade longer than the buffer
    // goes on in the next call. This copy overwrites `out` and must come before MixSound, which
    // adds to it.
    std::copy_n(tail_.begin() + (FadeFrames - tailLeft_) * OutputChannels, tail * OutputChannels,
                out);
    tailLeft_ -= tail;

    MixSound(out, frames, base);

    rendered_.store(base + frames, std::memory_order_relaxed);
    // The comparison's state moves with its sound: the listener is woken to
    // show it as the audio clock moves, not by a clock of its own.
    bool moved = false;
    if (comparison_.Active()) {
        movedSinceSaid_ += frames;
        moved = movedSinceSaid_ >= OutputRate / 50;
        if (moved) {
            movedSinceSaid_ = 0;
        }
    }
    if (postedThisRender_ || moved) {
        // One release covers all events of this call, so the consumer has to pop until the queue
        // is empty.
        eventSignal_.release();
    }
}

}  // namespace tonarik::audio
