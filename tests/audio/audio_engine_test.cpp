#include "audio/audio_engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "samples/utf8_path.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::audio {
namespace {

using namespace std::chrono_literals;

// The engine on SDL's capture-to-file output, running faster than real time:
// the capture holds exactly what a listener would have heard.
class AudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        capture_ = folder_.Path() / "capture.raw";
        tonarik::testing::CaptureSoundTo(capture_);
        tone_ = tonarik::testing::MakeSignal(3 * OutputRate, 2, OutputRate, 440.0, 1);
        tonarik::testing::WriteSound(folder_.Path() / "tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                     OutputRate, 2, tone_);
    }

    // The capture runs faster than real time, so windows are decoded whole
    // before they play.
    static AudioEngine::Options CaptureOptions() {
        AudioEngine::Options options;
        options.decodeWholeWindowsFirst = true;
        return options;
    }

    static void UseDriver(const char* driver) { SDL_setenv("SDL_AUDIODRIVER", driver, 1); }

    // Collects events until the timeline finishes or `limit` passes.
    std::vector<TimelineEvent> WaitForFinish(AudioEngine& engine,
                                             std::chrono::milliseconds limit = 20s) {
        std::vector<TimelineEvent> all;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const TimelineEvent& event : engine.TakeEvents()) {
                all.push_back(event);
                if (event.kind == TimelineEventKind::Finished) {
                    return all;
                }
            }
            std::this_thread::sleep_for(1ms);
        }
        ADD_FAILURE() << "the timeline did not finish";
        return all;
    }

    std::vector<float> Capture() const {
        std::ifstream in(capture_, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    tonarik::testing::TempFolder folder_;
    std::filesystem::path capture_;
    std::vector<float> tone_;
};

FrameCount FrameOf(const std::vector<TimelineEvent>& events, TimelineEventKind kind, int step) {
    for (const TimelineEvent& event : events) {
        if (event.kind == kind && event.step == step) {
            return event.outputFrame;
        }
    }
    ADD_FAILURE() << "no such event";
    return -1;
}

TEST_F(AudioEngineTest, PlaysOneSecondWindowsAndTheGapExactlyOnTheCapturedOutput) {
    AudioEngine engine(CaptureOptions());
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    EXPECT_EQ(engine.DriverName(), "disk");
    const ChannelHandle a = engine.OpenChannel(folder_.Path() / "tone.wav");
    const ChannelHandle b = engine.OpenChannel(folder_.Path() / "tone.wav");
    ASSERT_NE(a, NoChannel);
    ASSERT_NE(b, NoChannel);

    const TimelineStep steps[] = {TimelineStep::Play(a, OutputRate),
                                  TimelineStep::Silence(OutputRate),
                                  TimelineStep::Play(b, OutputRate)};
    engine.StartTimeline(steps);
    const auto events = WaitForFinish(engine);
    const FrameCount startA = FrameOf(events, TimelineEventKind::StepStarted, 0);
    const FrameCount endA = FrameOf(events, TimelineEventKind::StepEnded, 0);
    const FrameCount startB = FrameOf(events, TimelineEventKind::StepStarted, 2);
    const FrameCount endB = FrameOf(events, TimelineEventKind::StepEnded, 2);
    EXPECT_EQ(endA - startA, OutputRate);
    EXPECT_EQ(startB - endA, OutputRate);
    EXPECT_EQ(endB - startB, OutputRate);
    // Let a little more output reach the file, then stop it.
    while (engine.RenderedFrames() < endB + 4096) {
        std::this_thread::sleep_for(1ms);
    }
    engine.Close();

    const std::vector<float> heard = Capture();
    ASSERT_GE(heard.size(), static_cast<std::size_t>(endB + 2048) * 2);
    const FrameCount ramp = 128;
    for (const FrameCount start : {startA, startB}) {
        for (FrameCount i = ramp; i < OutputRate - ramp; ++i) {
            for (int c = 0; c < 2; ++c) {
                ASSERT_EQ(heard[static_cast<std::size_t>((start + i) * 2 + c)],
                          tone_[static_cast<std::size_t>(i * 2 + c)])
                    << "frame " << i << " of the window at " << start;
            }
        }
    }
    for (FrameCount i = endA; i < startB; ++i) {
        ASSERT_EQ(heard[static_cast<std::size_t>(i * 2)], 0.0f) << "gap frame " << i - endA;
    }
    for (FrameCount i = 0; i < startA; ++i) {
        ASSERT_EQ(heard[static_cast<std::size_t>(i * 2)], 0.0f) << "before the trial";
    }
}

// The runs of sound in a capture: [first frame, end frame) of each stretch
// between silences of more than `gap` frames.
std::vector<std::pair<FrameCount, FrameCount>> SoundRuns(const std::vector<float>& capture,
                                                         FrameCount gap = 256) {
    std::vector<std::pair<FrameCount, FrameCount>> runs;
    const auto frames = static_cast<FrameCount>(capture.size() / 2);
    FrameCount silent = gap;
    for (FrameCount i = 0; i < frames; ++i) {
        const bool quiet = capture[static_cast<std::size_t>(2 * i)] == 0.0f &&
                           capture[static_cast<std::size_t>(2 * i + 1)] == 0.0f;
        if (!quiet) {
            if (silent >= gap) {
                runs.emplace_back(i, i + 1);
            }
            runs.back().second = i + 1;
            silent = 0;
        } else {
            ++silent;
        }
    }
    return runs;
}

TEST_F(AudioEngineTest, PauseKeepsThePlaceAndRewindGoesBackToTheFirstFrame) {
    AudioEngine engine(CaptureOptions());
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    const ChannelHandle tone = engine.OpenChannel(folder_.Path() / "tone.wav");
    // Free play does not wait for decoding (timelines do); on this output,
    // far faster than real time, give the decoder its head start.
    std::this_thread::sleep_for(300ms);
    const auto playFor = [&](FrameCount frames) {
        const FrameCount until = engine.RenderedFrames() + frames;
        ASSERT_TRUE(engine.Play(tone));
        while (engine.RenderedFrames() < until) {
            std::this_thread::sleep_for(100us);
        }
        ASSERT_TRUE(engine.Pause(tone));
        const FrameCount quietUntil = engine.RenderedFrames() + 4096;
        while (engine.RenderedFrames() < quietUntil) {
            std::this_thread::sleep_for(100us);
        }
    };
    playFor(20000);
    playFor(20000);
    ASSERT_TRUE(engine.Rewind(tone));
    playFor(10000);
    engine.Close();

    const std::vector<float> heard = Capture();
    const auto runs = SoundRuns(heard);
    ASSERT_EQ(runs.size(), 3u);
    // Where in the file each run began: it must match the file from there
    // on, past the fade-in.
    const auto matchesFileAt = [&](std::pair<FrameCount, FrameCount> run, FrameCount fileFrame) {
        for (FrameCount i = 128; i < run.second - run.first - 128; ++i) {
            for (int c = 0; c < 2; ++c) {
                if (heard[static_cast<std::size_t>((run.first + i) * 2 + c)] !=
                    tone_[static_cast<std::size_t>((fileFrame + i) * 2 + c)]) {
                    return false;
                }
            }
        }
        return true;
    };
    const FrameCount firstLength = runs[0].second - runs[0].first;
    EXPECT_TRUE(matchesFileAt(runs[0], 0)) << "the first play starts at the beginning";
    EXPECT_TRUE(matchesFileAt(runs[1], firstLength)) << "playing on continues after the pause";
    EXPECT_TRUE(matchesFileAt(runs[2], 0)) << "after a rewind it starts at the beginning";
}

TEST_F(AudioEngineTest, RunsSilentlyOnTheDummyOutputWhenNoDeviceCanBeHad) {
    UseDriver("no-such-driver");
    AudioEngine engine(CaptureOptions());
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::SilentFallback);
    EXPECT_EQ(engine.DriverName(), "dummy");
    const ChannelHandle a = engine.OpenChannel(folder_.Path() / "tone.wav");
    const TimelineStep steps[] = {TimelineStep::Play(a, 2205), TimelineStep::Silence(2205)};
    const auto started = std::chrono::steady_clock::now();
    engine.StartTimeline(steps);
    const auto events = WaitForFinish(engine);
    // The silent output keeps real time: 100 ms of timeline take about that.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 90ms);
    EXPECT_EQ(FrameOf(events, TimelineEventKind::Finished, 1) -
                  FrameOf(events, TimelineEventKind::StepStarted, 0),
              4410);
}

TEST_F(AudioEngineTest, KeepsRealTimeOnAClockOfItsOwnWhenNoOutputAtAllOpens) {
    UseDriver("no-such-driver");
    AudioEngine::Options options = CaptureOptions();
    options.silentDriver = "no-such-driver";
    AudioEngine engine(options);
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::OwnClock);
    const ChannelHandle a = engine.OpenChannel(folder_.Path() / "tone.wav");
    ASSERT_NE(a, NoChannel);
    const TimelineStep steps[] = {TimelineStep::Play(a, 4410), TimelineStep::Silence(4410)};
    const auto started = std::chrono::steady_clock::now();
    engine.StartTimeline(steps);
    const auto events = WaitForFinish(engine);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 190ms);
    EXPECT_EQ(FrameOf(events, TimelineEventKind::Finished, 1) -
                  FrameOf(events, TimelineEventKind::StepStarted, 0),
              2 * 4410);
    engine.Close();
}

#ifndef _WIN32  // a full device to write to is POSIX's /dev/full
TEST_F(AudioEngineTest, FinishesTheTimelineSilentlyWhenTheDeviceGoesAway) {
    // Writing to a full device fails at once, which SDL reports as the
    // device being removed.
    tonarik::testing::CaptureSoundTo("/dev/full");
    AudioEngine engine(CaptureOptions());
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    const ChannelHandle a = engine.OpenChannel(folder_.Path() / "tone.wav");
    const TimelineStep steps[] = {TimelineStep::Play(a, 4410), TimelineStep::Silence(4410),
                                  TimelineStep::Play(a, 4410)};
    engine.StartTimeline(steps);
    const auto events = WaitForFinish(engine);
    EXPECT_EQ(FrameOf(events, TimelineEventKind::Finished, 2) -
                  FrameOf(events, TimelineEventKind::StepStarted, 0),
              3 * 4410);
    EXPECT_EQ(engine.DriverName(), "dummy");
}
#endif

TEST_F(AudioEngineTest, WakesTheControlThreadWhenEventsWait) {
    AudioEngine engine(CaptureOptions());
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    std::atomic<int> wakeUps{0};
    engine.SetWakeUp([&wakeUps] { ++wakeUps; });
    const TimelineStep steps[] = {TimelineStep::Silence(100)};
    engine.StartTimeline(steps);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (wakeUps == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_GT(wakeUps.load(), 0);
    EXPECT_FALSE(engine.TakeEvents().empty());
}

TEST_F(AudioEngineTest, GivesNoChannelForFilesThatDoNotPlayAndIgnoresItEverywhere) {
    AudioEngine engine(CaptureOptions());
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    folder_.WriteFile("text.flac", "not sound");
    EXPECT_EQ(engine.OpenChannel(folder_.Path() / "text.flac"), NoChannel);
    EXPECT_EQ(engine.OpenChannel(folder_.Path() / "missing.wav"), NoChannel);
    EXPECT_FALSE(engine.Play(NoChannel));
    EXPECT_FALSE(engine.IsPlaying(NoChannel));
    engine.Free(NoChannel);
    engine.Free(77);
}

TEST_F(AudioEngineTest, ChannelThatPlaysToItsEndFreesItself) {
    AudioEngine engine(CaptureOptions());
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    tonarik::testing::WriteSound(folder_.Path() / "blip.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                 OutputRate, 2, tonarik::testing::MakeSignal(2000, 2, OutputRate));
    const ChannelHandle blip = engine.OpenChannel(folder_.Path() / "blip.wav");
    ASSERT_TRUE(engine.Play(blip));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (engine.IsPlaying(blip) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(engine.IsPlaying(blip));
    EXPECT_FALSE(engine.Play(blip)) << "an ended channel is gone";
}

}  // namespace
}  // namespace tonarik::audio
