// Sound never stops by a cut: however it stops (a stop asked of a trial or
// of a free comparison, another sound taking its place, a one-off sound
// stopped, the output closed), it fades out over 5 ms first, heard so on the
// captured output; and a one-off sound says where it began and ended.

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

#include "audio/audio_engine.h"
#include "audio/engine_events.h"
#include "audio/mixer.h"
#include "audio/one_off_player.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::audio {
namespace {

using namespace std::chrono_literals;

// Processes events until `done` holds or 20 s pass.
bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

struct Played {
    AudioEngine& engine;
    EngineEvents& events;
    ChannelHandle tone;
    ChannelHandle other;
    std::vector<float> toneFrames;
};

struct Stop {
    const char* how;
    // Starts the sound; then, once it sounds, stops it; returns when the
    // output may be closed.
    std::function<void(Played&)> run;
};

// Where the sound starts: the first frame the mixer rendered anything.
constexpr FrameCount Loud = 0;

TEST(SoundStops, EveryWayEndsInTheFadeNeverInACut) {
    const Stop stops[] = {
        {"a trial stopped (an answer, Back)",
         [](Played& p) {
             const TimelineStep step = TimelineStep::Play(p.tone, 2 * OutputRate);
             p.engine.StartTimeline({&step, 1});
             std::this_thread::sleep_for(150ms);
             p.engine.StopSound();
         }},
        {"a free comparison stopped (an answer)",
         [](Played& p) {
             p.engine.StartComparison({p.tone, p.tone, p.tone}, 2 * OutputRate);
             std::this_thread::sleep_for(150ms);
             p.engine.StopSound();
         }},
        {"a one-off sound stopped (a preview cancelled)",
         [](Played& p) {
             OneOffPlayer player(p.events);
             QSignalSpy ended(&player, &OneOffPlayer::Ended);
             ASSERT_TRUE(player.Play(p.toneFrames));
             std::this_thread::sleep_for(150ms);
             player.Stop();
             ASSERT_TRUE(WaitFor([&] { return ended.size() == 1; }));
         }},
        {"another ear's passage in its place",
         [](Played& p) {
             OneOffPlayer player(p.events);
             ASSERT_TRUE(player.Play(p.toneFrames));
             std::this_thread::sleep_for(150ms);
             ASSERT_TRUE(player.Play(std::vector<float>(p.toneFrames.size(), 0.0f)));
             std::this_thread::sleep_for(100ms);
         }},
        {"the output closed during sound (the window closed)",
         [](Played& p) {
             const TimelineStep step = TimelineStep::Play(p.tone, 2 * OutputRate);
             p.engine.StartTimeline({&step, 1});
             std::this_thread::sleep_for(150ms);
         }},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.how);
        tonarik::testing::TempFolder folder;
        const auto capture = folder.Path() / "capture.raw";
        tonarik::testing::CaptureSoundTo(capture);
        // A loud steady tone: a cut anywhere is a step of up to its peak.
        std::vector<float> tone(static_cast<std::size_t>(2 * OutputRate) * 2);
        for (std::size_t i = 0; i < tone.size(); ++i) {
            tone[i] = static_cast<float>(0.9 * std::sin(2 * std::numbers::pi * 441.0 *
                                                        static_cast<double>(i / 2) / OutputRate));
        }
        tonarik::testing::WriteSound(folder.Path() / "tone.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT,
                                     OutputRate, 2, tone);
        {
            AudioEngine engine;
            ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
            EngineEvents events(engine);
            Played played{engine, events, engine.OpenChannel(folder.Path() / "tone.wav"), NoChannel,
                          tone};
            stop.run(played);
            engine.Close();
        }
        const std::vector<float> heard = tonarik::testing::ReadCapture(capture, Loud);
        // The last stretch of sound: it falls to silence smoothly, never
        // from far up in one step.
        std::size_t last = heard.size();
        while (last > 0 && heard[last - 1] == 0.0f) {
            --last;
        }
        ASSERT_GT(last, static_cast<std::size_t>(Mixer::FadeFrames) * 2) << "it sounded";
        const auto frameOf = [&heard](std::size_t index) { return index / 2; };
        float peakBefore = 0.0f;
        for (std::size_t i = last - static_cast<std::size_t>(Mixer::FadeFrames) * 2 - 400;
             i < last - static_cast<std::size_t>(Mixer::FadeFrames) * 2; ++i) {
            peakBefore = std::max(peakBefore, std::abs(heard[i]));
        }
        EXPECT_GT(peakBefore, 0.5f) << "loud up to the fade";
        EXPECT_LT(std::abs(heard[last - 1]), 0.001f)
            << "its last sample, frame " << frameOf(last - 1) << ": a cut";
        float largestStep = 0.0f;
        for (std::size_t i = last - static_cast<std::size_t>(Mixer::FadeFrames) * 2 - 400;
             i + 2 < last; i += 2) {
            largestStep = std::max(largestStep, std::abs(heard[i + 2] - heard[i]));
        }
        // The tone's own step between frames is at most 2π·441/44100·0.9
        // (0.057), the fade's slope adds under 0.01; a cut steps up to 0.9.
        EXPECT_LT(largestStep, 0.07f) << "a step inside the fade";
    }
}

// Its signals name the frames it began and ended at: all of it, or up to
// the end of the fade when stopped.
TEST(OneOffPlayer, SaysWhereItsSoundBeganAndEnded) {
    tonarik::testing::TempFolder folder;
    tonarik::testing::CaptureSoundTo(folder.Path() / "capture.raw");
    AudioEngine engine;
    ASSERT_EQ(engine.Init(), AudioEngine::InitResult::Device);
    EngineEvents events(engine);
    OneOffPlayer player(events);
    QSignalSpy started(&player, &OneOffPlayer::Started);
    QSignalSpy ended(&player, &OneOffPlayer::Ended);
    const std::vector<float> second =
        tonarik::testing::MakeSignal(OutputRate, 2, OutputRate, 330.0);

    EXPECT_FALSE(player.Play({})) << "nothing to play";
    ASSERT_TRUE(player.Play(second));
    EXPECT_TRUE(player.Playing());
    ASSERT_TRUE(WaitFor([&] { return ended.size() == 1; }));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(ended[0][0].toLongLong() - started[0][0].toLongLong(), OutputRate) << "all of it";
    EXPECT_FALSE(player.Playing());

    // Long enough to be stopped however fast the file output runs.
    const std::vector<float> long_ =
        tonarik::testing::MakeSignal(60 * OutputRate, 2, OutputRate, 330.0);
    ASSERT_TRUE(player.Play(long_));
    ASSERT_TRUE(WaitFor([&] { return started.size() == 2; }));
    player.Stop();
    ASSERT_TRUE(WaitFor([&] { return ended.size() == 2; }));
    const qint64 played = ended[1][0].toLongLong() - started[1][0].toLongLong();
    EXPECT_GE(played, Mixer::FadeFrames) << "its fade is heard whole";
    EXPECT_LT(played, 60 * OutputRate) << "stopped before its end";
    EXPECT_FALSE(player.Playing());
    engine.Close();
}

}  // namespace
}  // namespace tonarik::audio
