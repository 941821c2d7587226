/*
 * Plays one in-memory sound at a time as a single-step timeline and turns the engine's events into
 * Started and Ended. timeline_ is nonzero from Play until Finish, while startFrame_ is set only
 * once StepStarted has arrived.
 */
#include "audio/one_off_player.h"

#include <algorithm>

namespace tonarik::audio {

OneOffPlayer::OneOffPlayer(EngineEvents& events, QObject* parent)
    : QObject(parent), engine_(events.Engine()) {
    connect(&events, &EngineEvents::Arrived, this, &OneOffPlayer::OnEngineEvents);
}

OneOffPlayer::~OneOffPlayer() {
    if (timeline_ != 0) {
        // Silently: whoever listened may be going too.
        static_cast<void>(engine_.StopSound(timeline_));
    }
    engine_.Free(channel_);  // the fade was taken: the sound can go at once
}

bool OneOffPlayer::Play(std::vector<float> frames) {
    Stop();
    engine_.Free(channel_);
    // Counted before the samples are moved away; they are interleaved, so one frame takes
    // OutputChannels floats.
    frames_ = static_cast<FrameCount>(frames.size() / OutputChannels);
    channel_ = engine_.OpenChannel(std::move(frames));
    if (channel_ == NoChannel) {
        frames_ = 0;
        return false;
    }
    const TimelineStep step = TimelineStep::Play(channel_, frames_);
    timeline_ = engine_.StartTimeline({&step, 1});
    startFrame_.reset();
    return true;
}

void OneOffPlayer::Stop() {
    if (timeline_ == 0) {
        return;
    }
    // Ended comes with its Stopped event; replaced meanwhile, it is silent
    // already.
    if (!engine_.StopSound(timeline_)) {
        Finish(engine_.RenderedFrames());
    }
}

FrameCount OneOffPlayer::HeardFrames() const {
    if (timeline_ == 0 || !startFrame_) {
        return 0;
    }
    // The start event can arrive before its frame is heard: with a start at 5000, 4800 heard gives
    // 0 and 5300 gives 300.
    return std::clamp<FrameCount>(engine_.HeardFrames() - *startFrame_, 0, frames_);
}

void OneOffPlayer::Finish(FrameCount outputFrame) {
    // Cleared before the signal, so a slot may call Play again from Ended.
    timeline_ = 0;
    startFrame_.reset();
    Q_EMIT Ended(outputFrame);
}

void OneOffPlayer::OnEngineEvents(const std::vector<TimelineEvent>& events) {
    for (const TimelineEvent& event : events) {
        // Tested for each event, since Finish or a slot can change timeline_ during the loop.
        // Events of a replaced sound carry another id.
        if (timeline_ == 0 || event.timeline != timeline_) {
            continue;
        }
        switch (event.kind) {
            case TimelineEventKind::StepStarted:
                startFrame_ = event.outputFrame;
                Q_EMIT Started(event.outputFrame);
                break;
            // The only step's end is the sound's end; the Finished event after it no longer
            // matches.
            case TimelineEventKind::StepEnded:
            case TimelineEventKind::Stopped:
                Finish(event.outputFrame);
                break;
            default:
                break;
        }
    }
}

}  // namespace tonarik::audio
