/*
 * Mixes one of three sources into the output at a position they share, fading around each switch,
 * jump, loop seam and pause. While it sounds, commands only note what is wanted (wantedSource_,
 * jumpTarget_, pauseAfterFade_) and Render carries it out segment by segment; while nothing sounds
 * they take effect directly. Start has to come first, since SetLoop and MoveTo clamp against the
 * window it sets, and Render stays silent until Ready agrees. The streams are borrowed: Forget
 * drops a pointer before its stream goes. Publish copies the outcome into atomics, from which
 * State builds its snapshot.
 */
#include "audio/comparison.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonarik::audio {

namespace {

// The longest stretch Render mixes in one pass. The scratch buffers are sized for it once, so a
// larger output block takes several passes instead of an allocation on the audio thread.
constexpr FrameCount ScratchFrames = 4096;
// Where a fade-out lands besides a position in the window.
constexpr FrameCount Stay = -1;         // where it ends (a pause)
// Both marks are negative, so neither can be mistaken for a position, which is never below zero.
constexpr FrameCount ToLoopStart = -2;  // the loop's start as it is then (the seam)

static_assert(Comparison::CrossfadeFrames == Comparison::SeamFadeFrames,
              "one table serves both fades");
// Keeps LastJumpTarget at or after the loop's start, which the clamp in MoveTo relies on.
static_assert(Comparison::MinLoopFrames > 2 * Comparison::SeamFadeFrames);

}  // namespace

Comparison::Comparison() {
    // A raised cosine (sin², whose fall cos² is its rise backwards): the
    // gains of a switch sum to one. The three sources are the same music
    // lined up to the frame, so a switch between alike sources leaves them
    // as they are and is never louder than the louder of the two (gains
    // keeping the power of unrelated signals swell such a switch by 3 dB).
    fadeIn_.resize(static_cast<std::size_t>(CrossfadeFrames));
    // The half-frame offset makes the table its own mirror: entry i and entry 219 - i sum to one.
    // Read backwards it is therefore the matching fall, and no second table is needed.
    for (std::size_t i = 0; i < fadeIn_.size(); ++i) {
        const double rise = std::sin(std::numbers::pi / 2.0 * (static_cast<double>(i) + 0.5) /
                                     static_cast<double>(CrossfadeFrames));
        fadeIn_[i] = static_cast<float>(rise * rise);
    }
    heard_.resize(static_cast<std::size_t>(ScratchFrames) * OutputChannels);
    leaving_.resize(heard_.size());
}

// Only arms the comparison; Render makes it sound. A window below MinLoopFrames is raised to it,
// so the smallest loop always fits, and a source shorter than that is filled up with silence by
// ReadSource.
void Comparison::Start(const std::array<DecodedStream*, SourceCount>& sources, FrameCount window,
                       FrameCount startAt) {
    sources_ = sources;
    window_ = std::max(window, MinLoopFrames);
    startAt_ = startAt;
    position_ = 0;
    loopStart_ = 0;
    loopEnd_ = window_;
    played_ = 0;
    // The three must agree here, or the first Render would open with a crossfade nobody asked for.
    heardSource_ = leavingSource_ = wantedSource_ = Source::Original;
    crossfade_ = {};
    paused_ = false;
    fadeInLeft_ = 0;
    fadeOut_ = {};
    jumpTarget_ = Stay;
    pauseAfterFade_ = false;
    started_ = false;
    active_ = true;
    Publish();
}

// Lets go of the stream pointers, so the streams may be destroyed afterwards. Position and loop
// keep their last values in the published state.
void Comparison::Stop() {
    active_ = false;
    started_ = false;
    sources_ = {};
    Publish();
}

void Comparison::Forget(const DecodedStream* stream) {
    // Goes through the whole array even after a match, because the same stream may stand in more
    // than one slot.
    for (DecodedStream*& source : sources_) {
        if (source == stream) {
            source = nullptr;
        }
    }
}

// Waits for no more than a stream's head, as that is the part that stays in memory. A sound
// shorter than that counts as ready once its end is known: with 22050 frames needed and 10000 in
// the sound, Available gives 10000 and Ended(10000) is true.
bool Comparison::Ready() const {
    for (const DecodedStream* stream : sources_) {
        if (stream == nullptr) {
            continue;
        }
        const FrameCount needed = std::min(window_, stream->HeadCapacity());
        const FrameCount available = stream->Available(0);
        if (available < needed && !stream->Ended(available)) {
            return false;
        }
    }
    return true;
}

void Comparison::SwitchTo(Source source) {
    // While sounding this is all that happens; Render compares it with heardSource_ when no
    // crossfade runs. Of several switches asked during one crossfade, only the last is heard.
    wantedSource_ = source;
    if (paused_ || !started_) {
        // Nothing sounds: no fade to hear.
        heardSource_ = source;
        // A pause can freeze a crossfade halfway; without this it would resume from a source that
        // is no longer wanted.
        crossfade_ = {};
    }
    Publish();
}

void Comparison::SetPaused(bool paused) {
    // A pause still fading out already counts as paused, so asking twice does not start a second
    // fade.
    if (paused == (paused_ || pauseAfterFade_)) {
        return;
    }
    if (!paused) {
        // Cancelling a pause under way does not turn the fade back: it runs to its end, and Render
        // then fades in again because paused_ stays false.
        pauseAfterFade_ = false;
        if (paused_) {
            paused_ = false;
            fadeInLeft_ = SeamFadeFrames;
        }
    } else if (!started_) {
        paused_ = true;
    } else if (fadeOut_.running) {
        // A jump or seam is already fading out; the pause joins it and takes hold at the place
        // where it lands.
        pauseAfterFade_ = true;
    } else {
        FadeOutThenJump(Stay, true);
    }
    Publish();
}

FrameCount Comparison::LastJumpTarget() const {
    // A jump lands before the seam's fade, so its fade-in and fade-out never
    // cut into each other's start.
    return loopEnd_ - SeamFadeFrames - 1;
}

void Comparison::SetLoop(FrameCount start, FrameCount end) {
    // The start is clamped first because the end's range depends on it. With a window of 441000,
    // asking for [440000, 440100) gives a start of 418950 and an end of 441000.
    start = std::clamp<FrameCount>(start, 0, window_ - MinLoopFrames);
    end = std::clamp<FrameCount>(end, start + MinLoopFrames, window_);
    loopStart_ = start;
    loopEnd_ = end;
    if (fadeOut_.running) {
        // The fade under way lands in the new loop.
        const FrameCount landing =
            jumpTarget_ == Stay ? position_ + SeamFadeFrames - fadeOut_.done : jumpTarget_;
        // A fade that ends in place lands after its remaining frames: at position 5000 with 100 of
        // 220 done, at 5120. A seam under way has the target -2, which is below any loop start, so
        // it keeps ToLoopStart.
        if (landing < loopStart_ || landing > LastJumpTarget()) {
            jumpTarget_ = ToLoopStart;
        }
    } else if (position_ < loopStart_ || position_ > LastJumpTarget()) {
        if (started_ && !paused_) {
            FadeOutThenJump(loopStart_, false);
        } else {
            position_ = loopStart_;
        }
    }
    Publish();
}

void Comparison::MoveTo(FrameCount position) {
    position = std::clamp(position, loopStart_, LastJumpTarget());
    if (fadeOut_.running) {
        // Only the target changes, so the fade goes on smoothly, the latest move wins and a pause
        // waiting for the fade's end is kept.
        jumpTarget_ = position;
    } else if (started_ && !paused_) {
        FadeOutThenJump(position, false);
    } else {
        position_ = position;
    }
    Publish();
}

// Callers check that no fade-out is running: starting over in the middle of one would throw the
// gain back up to full, an audible click.
void Comparison::FadeOutThenJump(FrameCount target, bool pause) {
    fadeOut_ = {true, 0};
    jumpTarget_ = target;
    pauseAfterFade_ = pause;
}

void Comparison::ReadSource(Source source, float* out, FrameCount frames) const {
    DecodedStream* stream = sources_[static_cast<std::size_t>(source)];
    FrameCount got = 0;
    if (stream != nullptr) {
        got = stream->Read(position_, out, frames);
    }
    // A short read is filled up with silence and Render still advances the position by the whole
    // segment, so a source that lags does not shift the timing of the others.
    std::fill(out + got * OutputChannels, out + frames * OutputChannels, 0.0f);
}

Comparison::Happenings Comparison::Render(float* out, FrameCount frames, FrameCount outputFrame) {
    Happenings happenings;
    if (!active_) {
        return happenings;
    }
    if (!started_) {
        // A block of 512 frames at output frame 1000 is skipped for a start at 1512 but used for
        // one at 1200: the first 200 frames are left alone and the remaining 312 are mixed.
        if (!Ready() || outputFrame + frames <= startAt_) {
            return happenings;
        }
        // From its moment on, in the middle of this block if it falls there.
        const FrameCount wait = std::max<FrameCount>(0, startAt_ - outputFrame);
        out += wait * OutputChannels;
        frames -= wait;
        outputFrame += wait;
        started_ = true;
        fadeInLeft_ = paused_ ? 0 : SeamFadeFrames;
        happenings.started = outputFrame;
    }
    const auto fade = [this](FrameCount index) { return fadeIn_[static_cast<std::size_t>(index)]; };
    constexpr FrameCount Last = CrossfadeFrames - 1;

    // Each pass mixes a segment in which no fade begins or ends, so the state can be updated once
    // after it. A pause ends the loop and leaves the rest of the block as it was.
    for (FrameCount done = 0; done < frames && !paused_;) {
        if (!crossfade_.running && wantedSource_ != heardSource_) {
            leavingSource_ = heardSource_;
            heardSource_ = wantedSource_;
            crossfade_ = {true, 0};
            // Once the array is full, further switches are still heard but not reported.
            if (happenings.switches < static_cast<int>(happenings.switchFrames.size())) {
                const auto at = static_cast<std::size_t>(happenings.switches++);
                happenings.switchFrames[at] = outputFrame + done;
                happenings.switchTargets[at] = heardSource_;
            }
        }
        // The fade starts 220 frames early so that it ends on the loop's end. The test is >=
        // because a fade-out that ended in place may have carried the position past that frame.
        if (!fadeOut_.running && position_ >= loopEnd_ - SeamFadeFrames) {
            FadeOutThenJump(ToLoopStart, false);  // the loop's seam
        }

        FrameCount segment = std::min(frames - done, ScratchFrames);
        if (crossfade_.running) {
            segment = std::min(segment, CrossfadeFrames - crossfade_.done);
        }
        if (fadeOut_.running) {
            segment = std::min(segment, SeamFadeFrames - fadeOut_.done);
        } else {
            // At least one frame remains here, since the check above would otherwise have started
            // the seam's fade.
            segment = std::min(segment, loopEnd_ - SeamFadeFrames - position_);
        }
        if (fadeInLeft_ > 0) {
            segment = std::min(segment, fadeInLeft_);
        }

        ReadSource(heardSource_, heard_.data(), segment);
        if (crossfade_.running) {
            ReadSource(leavingSource_, leaving_.data(), segment);
        }
        float* into = out + done * OutputChannels;
        for (FrameCount i = 0; i < segment; ++i) {
            float gain = 1.0f;
            if (fadeInLeft_ > 0) {
                // With 220 frames left the index starts at 0, with 100 left at 120.
                gain = fade(SeamFadeFrames - fadeInLeft_ + i);
            }
            if (fadeOut_.running) {
                // The same table read backwards: index 219 at the fade's first frame, 0 at its
                // last. Multiplying lets a fade-out begin during a fade-in without a step.
                gain *= fade(Last - (fadeOut_.done + i));
            }
            for (int c = 0; c < OutputChannels; ++c) {
                const auto at = static_cast<std::size_t>(i * OutputChannels + c);
                float value = heard_[at];
                if (crossfade_.running) {
                    // From the leaving source towards the heard one: exactly
                    // the sample where the two are alike, and always between
                    // the two.
                    const float from = leaving_[at];
                    value = from + fade(crossfade_.done + i) * (value - from);
                }
                // Outside every fade the source's own samples pass untouched.
                into[at] += gain == 1.0f ? value : gain * value;
            }
        }

        position_ += segment;
        played_ += segment;
        done += segment;
        fadeInLeft_ = std::max<FrameCount>(fadeInLeft_ - segment, 0);
        // Equality is enough, because the segment was cut to what the crossfade had left.
        if (crossfade_.running && (crossfade_.done += segment) == CrossfadeFrames) {
            crossfade_ = {};
        }
        if (fadeOut_.running && (fadeOut_.done += segment) == SeamFadeFrames) {
            fadeOut_ = {};
            if (jumpTarget_ != Stay) {
                // done has already moved past the segment, so the frame reported below is the
                // first one at the new position.
                position_ = jumpTarget_ == ToLoopStart ? loopStart_ : jumpTarget_;
                if (happenings.jumps < static_cast<int>(happenings.jumpFrames.size())) {
                    happenings.jumpFrames[static_cast<std::size_t>(happenings.jumps++)] =
                        outputFrame + done;
                }
            }
            paused_ = pauseAfterFade_;
            pauseAfterFade_ = false;
            // Every fade-out is followed by a fade-in, even one that stayed in place; after a
            // pause, SetPaused supplies it instead.
            fadeInLeft_ = paused_ ? 0 : SeamFadeFrames;
        }
    }
    Publish();
    return happenings;
}

void Comparison::Publish() {
    // One writer at a time (the audio thread, or a command with it excluded).
    const unsigned count = publications_.load(std::memory_order_relaxed);
    publications_.store(count + 1, std::memory_order_relaxed);
    // Keeps the odd count ahead of the field writes: a reader that sees a new field also finds the
    // count changed.
    std::atomic_thread_fence(std::memory_order_release);
    startedShown_.store(started_, std::memory_order_relaxed);
    pausedShown_.store(paused_ || pauseAfterFade_, std::memory_order_relaxed);
    sourceShown_.store(wantedSource_, std::memory_order_relaxed);
    positionShown_.store(position_, std::memory_order_relaxed);
    loopStartShown_.store(loopStart_, std::memory_order_relaxed);
    loopEndShown_.store(loopEnd_, std::memory_order_relaxed);
    playedShown_.store(played_, std::memory_order_relaxed);
    publications_.store(count + 2, std::memory_order_release);
}

// Retries instead of locking, so a reader never holds up the audio thread. If the count was 6
// before the fields were read and is 7 or 8 after, they may be mixed and are read again.
ComparisonState Comparison::State() const {
    for (;;) {
        const unsigned before = publications_.load(std::memory_order_acquire);
        if ((before & 1U) != 0) {
            continue;  // a publication is under way
        }
        const ComparisonState state{startedShown_.load(std::memory_order_relaxed),
                                    pausedShown_.load(std::memory_order_relaxed),
                                    sourceShown_.load(std::memory_order_relaxed),
                                    positionShown_.load(std::memory_order_relaxed),
                                    loopStartShown_.load(std::memory_order_relaxed),
                                    loopEndShown_.load(std::memory_order_relaxed),
                                    playedShown_.load(std::memory_order_relaxed)};
        std::atomic_thread_fence(std::memory_order_acquire);
        if (publications_.load(std::memory_order_relaxed) == before) {
            return state;
        }
    }
}

}  // namespace tonarik::audio
