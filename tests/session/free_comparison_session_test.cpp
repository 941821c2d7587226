// A test of free comparisons: each trial is answered while the original, A
// and B sound at the listener's will, and says how it was listened to.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include "engine/trial_kinds.h"
#include "tests/session/session_fixture.h"
#include "tests/support/temp_folder.h"

namespace tonarik::session::testing {
namespace {

using audio::Source;

// Lets the audio thread take the commands given and play a little.
void Listen(int milliseconds) {
    // The sleep blocks this thread alone, so its queued events are delivered only in the pass that
    // follows.
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    QCoreApplication::processEvents();
}

// Follows one trial from the draw to its record. SwitchTo must be refused on both sides of the
// comparison, before PlayTrial and after Answer, and work in between.
TEST(FreeComparisonSession, TakesTheAnswerWhileItSoundsAndKeepsHowTheTrialWasListenedTo) {
    tonarik::testing::TempFolder folder;
    MakeSamples(folder.Path());
    SessionOver over(folder.Path(), Output::RealTime);
    TestSettings settings = SmallFreeTest;
    settings.replays = true;  // does not apply: every source is heard at will
    over.session.Begin(settings, "test", Started);
    EXPECT_FALSE(over.session.Record().replays);
    EXPECT_EQ(over.session.Record().presentation, Presentation::Free);

    ASSERT_EQ(over.session.DrawTrial().result, TrialStart::Result::Playing);
    // The kind is settled by the draw, so the right answer can be worked out before anything
    // sounds.
    const int right = CorrectAnswer(over.session.TrialKind());
    EXPECT_FALSE(over.session.SwitchTo(Source::A)) << "not played yet";
    over.session.PlayTrial();
    ASSERT_TRUE(WaitForPhase(over.session, TrialPhase::Comparing));
    EXPECT_FALSE(over.session.Replay(audio::Slot::A));
    EXPECT_EQ(over.session.Comparison().source, Source::Original);

    // Two switches (the second A is none), a narrowed loop, a pause.
    EXPECT_TRUE(over.session.SwitchTo(Source::A));
    Listen(50);
    EXPECT_TRUE(over.session.SwitchTo(Source::A));
    EXPECT_TRUE(over.session.SwitchTo(Source::B));
    // The loop is set in frames, a quarter to three quarters of a second, and is expected in the
    // record in seconds, as 0.25 and 0.75.
    EXPECT_TRUE(over.session.SetLoop(audio::OutputRate / 4, audio::OutputRate * 3 / 4));
    Listen(300);
    EXPECT_TRUE(over.session.TogglePause());
    // This pause is what separates the two times checked at the end: the answer's time must exceed
    // the time listened by more than 0.2 s, which leaves 0.1 s of slack.
    Listen(300);
    const audio::ComparisonState paused = over.session.Comparison();
    EXPECT_TRUE(paused.paused);
    EXPECT_EQ(paused.source, Source::B);
    // The loop's start belongs to it and its end does not, hence the two different comparisons.
    EXPECT_GE(paused.position, audio::OutputRate / 4);
    EXPECT_LT(paused.position, audio::OutputRate * 3 / 4);

    ASSERT_TRUE(over.session.Answer(right).has_value());
    EXPECT_EQ(over.session.Phase(), TrialPhase::Idle);
    EXPECT_FALSE(over.session.SwitchTo(Source::A)) << "answered";
    const TrialRecord& trial = over.session.Record().trials.at(0);
    EXPECT_TRUE(trial.correct);
    ASSERT_TRUE(trial.listening.has_value());
    EXPECT_EQ(trial.listening->switches, 2);
    EXPECT_EQ(trial.listening->loop, (std::pair{0.25, 0.75}));
    // Sound heard: the pause is left out of it, not out of the answer's time,
    // which counts from the trial's start.
    EXPECT_GT(trial.listening->seconds, 0.25);
    EXPECT_GT(trial.answerSeconds, trial.listening->seconds + 0.2);
    EXPECT_LT(trial.answerSeconds, 5.0);
}

// The sound heard and the answer's time count the same frames: what was
// heard, never the mixer's lead into the device's buffer.
TEST(FreeComparisonSession, NeverListensLongerThanItTookToAnswer) {
    tonarik::testing::TempFolder folder;
    MakeSamples(folder.Path());
    SessionOver over(folder.Path());
    over.session.Begin(SmallFreeTest, "test", Started);
    for (int trial = 0; trial < 6; ++trial) {
        SCOPED_TRACE(trial);
        ASSERT_TRUE(PlayToTheAnswer(over.session));
        Listen(20 * trial);
        ASSERT_TRUE(over.session.Answer(CorrectAnswer(over.session.TrialKind())).has_value());
        const TrialRecord& answered = over.session.Record().trials.back();
        ASSERT_TRUE(answered.listening.has_value());
        EXPECT_LE(answered.listening->seconds, answered.answerSeconds);
        // Nothing paused: all of it was heard.
        EXPECT_NEAR(answered.listening->seconds, answered.answerSeconds, 0.002);
    }
}

// Takes a test through its whole life: begun, left after four answers, taken from its file,
// resumed, finished, kept and listed again. Both the fixed test and the search must stay free
// comparisons throughout.
TEST(FreeComparisonSession, IsTakenUpAgainAsAFreeTestAndKeptAsOne) {
    tonarik::testing::TempFolder folder;
    MakeSamples(folder.Path());
    // Both passes share one folder, so the second also shows that the first left no test waiting:
    // exactly one is expected each time.
    for (const bool search : {false, true}) {
        TestSettings settings = search ? SmallSearch : SmallFreeTest;
        settings.freeSwitching = true;
        {
            // The inner scope ends the first session before its file is looked for, as when the
            // program is started anew.
            SessionOver over(folder.Path(), Output::RealTime);
            over.session.Begin(settings, "test", Started);
            AnswerRight(over.session, 4);
            over.session.Suspend();
        }
        auto unheld = InProgressFile::TakeUnheld(InProgressFolder(folder.Path())).tests;
        ASSERT_EQ(unheld.size(), 1u);
        ASSERT_EQ(unheld[0].test.record.trials.size(), 4u) << "every free trial read back";
        // The seconds vary from run to run, so the value read is compared with itself; what is
        // checked is that there were no switches and no loop.
        EXPECT_EQ(unheld[0].test.record.trials[3].listening,
                  (FreeListening{0, unheld[0].test.record.trials[3].listening->seconds, {}}));
        SessionOver over(folder.Path(), Output::RealTime);
        // The file and the test are moved into the session, so unheld[0] must not be read after
        // this.
        over.session.Resume(std::move(unheld[0].file), std::move(unheld[0].test), Started);
        EXPECT_TRUE(SettingsOf(over.session.Record()).freeSwitching);
        EXPECT_EQ(SettingsOf(over.session.Record()).thresholdSearch, search);
        // Asking Complete instead of counting lets the same loop finish a fixed test and a search.
        while (!over.session.Complete()) {
            ASSERT_TRUE(PlayToTheAnswer(over.session)) << "a free trial again";
            ASSERT_TRUE(over.session.Answer(CorrectAnswer(over.session.TrialKind())));
        }
        const KeepResult kept = over.session.Keep(Started.addSecs(600));
        ASSERT_TRUE(kept.path.has_value());
        const std::vector<StoredTest> listed = ListKeptTests(ResultsFolder(folder.Path()));
        // On the second pass the fixed test kept by the first is listed too, so the number of
        // trials alone might pick the wrong one.
        const auto found = std::ranges::find_if(listed, [&](const StoredTest& stored) {
            return stored.test.record.trials.size() == kept.test.record.trials.size() &&
                   IsSearch(stored.test.record) == search;
        });
        ASSERT_NE(found, listed.end());
        EXPECT_EQ(found->test.record.presentation, Presentation::Free);
        EXPECT_EQ(found->test.record.trials, kept.test.record.trials);
        EXPECT_EQ(found->test.verdict.heardUpTo, kept.test.verdict.heardUpTo);
    }
}

}  // namespace
}  // namespace tonarik::session::testing
