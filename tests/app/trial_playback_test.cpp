/*
 * Drives the main window through playing, replaying, stalling and closing, and checks what the
 * listener may do in each situation. The tests write a tiny set and its catalogue first, then
 * start the window and press START, and wait for a situation before acting on it. Trials run from
 * TrialPlaying to AwaitingAnswer; a replay passes through ReplayPlaying and returns to the
 * situation it was asked in. Message boxes are recorded in boxes_, which also holds the answers,
 * so an answer has to be set before the click that raises its question.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "app/clickable_image.h"
#include "app/settings_page.h"
#include "app/trial_page.h"
#include "tests/app/window_fixture.h"
#include "tests/support/sound_fixtures.h"

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;

// Sets the test up through the page's own controls, as a listener would, so the values pass
// through the same path as in use.
class TrialPlaybackTest : public WindowTest {
  protected:
    // Starts a test of N = 3 and T = 1 over what the catalogue lists.
    Tf_MainForm& StartTest(bool replays) {
        Tf_MainForm& window = Start();
        Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
        Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
        Named<QCheckBox>(window, "cb_Powtorki")->setChecked(replays);
        // The controls are set before this click, which begins the test with them. It returns
        // while the first trial is still playing, so callers wait before they answer.
        Click("sb_START");
        return window;
    }
};

TEST_F(TrialPlaybackTest, StallsWithItsMessageWhenNoSetServesTheClass) {
    // The set lacks its 096 file and is the only one listed, so the classes below it can be played
    // and that class cannot: 2 classes × 3 trials leave six answers before the stall.
    MakeTinySet("Pop", {"096.mp3"});
    WriteCatalogue("[SampleFolder]\nPop\n");
    StartTest(true);
    for (int trial = 0; trial < 6; ++trial) {  // classes 032 and 064
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
        AnswerRight();
    }
    // Checked without waiting: the sixth answer itself brings the stall, as there is no next trial
    // to play.
    ASSERT_EQ(Window().CurrentSituation(), Situation::Stalled);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].icon, MessageBoxes::Icon::Error);
    EXPECT_EQ(boxes_.boxes[0].caption, QStringLiteral("BŁAD !!!"));
    EXPECT_EQ(boxes_.boxes[0].text,
              QStringLiteral("Pliki niezbędne do przeprowadzenia testu na tym poziomie nie "
                             "istnieją, test został przerwany !!!"));
    EXPECT_FALSE(Button("sb_A")->isEnabled());
    EXPECT_TRUE(Button("sb_Back")->isEnabled());
    EXPECT_TRUE(Button("SpeedButton2")->isEnabled());

    // The last trial's pair stays open: it can still be replayed.
    QTest::mouseClick(Named<ClickableImage>(Window(), "Image1"), Qt::LeftButton);
    EXPECT_EQ(Window().CurrentSituation(), Situation::ReplayPlaying);
    // The replay has to end in Stalled and not in AwaitingAnswer, since the pair still open was
    // already answered and must not take a second answer.
    ASSERT_TRUE(WaitForSituation(Situation::Stalled));
    EXPECT_FALSE(Button("sb_A")->isEnabled());

    boxes_.answers = {0};  // "Przerwij": the six answers stay to be continued
    Click("sb_Back");
    EXPECT_EQ(Window().CurrentSituation(), Situation::Settings);
    // Looks at the last box, as the first is still the message of the stall.
    EXPECT_EQ(boxes_.boxes.back().caption, QStringLiteral("Przerwać test?"));
}

TEST_F(TrialPlaybackTest, OffersNoReplayWhenTheOptionIsOff) {
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    StartTest(false);
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    ClickableImage* idleA = Named<ClickableImage>(Window(), "Image1");
    EXPECT_EQ(idleA->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(idleA->toolTip().isEmpty());
    // A replay starts within the click, as the tests with replays on show, so looking at the
    // situation straight away is enough to prove that none began.
    QTest::mouseClick(idleA, Qt::LeftButton);
    EXPECT_EQ(Window().CurrentSituation(), Situation::AwaitingAnswer);
    // Nor do the replay keys, and the page offers none.
    EXPECT_FALSE(Named<QLabel>(Window(), "lab_Powtorki")->isVisible());
    QTest::keyClick(Named<TrialPage>(Window(), "ts_Test"), Qt::Key_1);
    EXPECT_EQ(Window().CurrentSituation(), Situation::AwaitingAnswer);
}

TEST_F(TrialPlaybackTest, ReplaysASlotWhenAskedButNotWhileATrialPlays) {
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    std::vector<std::tuple<audio::Slot, bool, qint64>> changes;
    StartTest(true);
    // Connected after START, when there is a session to connect to, and still before its first
    // sound: the count of four below holds both slots of the first trial, each going on and off.
    QObject::connect(
        &Trial(), &session::TestSession::SlotSoundChanged,
        [&](audio::Slot slot, bool on, qint64 at) { changes.emplace_back(slot, on, at); });
    // A click while the trial plays is ignored.
    ASSERT_EQ(Window().CurrentSituation(), Situation::TrialPlaying);
    QTest::mouseClick(Named<ClickableImage>(Window(), "Image3"), Qt::LeftButton);
    ASSERT_EQ(Window().CurrentSituation(), Situation::TrialPlaying);
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    EXPECT_EQ(changes.size(), 4u);

    ClickableImage* idleB = Named<ClickableImage>(Window(), "Image3");
    EXPECT_EQ(idleB->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(idleB->toolTip(), QStringLiteral("Kliknij, aby odegrać dźwięk ponownie"));
    QTest::mouseClick(idleB, Qt::LeftButton);
    EXPECT_EQ(Window().CurrentSituation(), Situation::ReplayPlaying);
    EXPECT_FALSE(Button("sb_B")->isEnabled()) << "no answer while sound plays";
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    EXPECT_TRUE(Button("sb_B")->isEnabled());
    // The replay adds one on and one off to the four, so entries 4 and 5 are its own. They lie
    // 44100 apart, which is T = 1 second at 44100 samples a second.
    ASSERT_EQ(changes.size(), 6u);
    EXPECT_EQ(std::get<0>(changes[4]), audio::Slot::B);
    EXPECT_EQ(std::get<2>(changes[5]) - std::get<2>(changes[4]), 44100);
    EXPECT_TRUE(Named<ClickableImage>(Window(), "Image3")->isVisible());
    EXPECT_FALSE(Named<QLabel>(Window(), "Image4")->isVisible());
}

TEST_F(TrialPlaybackTest, ReplaysEachSlotByItsKeyAndSaysWhichOnThePage) {
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    Tf_MainForm& window = StartTest(true);
    window.activateWindow();
    // Keys go to the focus widget, and without an active window there is none: focusWidget() would
    // give null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(Named<QLabel>(window, "lab_Powtorki")->isVisible());
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    // Slot A once and slot B twice, so swapped or merged counters would show in the record: 1 and
    // 2 are expected.
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_2}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(window.CurrentSituation(), Situation::ReplayPlaying) << "key " << key;
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    }
    AnswerRight();
    ASSERT_TRUE(WaitFor([&] { return Trial().Answered() == 1; }, 2));
    const TrialRecord& trial = Trial().Record().trials[0];
    EXPECT_EQ(trial.replaysA, 1);
    EXPECT_EQ(trial.replaysB, 2);
}

TEST_F(TrialPlaybackTest, ClosingWhileSoundPlaysStopsItAndEndsCleanly) {
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    // Has to come before Start, so that the sound output is opened with this driver. The 20
    // seconds set below then leave ample time to close in the middle of a sound.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // real time: the trial is still playing
    Tf_MainForm& window = Start();
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(20);
    Click("sb_START");
    ASSERT_TRUE(WaitFor([&] { return Named<QLabel>(window, "Image2")->isVisible(); }, 5));
    EXPECT_TRUE(window.close());
    EXPECT_EQ(tonarik::testing::CurrentAudioDriver(), "") << "the output is closed";
    WaitFor([] { return false; }, 0.2);  // late events find nothing to do
    // Destroys the program inside the test, after the late events have run, so that a fault in
    // taking it down would show here.
    program_.reset();
}

}  // namespace
}  // namespace tonarik::app::testing
