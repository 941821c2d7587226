/*
 * Checks the audio engine from the outside, by its events and by the sound that reaches SDL's file
 * output. A typical test picks an output through the environment, calls Init(), starts a timeline
 * of steps and collects events until Finished. Event positions are counted in output frames, so
 * durations are compared exactly, and the same numbers index the captured samples. Other tests
 * take the output away by degrees, from device to silent driver to the engine's own clock, and
 * still expect exact lengths.
 */
#include "audio/audio_engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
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
        // SDL reads the driver choice when audio is initialised, so the capture must be set up
        // before a test calls Init(). Doing it for each test also replaces a driver name that an
        // earlier test left in the environment.
        tonarik::testing::CaptureSoundTo(capture_);
        tone_ = tonarik::testing::MakeSignal(3 * OutputRate, 2, OutputRate, 440.0, 1);
        tonarik::testing::WriteSound(folder_.Path() / "tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                     OutputRate, 2, tone_);
    }

    // The final 1 overwrites a value already set; without it the choice made in SetUp would stay.
    // The change takes effect at the next Init().
    static void UseDriver(const char* driver) { SDL_setenv("SDL_AUDIODRIVER", driver, 1); }

    // Collects events until the timeline finishes or `limit` passes.
    std::vector<TimelineEvent> WaitForFinish(AudioEngine& engine,
                                             std::chrono::milliseconds limit = 20s) {
        // Events come in batches and are gathered across calls. The list ends with Finished, and
        // anything behind it in the same batch is dropped; on a timeout the caller gets what came
        // so far, with a failure recorded.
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

    tonarik::testing::TempFolder folder_;
    std::filesystem::path capture_;
    std::vector<float> tone_;
};

// Gives the output frame of the first event with this kind and step. A missing event records a
// failure and yields -1, and the caller carries on, because ADD_FAILURE does not stop a test.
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
    AudioEngine engine;
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    EXPECT_EQ(tonarik::testing::CurrentAudioDriver(), "disk");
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

    const std::vector<float> heard = tonarik::testing::ReadCapture(capture_, startA);
    // The wait above asked for 4096 frames past endB, and half of that margin is demanded here.
    // The loops below index up to endB and need this length.
    ASSERT_GE(heard.size(), static_cast<std::size_t>(endB + 2048) * 2);
    const FrameCount ramp = 128;
    // Both windows are compared with the start of `tone_`, because each channel plays the file
    // from its own beginning. The 128 frames at each end are left out, as the fades change them.
    for (const FrameCount start : {startA, startB}) {
        for (FrameCount i = ramp; i < OutputRate - ramp; ++i) {
            for (int c = 0; c < 2; ++c) {
                ASSERT_EQ(heard[static_cast<std::size_t>((start + i) * 2 + c)],
                          tone_[static_cast<std::size_t>(i * 2 + c)])
                    << "frame " << i << " of the window at " << start;
            }
        }
    }
    // The range is half-open: frame endA is already silent, and startB no longer belongs to the
    // gap.
    for (FrameCount i = endA; i < startB; ++i) {
        ASSERT_EQ(heard[static_cast<std::size_t>(i * 2)], 0.0f) << "gap frame " << i - endA;
    }
    for (FrameCount i = 0; i < startA; ++i) {
        ASSERT_EQ(heard[static_cast<std::size_t>(i * 2)], 0.0f) << "before the trial";
    }
}

// The output asked for by name is the one opened and named in the kept
// test; one that is not there leaves the default, and says so.
TEST_F(AudioEngineTest, OpensTheOutputAskedForByNameOrTheDefaultWhenItIsMissing) {
    AudioEngine engine;
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    const std::vector<std::string> devices = engine.OutputDevices();
    ASSERT_FALSE(devices.empty()) << "the file output offers its one device by name";
    EXPECT_FALSE(engine.ChosenDeviceMissing());

    struct Case {
        std::optional<std::string> asked;
        bool missing;
        std::string named;  // what the engine says it plays through
    };
    // Each round calls Init() on the same engine without closing it first, so switching outputs is
    // tested too. Only a device found by name is added after the driver's name. A missing one and
    // none asked for both give plain "disk", and ChosenDeviceMissing() tells those two apart.
    for (const Case& c :
         {Case{devices.front(), false, "disk: " + devices.front()},
          Case{"USB Audio DAC (gone)", true, "disk"}, Case{std::nullopt, false, "disk"}}) {
        SCOPED_TRACE(c.asked.value_or("(default)"));
        ASSERT_EQ(engine.Init(c.asked), AudioEngine::InitResult::Device);
        EXPECT_EQ(engine.ChosenDeviceMissing(), c.missing);
        EXPECT_EQ(engine.OutputDevice(), c.named);
        // It plays there: a window's events come on the output's clock.
        const ChannelHandle a = engine.OpenChannel(folder_.Path() / "tone.wav");
        const TimelineStep steps[] = {TimelineStep::Play(a, 4410)};
        engine.StartTimeline(steps);
        const auto events = WaitForFinish(engine);
        EXPECT_EQ(FrameOf(events, TimelineEventKind::Finished, 0) -
                      FrameOf(events, TimelineEventKind::StepStarted, 0),
                  4410);
    }

    // Playing into silence, there is no device to choose.
    UseDriver("no-such-driver");
    // The name asked for was accepted above, so the silent result comes from the driver alone.
    ASSERT_EQ(engine.Init(devices.front()), AudioEngine::InitResult::SilentFallback);
    EXPECT_TRUE(engine.OutputDevices().empty());
}

TEST_F(AudioEngineTest, RunsSilentlyOnTheDummyOutputWhenNoDeviceCanBeHad) {
    UseDriver("no-such-driver");
    AudioEngine engine;
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::SilentFallback);
    EXPECT_EQ(tonarik::testing::CurrentAudioDriver(), "dummy");
    const ChannelHandle a = engine.OpenChannel(folder_.Path() / "tone.wav");
    const TimelineStep steps[] = {TimelineStep::Play(a, 2205), TimelineStep::Silence(2205)};
    const auto started = std::chrono::steady_clock::now();
    engine.StartTimeline(steps);
    const auto events = WaitForFinish(engine);
    // The silent output keeps real time: 100 ms of timeline take about that
    // (SDL's dummy output takes its first buffer before it first waits, and
    // its waits round down to the millisecond), not the moment it would take
    // running flat out.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 80ms);
    EXPECT_EQ(FrameOf(events, TimelineEventKind::Finished, 1) -
                  FrameOf(events, TimelineEventKind::StepStarted, 0),
              4410);
}

TEST_F(AudioEngineTest, KeepsRealTimeOnAClockOfItsOwnWhenNoOutputAtAllOpens) {
    UseDriver("no-such-driver");
    AudioEngine::Options options;
    // Both ways to an output are shut: the environment names no usable driver, and neither does
    // this option for the silent one. With only the first of these, Init() reports SilentFallback,
    // as in the test before.
    options.silentDriver = "no-such-driver";
    AudioEngine engine(options);
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::OwnClock);
    const ChannelHandle a = engine.OpenChannel(folder_.Path() / "tone.wav");
    ASSERT_NE(a, NoChannel);
    const TimelineStep steps[] = {TimelineStep::Play(a, 4410), TimelineStep::Silence(4410)};
    const auto started = std::chrono::steady_clock::now();
    engine.StartTimeline(steps);
    const auto events = WaitForFinish(engine);
    // 4410 + 4410 frames last 200 ms, so the bound leaves 10 ms of slack.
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
    AudioEngine engine;
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    const ChannelHandle a = engine.OpenChannel(folder_.Path() / "tone.wav");
    const TimelineStep steps[] = {TimelineStep::Play(a, 4410), TimelineStep::Silence(4410),
                                  TimelineStep::Play(a, 4410)};
    engine.StartTimeline(steps);
    const auto events = WaitForFinish(engine);
    // The three steps add up to 13230 frames with no gap or repeat in the count, though the device
    // fails along the way. Init() still reported Device, since the failure shows only when sound
    // is written.
    EXPECT_EQ(FrameOf(events, TimelineEventKind::Finished, 2) -
                  FrameOf(events, TimelineEventKind::StepStarted, 0),
              3 * 4410);
    EXPECT_EQ(tonarik::testing::CurrentAudioDriver(), "dummy");
}
#endif

TEST_F(AudioEngineTest, WakesTheControlThreadWhenEventsWait) {
    AudioEngine engine;
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    std::atomic<int> wakeUps{0};
    engine.SetWakeUp([&wakeUps] { ++wakeUps; });
    const TimelineStep steps[] = {TimelineStep::Silence(100)};
    engine.StartTimeline(steps);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // TakeEvents() is not called while waiting, so the wake-up has to come without the test asking
    // for events, and they must still be there afterwards.
    while (wakeUps == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_GT(wakeUps.load(), 0);
    EXPECT_FALSE(engine.TakeEvents().empty());
}

TEST_F(AudioEngineTest, GivesNoChannelForFilesThatDoNotPlayAndIgnoresItEverywhere) {
    AudioEngine engine;
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    folder_.WriteFile("text.flac", "not sound");
    EXPECT_EQ(engine.OpenChannel(folder_.Path() / "text.flac"), NoChannel);
    EXPECT_EQ(engine.OpenChannel(folder_.Path() / "missing.wav"), NoChannel);
    // Nothing is compared here: passing means that both calls return without a crash. 77 is a
    // handle that no OpenChannel call in this test gave out.
    engine.Free(NoChannel);
    engine.Free(77);
}

}  // namespace
}  // namespace tonarik::audio
