// The trial is the session's: it takes an answer or a replay only when the
// trial is ready for one, and times the answer on the audio clock.

#include <gtest/gtest.h>

#include <optional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "engine/trial_kinds.h"
#include "tests/session/session_fixture.h"
#include "tests/support/temp_folder.h"
#ifndef _WIN32
#include "tests/support/system_limits.h"
#endif

namespace tonarik::session::testing {
namespace {

TEST(TrialPhases, TakeAnAnswerOnlyOnceTheTrialHasPlayedAndAReplayOnlyBetweenSounds) {
    for (const bool replays : {true, false}) {
        tonarik::testing::TempFolder folder;
        MakeSamples(folder.Path());
        SessionOver over(folder.Path());
        TestSettings settings = SmallTest;
        settings.replays = replays;
        over.session.Begin(settings, "test", Started);
        const int right = [&] {
            static_cast<void>(over.session.DrawTrial());
            return CorrectAnswer(over.session.TrialKind());
        }();
        EXPECT_FALSE(over.session.Answer(right)) << "drawn, not played";
        EXPECT_FALSE(over.session.Replay(audio::Slot::A));

        over.session.PlayTrial();
        EXPECT_EQ(over.session.Phase(), TrialPhase::Playing);
        EXPECT_FALSE(over.session.Answer(right)) << "while it plays";
        EXPECT_FALSE(over.session.Replay(audio::Slot::B)) << "while it plays";

        ASSERT_TRUE(WaitForPhase(over.session, TrialPhase::AwaitingAnswer));
        EXPECT_EQ(over.session.Replay(audio::Slot::A), replays);
        if (replays) {
            EXPECT_EQ(over.session.Phase(), TrialPhase::Replaying);
            EXPECT_FALSE(over.session.Answer(right)) << "while the replay plays";
            EXPECT_FALSE(over.session.Replay(audio::Slot::B)) << "while the replay plays";
            ASSERT_TRUE(WaitForPhase(over.session, TrialPhase::AwaitingAnswer));
        }
        EXPECT_TRUE(over.session.Answer(right));
        EXPECT_EQ(over.session.Phase(), TrialPhase::Idle);
        EXPECT_FALSE(over.session.Answer(right)) << "one answer a trial";

        ASSERT_EQ(over.session.Record().trials.size(), 1u);
        EXPECT_TRUE(over.session.Record().trials[0].correct);
        EXPECT_EQ(over.session.Record().trials[0].replaysA, replays ? 1 : 0);
        EXPECT_EQ(over.session.Record().trials[0].replaysB, 0);
    }
}

// The window's thread may be busy when slot B ends (a repaint, another
// program hogging the machine): the queued news of it comes late, but the
// answer's time is counted from when the listener heard B end.
TEST(TrialPhases, TimeTheAnswerFromTheEndOfSlotBEvenWhenTheThreadHearsOfItLate) {
    tonarik::testing::TempFolder folder;
    MakeSamples(folder.Path());
    SessionOver over(folder.Path(), Output::RealTime);  // SmallTest: T = 1 s
    over.session.Begin(SmallTest, "test", Started);
    std::optional<qint64> slotBStart;
    QObject::connect(&over.session, &TestSession::SlotSoundChanged,
                     [&](audio::Slot slot, bool playing, qint64 outputFrame) {
                         if (slot == audio::Slot::B && playing) {
                             slotBStart = outputFrame;
                         }
                     });
    ASSERT_EQ(over.session.DrawTrial().result, TrialStart::Result::Playing);
    over.session.PlayTrial();
    ASSERT_TRUE(WaitForPhase(over.session, TrialPhase::Playing));
    while (!slotBStart) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Busy through B's second and 300 ms after it, on the clock of what was
    // heard (a loaded machine may bring the news of B's start late), taking
    // no events; then an answer as soon as they are taken.
    constexpr double Busy = 0.3;
    const auto busyUntil = *slotBStart + static_cast<qint64>((1.0 + Busy) * audio::OutputRate);
    while (over.engine.HeardFrames() < busyUntil) {
        QThread::msleep(2);
    }
    ASSERT_TRUE(WaitForPhase(over.session, TrialPhase::AwaitingAnswer));
    ASSERT_TRUE(over.session.Answer(AnswerSame));
    const double seconds = over.session.Record().trials[0].answerSeconds;
    // A timer started when the news arrived would say about 0, one started
    // at B's start 1.3. The time kept may be a little above the busy time
    // (the news of B's end still had to be taken), never below.
    EXPECT_GE(seconds, Busy - 0.01);
    EXPECT_LE(seconds, Busy + 0.2);
}

#ifndef _WIN32
// The capture "device" goes when its file can grow no more, as a device
// that is unplugged: the test plays on in silence, and from the next trial
// on it is marked, in memory and in the in-progress file, as played without
// sound, so it claims nothing.
TEST(TrialPhases, MarkATestWhoseDeviceWentAwayAsPlayedWithoutSound) {
    tonarik::testing::TempFolder folder;
    MakeSamples(folder.Path());
    {
        SessionOver over(folder.Path());
        over.session.Begin(SmallTest, "test", Started);
        AnswerRight(over.session, 2);
        ASSERT_TRUE(over.session.Record().output.has_value());
        {
            // The in-progress file stays far below this; the capture is past it.
            const tonarik::testing::FileSizeLimit limit(1 << 20);
            QElapsedTimer waited;
            waited.start();
            while (over.engine.OutputDevice() && waited.elapsed() < 10000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
        }
        ASSERT_FALSE(over.engine.OutputDevice().has_value()) << "the device never went";
        AnswerRight(over.session, 1);  // played through the silent output
        EXPECT_FALSE(over.session.Record().output.has_value());
        over.session.Suspend();
    }
    auto unheld = InProgressFile::TakeUnheld(InProgressFolder(folder.Path())).tests;
    ASSERT_EQ(unheld.size(), 1u);
    EXPECT_EQ(unheld[0].test.record.trials.size(), 3u);
    EXPECT_FALSE(unheld[0].test.record.output.has_value()) << "read back from the file";
    const KeepResult kept = KeepInterrupted(ResultsFolder(folder.Path()), std::move(unheld[0].file),
                                            std::move(unheld[0].test), Started.addSecs(60));
    ASSERT_TRUE(kept.path.has_value());
    EXPECT_EQ(kept.test.verdict.withheld, Withholding::NoSound);
}
#endif

}  // namespace
}  // namespace tonarik::session::testing
