// A free trial on the page: switched, paused and looped by keyboard and
// mouse, answered as any trial, and nothing on the page but the sound
// telling A from B.

#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "app/comparison_panel.h"
#include "app/loop_strip.h"
#include "app/settings_page.h"
#include "app/trial_page.h"
#include "engine/trial_kinds.h"
#include "tests/app/window_fixture.h"

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;
using audio::FrameCount;
using audio::OutputRate;

class FreeComparisonWindowTest : public WindowTest {
  protected:
    // A free test of 1 s excerpts, begun from the check box by keyboard. Its
    // sound loops until the answer: it plays in real time, not into the
    // capture.
    Tf_MainForm& StartFreeTest(int playSeconds = 1) {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        MakeTinySet("Pop");
        WriteCatalogue("[SampleFolder]\nPop\n");
        Tf_MainForm& window = Start();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");
        page.sbar_CzasUtworu->setValue(playSeconds);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(WaitFor([&] { return page.cb_Swobodnie->isChecked(); }, 2));
        page.cb_Swobodnie->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return window;
    }

    audio::ComparisonState State() { return Trial().Comparison(); }

    // Types `key` on the page and lets the shortcut and the sound take it.
    void Press(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        // The condition never comes true, so this runs the event loop for the full 0.15 s.
        WaitFor([] { return false; }, 0.15);
    }
};

TEST_F(FreeComparisonWindowTest, TheSettingsSayReplaysDoNotApplyAndCountTrialsNotTime) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    SettingsPage& page = *Named<SettingsPage>(Start(), "ts_Start");
    const QString sequenceHelp = page.Label3->text();
    page.cb_Swobodnie->setChecked(true);
    EXPECT_FALSE(page.cb_Powtorki->isEnabled());
    EXPECT_NE(page.Label3->text(), sequenceHelp);
    EXPECT_TRUE(page.Label3->text().contains(QStringLiteral("Powtórki nie mają tu zastosowania")));
    EXPECT_EQ(page.lab_Czas->text(), QStringLiteral("50 prób"));
    page.cb_SzukajProgu->setChecked(true);
    EXPECT_TRUE(page.lab_Czas->text().startsWith(QStringLiteral("prób: zwykle ")))
        << page.lab_Czas->text().toStdString();
    page.cb_Swobodnie->setChecked(false);
    EXPECT_TRUE(page.cb_Powtorki->isEnabled());
    EXPECT_EQ(page.Label3->text(), sequenceHelp);
    EXPECT_TRUE(page.lab_Czas->text().startsWith(QStringLiteral("zwykle 00:")));
}

TEST_F(FreeComparisonWindowTest, KeysSwitchPauseAndLoopAndTheAnswerKeysAnswer) {
    Tf_MainForm& window = StartFreeTest(4);
    ASSERT_EQ(Named<QStackedWidget>(window, "nb_Zakladki")->currentWidget(),
              Named<TrialPage>(window, "ts_Test"));
    ComparisonPanel& panel = *Named<ComparisonPanel>(window, "Porownanie");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(Named<QGroupBox>(window, "GroupBox4")->isVisible());
    EXPECT_FALSE(Named<QGroupBox>(window, "GroupBox6")->isVisible());
    EXPECT_TRUE(panel.sb_Oryginal->isChecked()) << "the original first";

    const struct {
        Qt::Key key;
        audio::Source source;
        QToolButton* shown;
    } switches[] = {{Qt::Key_1, audio::Source::A, panel.sb_ZrodloA},
                    {Qt::Key_2, audio::Source::B, panel.sb_ZrodloB},
                    {Qt::Key_0, audio::Source::Original, panel.sb_Oryginal}};
    for (const auto& s : switches) {
        Press(s.key);
        EXPECT_EQ(State().source, s.source) << "key " << s.key;
        EXPECT_TRUE(s.shown->isChecked());
        for (QToolButton* other : {panel.sb_Oryginal, panel.sb_ZrodloA, panel.sb_ZrodloB}) {
            EXPECT_EQ(other->isChecked(), other == s.shown);
            // Marked as playing by a symbol too, not by colour alone.
            EXPECT_EQ(!other->icon().isNull(), other == s.shown);
        }
    }

    Press(Qt::Key_Space);
    EXPECT_TRUE(State().paused);
    EXPECT_TRUE(panel.lab_Pozycja->text().contains(QStringLiteral("wstrzymane")));
    // Paused at a known place: the arrows move it a quarter second at a time.
    const FrameCount at = State().position;
    Press(Qt::Key_Right);
    EXPECT_EQ(State().position, at + ComparisonPanel::ArrowStep);
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(State().position, at - ComparisonPanel::ArrowStep);

    // The loop from here to a second later (four steps on), then back to
    // the whole excerpt.
    const FrameCount from = State().position;
    Press(Qt::Key_BracketLeft);
    for (int step = 0; step < 4; ++step) {
        Press(Qt::Key_Right);
    }
    Press(Qt::Key_BracketRight);
    EXPECT_EQ(State().loopStart, from);
    EXPECT_EQ(State().loopEnd, from + OutputRate);
    Press(Qt::Key_Space);
    EXPECT_FALSE(State().paused);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(State().loopStart, 0);
    EXPECT_EQ(State().loopEnd, 4 * OutputRate);

    // The answer keys answer while it sounds, and the next trial is free too.
    const int kind = Trial().Sequence().TrialKind();
    Press(Qt::Key_Equal);
    ASSERT_TRUE(WaitFor([&] { return Trial().Answered() == 1; }, 2));
    const TrialRecord& trial = Trial().Record().trials[0];
    EXPECT_EQ(trial.correct, IsCorrect(kind, AnswerSame));
    ASSERT_TRUE(trial.listening.has_value());
    EXPECT_EQ(trial.listening->switches, 3);
    EXPECT_EQ(trial.listening->loop, std::nullopt) << "the whole excerpt at the answer";
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    EXPECT_TRUE(panel.sb_Oryginal->isChecked());
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_B}) {
        const int answered = Trial().Answered();
        Press(key);
        ASSERT_TRUE(WaitFor([&] { return Trial().Answered() == answered + 1; }, 2));
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    }
}

TEST_F(FreeComparisonWindowTest, ADragOnTheStripChoosesTheLoopAndAClickThePosition) {
    Tf_MainForm& window = StartFreeTest(4);
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    LoopStrip& strip = *Named<ComparisonPanel>(window, "Porownanie")->strip;
    const int width = strip.width();
    const int y = strip.height() / 2;
    // A quarter of the way to three quarters: 1 s to 3 s of 4 s.
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(1 + (width - 3) / 4, y));
    QTest::mouseMove(&strip, QPoint(1 + (width - 3) * 3 / 4, y));
    // The figures follow the drag before it ends.
    const QLabel& where = *Named<QLabel>(window, "lab_Pozycja");
    EXPECT_TRUE(where.text().contains(QStringLiteral("pętla 1,0–3,0 s")))
        << where.text().toStdString();
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(1 + (width - 3) * 3 / 4, y));
    const audio::ComparisonState looped = State();
    EXPECT_NEAR(static_cast<double>(looped.loopStart) / OutputRate, 1.0, 0.02);
    EXPECT_NEAR(static_cast<double>(looped.loopEnd) / OutputRate, 3.0, 0.02);

    Press(Qt::Key_Space);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(1 + (width - 3) / 2, y));
    EXPECT_NEAR(static_cast<double>(State().position) / OutputRate, 2.0, 0.02);
    // A click outside the loop goes there, the loop giving way.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(1 + (width - 3) * 7 / 8, y));
    EXPECT_NEAR(static_cast<double>(State().position) / OutputRate, 3.5, 0.02);
    EXPECT_EQ(State().loopStart, 0);
    EXPECT_NEAR(static_cast<double>(State().loopEnd) / OutputRate, 4.0, 0.02);
}

TEST_F(FreeComparisonWindowTest, NamesNeitherTheClassNorTheFilesOnThePage) {
    Tf_MainForm& window = StartFreeTest();
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    for (int trial = 0; trial < 10; ++trial) {
        for (const QLabel* label : Named<TrialPage>(window, "ts_Test")->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(Named<TrialPage>(window, "ts_Test"))) {
                continue;
            }
            for (const char* giveaway : {"kb/s", ".mp3", "FLAC", "wav", "032", "320"}) {
                EXPECT_FALSE(label->text().contains(QLatin1String(giveaway)))
                    << label->objectName().toStdString() << ": " << label->text().toStdString();
            }
        }
        EXPECT_EQ(Named<ComparisonPanel>(window, "Porownanie")->sb_ZrodloA->text(),
                  QStringLiteral("A"));
        EXPECT_EQ(Named<ComparisonPanel>(window, "Porownanie")->sb_ZrodloB->text(),
                  QStringLiteral("B"));
        EXPECT_EQ(Named<ComparisonPanel>(window, "Porownanie")->sb_ZrodloA->font(),
                  Named<ComparisonPanel>(window, "Porownanie")->sb_ZrodloB->font());
        AnswerRight();
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    }
}

}  // namespace
}  // namespace tonarik::app::testing
