/*
 * Turns a trial, a replay or a free comparison into one engine timeline, then translates the
 * engine's events back into slot terms. Loading comes first, and the original after the pair,
 * because loading a pair drops the original's channel. Each play call replaces the current id and
 * mode, and Interpret reads both to decide which events count and what they mean.
 */
#include "audio/trial_player.h"

namespace tonarik::audio {

namespace {

ChannelHandle Reopen(AudioEngine& engine, ChannelHandle old, const std::filesystem::path& path,
                     const decoding::Lining& lining = {}) {
    // The old channel goes first, so a failed open leaves the slot empty instead of playing the
    // previous trial's sound.
    engine.Free(old);
    return engine.OpenChannel(path, lining);
}

}  // namespace

void TrialPlayer::LoadTrialPair(const SlotFile& a, const SlotFile& b) {
    channelA_ = Reopen(engine_, channelA_, a.path, a.lining);
    channelB_ = Reopen(engine_, channelB_, b.path, b.lining);
    engine_.Free(channelOriginal_);
    channelOriginal_ = NoChannel;
}

bool TrialPlayer::LoadOriginal(const std::filesystem::path& original) {
    channelOriginal_ = Reopen(engine_, channelOriginal_, original);
    return channelOriginal_ != NoChannel;
}

void TrialPlayer::PlayComparison(FrameCount windowFrames, FrameCount startAt) {
    stepSlots_.clear();
    comparison_ = true;
    timeline_ =
        engine_.StartComparison({channelOriginal_, channelA_, channelB_}, windowFrames, startAt);
}

void TrialPlayer::PlayTrial(FrameCount slotFrames, FrameCount startAt) {
    const TimelineStep steps[] = {TimelineStep::Play(channelA_, slotFrames),
                                  TimelineStep::Silence(PauseBetweenSlots),
                                  TimelineStep::Play(channelB_, slotFrames)};
    // Indexed by step number: an event for step 2 looks up slot B, one for step 1 finds -1 and is
    // dropped.
    stepSlots_ = {static_cast<int>(Slot::A), -1, static_cast<int>(Slot::B)};
    comparison_ = false;
    timeline_ = engine_.StartTimeline(steps, startAt);
}

void TrialPlayer::PlayReplay(Slot slot, FrameCount slotFrames) {
    const bool isA = slot == Slot::A;
    // The wait is a step of the timeline, so Finished arrives only after it: 0.1 s after A, a full
    // second after B.
    const TimelineStep steps[] = {TimelineStep::Play(isA ? channelA_ : channelB_, slotFrames),
                                  TimelineStep::Silence(isA ? WaitAfterReplayA : WaitAfterReplayB)};
    stepSlots_ = {static_cast<int>(slot), -1};
    comparison_ = false;
    timeline_ = engine_.StartTimeline(steps);
}

void TrialPlayer::Cancel() {
    if (timeline_ != 0) {
        engine_.StopSound();
        // With the id cleared, Interpret drops whatever the fading sound still reports.
        timeline_ = 0;
    }
}

std::vector<PlaybackEvent> TrialPlayer::Interpret(const std::vector<TimelineEvent>& events) {
    std::vector<PlaybackEvent> meaning;
    for (const TimelineEvent& event : events) {
        if (event.timeline != timeline_ || timeline_ == 0) {
            continue;
        }
        if (comparison_) {
            if (event.kind == TimelineEventKind::ComparisonStarted) {
                meaning.push_back(
                    {PlaybackEventKind::ComparisonStarted, Slot::A, event.outputFrame});
            } else if (event.kind == TimelineEventKind::SourceSwitched) {
                meaning.push_back({PlaybackEventKind::SourceSwitched, Slot::A, event.outputFrame,
                                   static_cast<Source>(event.step)});
            }
            continue;
        }
        if (event.kind == TimelineEventKind::Finished) {
            // Later events in this same batch are dropped too, and a following Cancel does
            // nothing.
            timeline_ = 0;
            meaning.push_back({PlaybackEventKind::Finished, Slot::A, event.outputFrame});
            continue;
        }
        // A step of -1 becomes a huge unsigned value, so the bounds check below rejects it.
        const auto step = static_cast<std::size_t>(event.step);
        if (step >= stepSlots_.size() || stepSlots_[step] < 0) {
            continue;  // a wait
        }
        meaning.push_back({event.kind == TimelineEventKind::StepStarted
                               ? PlaybackEventKind::SlotStarted
                               : PlaybackEventKind::SlotEnded,
                           static_cast<Slot>(stepSlots_[step]), event.outputFrame});
    }
    return meaning;
}

}  // namespace tonarik::audio
