/*
 * Drives the Mixer without a sound device: a test adds decoded files as channels, starts a
 * timeline of play and silence steps, renders a number of frames and inspects the output and the
 * queued events. Time passes only through Render, so every expected position is an exact frame
 * number. The fixture holds two known signals, and the two Expect helpers compare the output with
 * them or with silence. Events have to be drained between timelines, or those of an earlier one
 * turn up in the next check.
 */
#include "audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/audio/stream_helpers.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::audio {
namespace {

// The fixture gives this length to the mixer and ExpectWindow uses it too, so both always mean the
// same fade. A window needs more than 32 frames to have any part that is compared exactly.
constexpr FrameCount Ramp = 16;

class MixerTest : public ::testing::Test {
  protected:
    MixerTest() {
        // Rendered as fast as the test asks: decoding may not keep ahead.
        mixer_.DecodeWindowsWholeFirst(true);
        // The two signals differ, so a window played from the wrong channel fails the exact
        // comparison. Both are 20000 frames long, which the test of an ended channel relies on.
        signalA_ = tonarik::testing::MakeSignal(20000, 2, OutputRate, 440.0, 1);
        signalB_ = tonarik::testing::MakeSignal(20000, 2, OutputRate, 1000.0, 2);
        tonarik::testing::WriteSound(folder_.Path() / "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                     OutputRate, 2, signalA_);
        tonarik::testing::WriteSound(folder_.Path() / "b.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                     OutputRate, 2, signalB_);
    }

    // `name` must be one of the files the constructor wrote. The wait comes before Add, because
    // the stream then belongs to the mixer and is reached only through its handle.
    ChannelHandle Open(const char* name) {
        auto stream = DecodedStream::Open(folder_.Path() / name);
        testing::WaitUntilDecoded(*stream);
        return mixer_.Add(std::move(stream));
    }

    // Renders `frames` frames in blocks of `block` and returns them.
    std::vector<float> Render(FrameCount frames, FrameCount block = 512) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        for (FrameCount done = 0; done < frames; done += block) {
            // The last block is cut to what is left: 8000 frames in blocks of 4096 are rendered as
            // 4096 and then 3904.
            mixer_.Render(&out[static_cast<std::size_t>(done) * 2], std::min(block, frames - done));
        }
        return out;
    }

    // Empties the mixer's queue, so a later call returns only what has happened since.
    std::vector<TimelineEvent> Events() {
        std::vector<TimelineEvent> events;
        while (auto event = mixer_.PopEvent()) {
            events.push_back(*event);
        }
        return events;
    }

    tonarik::testing::TempFolder folder_;
    std::vector<float> signalA_;
    std::vector<float> signalB_;
    // Declared last and so destroyed first: the streams it owns are gone before the folder with
    // their files.
    Mixer mixer_{Mixer::Options{.rampFrames = Ramp}};
};

// Checks that out[at..at+frames) holds the first `frames` frames of `signal`,
// faded in and out over `Ramp` frames and untouched in between.
void ExpectWindow(const std::vector<float>& out, FrameCount at, const std::vector<float>& signal,
                  FrameCount frames) {
    for (FrameCount i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            const float heard = out[static_cast<std::size_t>((at + i) * 2 + c)];
            const float source = signal[static_cast<std::size_t>(i * 2 + c)];
            // For 3000 frames, 16 to 2983 must match exactly. The 16 at either end only have to be
            // no louder than the source, so the shape of the fade is not checked here.
            if (i >= Ramp && i < frames - Ramp) {
                ASSERT_EQ(heard, source) << "frame " << i << " of the window";
            } else {
                ASSERT_LE(std::abs(heard), std::abs(source) + 1e-7f) << "ramp frame " << i;
            }
        }
    }
}

// Checks both channels of the frames from `from` up to, but not including, `to`. Only exact zero
// counts as silence.
void ExpectSilence(const std::vector<float>& out, FrameCount from, FrameCount to) {
    for (FrameCount i = from * 2; i < to * 2; ++i) {
        ASSERT_EQ(out[static_cast<std::size_t>(i)], 0.0f) << "frame " << i / 2;
    }
}

TEST_F(MixerTest, PlaysATrialTimelineToTheFrameWhateverTheBufferSize) {
    // The steps change at frames 3000, 4000 and 7000. Blocks of 512 meet the first change in
    // mid-block (2560 to 3071), and the first block of 4096 contains two of them.
    for (const FrameCount block : {1, 100, 512, 4096}) {
        const ChannelHandle a = Open("a.wav");
        const ChannelHandle b = Open("b.wav");
        const TimelineStep steps[] = {TimelineStep::Play(a, 3000), TimelineStep::Silence(1000),
                                      TimelineStep::Play(b, 3000)};
        // The mixer lives on through all block sizes and its frame count keeps growing, so event
        // frames are compared relative to this start.
        const FrameCount origin = mixer_.RenderedFrames();
        const std::uint32_t id = mixer_.StartTimeline(steps);
        const std::vector<float> out = Render(8000, block);

        ExpectWindow(out, 0, signalA_, 3000);
        ExpectSilence(out, 3000, 4000);
        ExpectWindow(out, 4000, signalB_, 3000);
        ExpectSilence(out, 7000, 8000);

        using K = TimelineEventKind;
        // A step ends on the same frame as the next one starts, with the end reported first.
        // Finished repeats the index and frame of the last step's end.
        const std::vector<std::tuple<K, int, FrameCount>> expected = {
            {K::StepStarted, 0, 0},  {K::StepEnded, 0, 3000},   {K::StepStarted, 1, 3000},
            {K::StepEnded, 1, 4000}, {K::StepStarted, 2, 4000}, {K::StepEnded, 2, 7000},
            {K::Finished, 2, 7000},
        };
        std::vector<std::tuple<K, int, FrameCount>> seen;
        for (const TimelineEvent& event : Events()) {
            EXPECT_EQ(event.timeline, id);
            seen.emplace_back(event.kind, event.step, event.outputFrame - origin);
        }
        EXPECT_EQ(seen, expected) << "block " << block;
        EXPECT_FALSE(mixer_.Plays(id));
        (void)mixer_.Remove(a);
        (void)mixer_.Remove(b);
    }
}

TEST_F(MixerTest, RewindsEachChannelAfterItsWindowSoAReplayStartsAtTheBeginning) {
    const ChannelHandle a = Open("a.wav");
    const TimelineStep once[] = {TimelineStep::Play(a, 2000)};
    mixer_.StartTimeline(once);
    (void)Render(2500);
    // The same channel is used without being opened again. Had it kept its place, this window
    // would begin at frame 2000 of the sound.
    mixer_.StartTimeline(once);
    ExpectWindow(Render(2500), 0, signalA_, 2000);
}

TEST_F(MixerTest, PlaysTheSameFileInTwoChannelsIndependently) {
    const ChannelHandle first = Open("a.wav");
    const ChannelHandle second = Open("a.wav");
    ASSERT_NE(first, second);
    const TimelineStep steps[] = {TimelineStep::Play(first, 1000),
                                  TimelineStep::Play(second, 1000)};
    mixer_.StartTimeline(steps);
    const std::vector<float> out = Render(2000);
    ExpectWindow(out, 0, signalA_, 1000);
    // Frame 0 again, not 1000: two channels on one file must not share a reading position.
    ExpectWindow(out, 1000, signalA_, 1000);
}

TEST_F(MixerTest, KeepsTheWindowsLengthInSilenceForAMissingOrEndedChannelAndReplaysItWhole) {
    const ChannelHandle a = Open("a.wav");  // 20000 frames long
    // The first two steps name no channel and an unknown one, and still take 1000 frames each. The
    // sound then fills 2000 to 22000 and its window lasts until 32000, the rest of it silent.
    const TimelineStep steps[] = {TimelineStep::Play(NoChannel, 1000),
                                  TimelineStep::Play(12345, 1000), TimelineStep::Play(a, 30000)};
    mixer_.StartTimeline(steps);
    const std::vector<float> out = Render(33000);
    ExpectSilence(out, 0, 2000);
    // Exact up to the sound's last frame: the fade-out belongs to the end of the window, 10000
    // frames later.
    for (FrameCount i = Ramp; i < 20000; ++i) {
        ASSERT_EQ(out[static_cast<std::size_t>((2000 + i) * 2)],
                  signalA_[static_cast<std::size_t>(i * 2)]);
    }
    ExpectSilence(out, 22000, 33000);

    const auto events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, TimelineEventKind::Finished);
    EXPECT_EQ(events.back().outputFrame, 32000);
    // A sound shorter than its window stays for the replay, from its start.
    ASSERT_TRUE(mixer_.Exists(a));
    const TimelineStep replay[] = {TimelineStep::Play(a, 20000)};
    mixer_.StartTimeline(replay);
    ExpectWindow(Render(20000), 0, signalA_, 20000);
}

TEST_F(MixerTest, IgnoresCallsWithNoChannelOrAFreedOne) {
    const ChannelHandle a = Open("a.wav");
    EXPECT_NE(mixer_.Remove(a), nullptr);
    // No channel, one already removed and one never handed out must all behave alike. Remove gives
    // the stream back once and null from then on.
    for (const ChannelHandle handle : {NoChannel, a, ChannelHandle{999}}) {
        EXPECT_FALSE(mixer_.Exists(handle));
        EXPECT_EQ(mixer_.Remove(handle), nullptr);
    }
    ExpectSilence(Render(600), 0, 600);
}

TEST_F(MixerTest, CancelledTimelineStopsAtOnceAndSendsNothingMore) {
    const ChannelHandle a = Open("a.wav");
    const TimelineStep steps[] = {TimelineStep::Play(a, 5000)};
    const std::uint32_t cancelled = mixer_.StartTimeline(steps);
    (void)Render(1000);
    (void)Events();
    mixer_.CancelTimeline();
    // Zero from the very first frame: cancelling cuts the sound without a fade-out.
    ExpectSilence(Render(2000), 0, 2000);
    // The events of the first 1000 frames were drained before cancelling, so an empty queue means
    // that neither StepEnded nor Finished was sent for the cancelled timeline.
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(mixer_.Plays(cancelled));
    // The next window plays the channel from its start again.
    mixer_.StartTimeline(steps);
    ExpectWindow(Render(5000), 0, signalA_, 5000);
}

}  // namespace
}  // namespace tonarik::audio
