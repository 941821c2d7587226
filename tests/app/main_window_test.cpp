/*
 * Drives the program's main window as a listener would, by keys, clicks and bars, and reads back
 * what its pages, buttons, message boxes and saved settings say. A typical test writes a small set
 * and the catalogue that lists it, starts the window, finds widgets by object name and compares
 * their texts and states. Tests that go through trials wait for Situation::AwaitingAnswer before
 * they answer or go back, since those buttons are disabled while sound plays. A second Start()
 * within a test stands for the next run of the program, and shows what was remembered. One suite,
 * KeepUnitsWhole, needs no window and lays text out directly.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>

#include "app/clickable_image.h"
#include "app/settings_page.h"
#include "app/trial_page.h"
#include "engine/trial_kinds.h"
#include "results/kept_test.h"
#include "samples/utf8_path.h"
#include "tests/app/window_fixture.h"
#include "tests/support/kept_fixtures.h"
#include "ui/widget_helpers.h"

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;

// Adds to the window fixture a start with one set ready and a way to ask which page is showing.
// Tests that need other sets write their own catalogue and call Start() themselves.
class MainWindowTest : public WindowTest {
  protected:
    // The set's files and the catalogue naming it are written before Start(), so the window finds
    // a set to offer from its first moment.
    Tf_MainForm& StartWithASet() {
        MakeTinySet("Pop");
        WriteCatalogue("[SampleFolder]\nPop\n");
        return Start();
    }
    // Pages are told apart by the object name of the stack's current widget: "ts_Start" for the
    // settings, "ts_Test" for a trial.
    QString CurrentPage() {
        return Named<QStackedWidget>(Window(), "nb_Zakladki")->currentWidget()->objectName();
    }
};

// The estimate is trials per class, times ten classes, times the length of one trial, and it must
// follow either bar at once. Bars are moved here by slider actions rather than setValue, so the
// step size and both ends of the range are tested as well.
TEST_F(MainWindowTest, EstimateAndNumbersFollowBothBarsAtEveryStep) {
    Tf_MainForm& window = StartWithASet();
    SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");
    page.sbar_IleProbek->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(page.lab_IleProbek->text(), QStringLiteral("6"));
    // 6 trials for each of ten classes make 60, and 60 trials of 15 s are 900 s, or 15 minutes. At
    // the shortest play time the same 60 take 420 s, 7 s each.
    EXPECT_EQ(page.lab_Czas->text(), QStringLiteral("00:15:00"));
    page.sbar_CzasUtworu->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(page.lab_CzasUtworu->text(), QStringLiteral("1"));
    EXPECT_EQ(page.lab_Czas->text(), QStringLiteral("00:07:00"));
    page.sbar_IleProbek->triggerAction(QAbstractSlider::SliderToMaximum);
    page.sbar_CzasUtworu->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(page.lab_IleProbek->text(), QStringLiteral("100"));
    // Both bars at their maximum: 100 trials by ten classes are 1000, at 45 s each 45000 s, which
    // is 12 h 30 min.
    EXPECT_EQ(page.lab_Czas->text(), QStringLiteral("12:30:00"));
}

// Return pressed on a bar must do all that START does: change the page, leave the settings
// situation and set up the banner and the progress bar for the first trial.
TEST_F(MainWindowTest, EnterOnABarStartsTheTestLikeStart) {
    Tf_MainForm& window = StartWithASet();
    window.activateWindow();
    ASSERT_TRUE(Named<QScrollBar>(window, "sbar_IleProbek")->hasFocus());
    QTest::keyClick(Named<QScrollBar>(window, "sbar_IleProbek"), Qt::Key_Return);
    EXPECT_EQ(CurrentPage(), QStringLiteral("ts_Test"));
    EXPECT_NE(window.CurrentSituation(), Situation::Settings);
    // The default of 5 trials for each of ten classes gives 50 steps. The first counts as soon as
    // it begins, so the banner shows 1/50 = 2,00% and the progress bar stands at 1, not 0.
    EXPECT_EQ(Named<QLabel>(window, "p_BanerTop")->text(), QStringLiteral("  Krok 1/50  (2,00%)"));
    EXPECT_EQ(Named<QProgressBar>(window, "pbar_Postep")->maximum(), 50);
    EXPECT_EQ(Named<QProgressBar>(window, "pbar_Postep")->value(), 1);
}

// Measures where text really falls, from font metrics and a layout of its own, because a label's
// rectangle alone doesn't tell where its letters start or its lines break.
TEST_F(MainWindowTest, SettingsTextsSitClearOfFramesAndEdgesAndKeepTheirUnitsWhole) {
#ifdef _WIN32
    GTEST_SKIP() << "Qt's offscreen platform on Windows lays text out with FreeType, without "
                    "the font matching and stretching Windows gives the program";
#endif
    Tf_MainForm& window = StartWithASet();
    SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");

    // The estimate's digits lie inside the frame of their group, under its
    // top line (where the group's contents begin).
    const QRect frame = page.GroupBox3->contentsRect();
    // The frame is in the group box's own coordinates and the label's geometry in its parent's, so
    // the comparison holds as long as the label is a direct child of the group.
    const QFontMetrics metrics(page.lab_Czas->font());
    const QRect digits = metrics.tightBoundingRect(page.lab_Czas->text());
    const QRect estimate = page.lab_Czas->geometry();
    // The top pixel of the digits in a vertically centred label: half the spare height gives the
    // top of the line, the ascent leads down to the baseline, and digits.top(), negative above the
    // baseline, leads back up. With a label at 20, 30 high, a font 16 high with ascent 12 and
    // digits at -9, that is 20 + 7 + 12 - 9 = 30.
    const int digitsTop = estimate.top() + (estimate.height() - metrics.height()) / 2 +
                          metrics.ascent() + digits.top();
    EXPECT_GT(digitsTop, frame.top()) << "digits start at " << digitsTop;
    EXPECT_LT(digitsTop + digits.height(), frame.bottom());

    // The blue band's text keeps off its left edge.
    EXPECT_GE(page.Label4->contentsRect().left(), 3);

    // No line of the trials text ends inside "kb/s".
    for (QLabel* label : {page.Label1, page.Label4}) {
        // Repeats the label's word wrap at the label's own contents width, to learn where each
        // line ends; QLabel has no call that tells.
        QTextLayout layout(label->text(), label->font());
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrap);
        layout.beginLayout();
        const QString text = label->text();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A line holds no final stretch of text until its width is set, so this must come
            // before textStart() and textLength() are read.
            line.setLineWidth(label->contentsRect().width());
            const QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
            // The glue character U+2060 is no white space, so trimmed() leaves it at the end of a
            // line. Both endings are therefore looked for, with the glue and without.
            EXPECT_FALSE(shown.endsWith(QStringLiteral("kb/")) ||
                         shown.endsWith(QStringLiteral("kb/\u2060")))
                << label->objectName().toStdString() << ": " << shown.toStdString();
        }
        layout.endLayout();
    }
}

// Laid out at every width from very narrow to wide, no line ends inside a
// number with its unit, or between the ends of a range; the text reads as
// written. The same texts unglued do break there, so the widths matter.
TEST(KeepUnitsWhole, NoLineSplitsANumberFromItsUnitAtAnyWidth) {
    // Between them the texts hold kb/s, a range with a dash, a percentage, dBFS, Hz and seconds. A
    // text added here must contain something that splits at one of the tried widths when unglued,
    // or the last expectation of the test fails.
    const QString texts[] = {
        QStringLiteral("Słyszysz różnicę do 192 kb/s włącznie; przy 224 kb/s tego nie wykazano."),
        QStringLiteral("Dobre wyniki przy 64–160 kb/s mogą być przypadkiem; zgadywanie trafia w "
                       "95% prób rzadziej."),
        QStringLiteral(
            "Fragment jest cichy: najgłośniej ma \u221240,0 dBFS (poniżej \u221230 dBFS); "
            "nagranie ma 11025 Hz i trwa 12,5 s."),
    };
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    // Counts the bad line breaks of a text over all 131 widths from 30 to 420 in steps of 3. Each
    // line is compared with the one before it, and a pair counts once at most, whichever rule it
    // breaks.
    const auto breaks = [&font](const QString& text) {
        // Matches a line that opens with a unit cut off from its number. The word boundary after
        // "s" keeps an ordinary word such as "set" from passing for seconds.
        static const QRegularExpression unitFirst(QStringLiteral("^(kb/|s\\b|dB|Hz|%)"));
        int splits = 0;
        for (int width = 30; width <= 420; width += 3) {
            QTextLayout layout(text, font);
            QTextOption wrap;
            wrap.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(wrap);
            layout.beginLayout();
            // Starts empty for each width, so the last line of one layout is not paired with the
            // first line of the next.
            QString previous;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                // The glue has to go before the ends are examined: left in, it would be the last
                // character of a line and hide the digit, dash or "kb/" in front of it.
                const QString shown =
                    WithoutUnitGlue(text.mid(line.textStart(), line.textLength())).trimmed();
                // A line ending in "192" followed by one starting with "kb/s" is a split after a
                // number; "64–" followed by "160 kb/s" is a split after a dash. The minus sign
                // U+2212 is not among the dashes.
                const bool afterNumber = !previous.isEmpty() && previous.back().isDigit();
                const bool afterDash = previous.endsWith(u'\u2013') || previous.endsWith(u'-');
                if (previous.endsWith(QStringLiteral("kb/")) ||
                    (afterNumber && unitFirst.match(shown).hasMatch()) ||
                    (afterDash && !shown.isEmpty() && shown.front().isDigit())) {
                    ++splits;
                }
                previous = shown;
            }
            layout.endLayout();
        }
        return splits;
    };
    for (const QString& text : texts) {
        const QString glued = ui::KeepUnitsWhole(text);
        // Gluing may add only what WithoutUnitGlue takes out again, so the words, spaces and signs
        // the listener reads are unchanged.
        EXPECT_EQ(WithoutUnitGlue(glued), text);
        EXPECT_EQ(breaks(glued), 0) << text.toStdString();
        // Guards the zero above: if the plain text broke well at every width, a KeepUnitsWhole
        // that did nothing would pass too.
        EXPECT_GT(breaks(text), 0) << "unglued, it breaks somewhere: " << text.toStdString();
    }
}

// The output: the system's default first, then every device the driver
// names; the choice plays at once, goes into the test and is remembered; a
// remembered device that is gone leaves the default, said once; during a
// test it cannot change.
TEST_F(MainWindowTest, PlaysThroughTheOutputChosenRemembersItAndFallsBackWhenItIsGone) {
    // One story over three starts: choose a device, meet the refusal during a test, find the
    // choice again, then lose the device. Record() is the program's saved settings, while
    // Trial().Record() is the record of the running test.
    Tf_MainForm& window = StartWithASet();
    QComboBox* outputs = Named<QComboBox>(window, "cb_Wyjscie");
    audio::AudioEngine& engine = Audio();
    ASSERT_GE(outputs->count(), 2) << "the default and the file output's device";
    EXPECT_EQ(outputs->itemText(0), QStringLiteral("domyślne w systemie"));
    EXPECT_EQ(outputs->currentIndex(), 0);
    // The engine reports the bare driver name for the default output, and "disk: " with the
    // device's name for a chosen one. The later checks rest on this difference.
    EXPECT_EQ(engine.OutputDevice(), "disk");

    // Alt+Y reaches it; a device chosen by the keyboard plays at once.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Y, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), outputs);
    outputs->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which QComboBox keeps for a choice made by the
    // user, so the test emits it to stand for that choice.
    Q_EMIT outputs->activated(1);
    // The device's name is taken from the item's data rather than from its text, and it is what
    // the engine and the saved settings must both show.
    const std::string device = outputs->itemData(1).toString().toStdString();
    EXPECT_EQ(engine.OutputDevice(), "disk: " + device);
    EXPECT_EQ(Record().value(QStringLiteral("Wyjscie")).toString().toStdString(), device);
    EXPECT_TRUE(boxes_.boxes.empty());

    // The test names it, and while it runs the output stays.
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    Click("sb_START");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    AnswerRight();
    EXPECT_EQ(Trial().Record().output, "disk: " + device);
    // An attempt in mid-test: one box explains the refusal, the list jumps back to the device in
    // use, and the engine goes on playing through it.
    outputs->setCurrentIndex(0);
    Q_EMIT outputs->activated(0);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].text, QStringLiteral("W trakcie testu nie można zmienić wyjścia."));
    EXPECT_EQ(outputs->currentIndex(), 1);
    EXPECT_EQ(engine.OutputDevice(), "disk: " + device);

    // At the next start it is chosen again; gone, the default plays, and the
    // listener hears of it once.
    const auto missingSaid = [this] {
        // Counts only the boxes about a missing output, because a start may also show others, such
        // as the offer to go on with an interrupted test.
        return std::ranges::count_if(boxes_.boxes, [](const RecordedBoxes::Box& box) {
            return box.text.contains(QStringLiteral("teraz nie ma"));
        });
    };
    // Closed mid-test ("Przerwij"), the test is offered at the next start:
    // "Odrzuć", and yes.
    boxes_.answers = {0, 2, 0};
    // Cleared so that the three boxes counted next are exactly those of closing the running test
    // and starting again, one for each queued answer.
    boxes_.boxes.clear();
    Tf_MainForm& again = Start();
    ASSERT_EQ(boxes_.boxes.size(), 3u);
    EXPECT_EQ(missingSaid(), 0);
    EXPECT_EQ(Named<QComboBox>(again, "cb_Wyjscie")->currentIndex(), 1);
    EXPECT_EQ(Audio().OutputDevice(), "disk: " + device);

    // Puts a device that doesn't exist into the saved settings while the second window still
    // stands. The name has to reach the third start unchanged for the checks below to hold.
    Record().setValue(QStringLiteral("Wyjscie"), QStringLiteral("USB DAC (odłączony)"));
    boxes_.boxes.clear();
    Tf_MainForm& third = Start();
    ASSERT_EQ(missingSaid(), 1);
    EXPECT_TRUE(std::ranges::any_of(boxes_.boxes, [](const RecordedBoxes::Box& box) {
        return box.text == QStringLiteral(
                               "Wyjścia dźwięku „USB DAC (odłączony)” teraz nie ma; "
                               "program gra przez wyjście domyślne w systemie.");
    }));
    // The list and the engine must both be back at the default, while the saved name stays as it
    // was: falling back does not count as a choice by the listener.
    EXPECT_EQ(Named<QComboBox>(third, "cb_Wyjscie")->currentIndex(), 0);
    EXPECT_EQ(Audio().OutputDevice(), "disk");
    EXPECT_EQ(Record().value(QStringLiteral("Wyjscie")).toString(),
              QStringLiteral("USB DAC (odłączony)"))
        << "kept for when it is plugged in again";
}

// Walks the whole circle of sixteen stops, ten controls on the page and six buttons along the
// bottom, then one step past the end and one step back. A control added to the settings page needs
// its place here.
TEST_F(MainWindowTest, TabVisitsBothBarsAndTheCheckBoxesInOrder) {
    Tf_MainForm& window = StartWithASet();
    window.activateWindow();
    // Until the window is active QApplication::focusWidget() may be null, and every key below is
    // sent to whatever it returns.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");
    ASSERT_EQ(QApplication::focusWidget(), page.sbar_IleProbek);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.sbar_CzasUtworu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.cb_Powtorki);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.cb_SzukajProgu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.cb_Nagrania);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.sb_Nagrania);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.cb_Kodek);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.cb_Swobodnie);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.cb_Wyjscie);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.sb_Odsluch);
    // Then the bar along the bottom, but for Back, which leads nowhere here.
    for (const char* button :
         {"sb_About", "sb_Dodaj", "sb_START", "SpeedButton2", "sb_Badanie", "sb_Wyniki"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Button(button)) << button;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.sbar_IleProbek) << "and round again";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Button("sb_Wyniki"));
}

// The style draws no focus on a scroll bar: a frame of the page's own marks
// the one the keys move, and only that one.
TEST_F(MainWindowTest, FramesTheBarThatHasTheFocus) {
    Tf_MainForm& window = StartWithASet();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");
    // Counts the visible box-shaped frames under the bar's parent whose rectangle encloses the
    // bar. The shape matters because QLabel is a QFrame too, and a label around the bar would
    // otherwise count. Visibility matters because a frame may exist while hidden.
    const auto marksAround = [](QScrollBar* bar) {
        int marks = 0;
        for (const QFrame* frame : bar->parentWidget()->findChildren<QFrame*>()) {
            if (frame->frameShape() == QFrame::Box && frame->isVisible() &&
                frame->geometry().contains(bar->geometry())) {
                ++marks;
            }
        }
        return marks;
    };
    page.sbar_IleProbek->setFocus();
    EXPECT_EQ(marksAround(page.sbar_IleProbek), 1);
    EXPECT_EQ(marksAround(page.sbar_CzasUtworu), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(marksAround(page.sbar_IleProbek), 0);
    EXPECT_EQ(marksAround(page.sbar_CzasUtworu), 1);
    // With the focus on neither bar the frame has to disappear, not stay at the bar that had it
    // last.
    page.cb_Powtorki->setFocus();
    EXPECT_EQ(marksAround(page.sbar_CzasUtworu), 0);
}

// About, Back and Close have keys of their own, each only while its button
// could be clicked.
TEST_F(MainWindowTest, F1AltLeftAndCtrlQReachAboutBackAndClose) {
    Tf_MainForm& window = StartWithASet();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    // The condition is never true, so this simply lets events run for 0.3 s. Without the wait a
    // shortcut that wrongly worked would not have had time to change the page.
    WaitFor([] { return false; }, 0.3);
    EXPECT_EQ(CurrentPage(), QStringLiteral("ts_Start")) << "Back leads nowhere from here";
    // The shortest play time keeps the wait for the end of the first trial short.
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    Click("sb_START");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return CurrentPage() == QStringLiteral("ts_Start"); }, 2));
    // The shortcut clicks its button a moment after the key, so the result is waited for instead
    // of read at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_TRUE(WaitFor([&] { return aboutShown_ == 1; }, 2));

    // The About window holds the main one; a window of its own to close.
    boxes_.boxes.clear();
    Tf_MainForm& again = Start();
    again.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(WaitFor([&] { return !again.isVisible(); }, 2));
}

// Right and Up must raise the value by one, Left and Down lower it by one, on both bars, and Home
// and End go to the ends of the range.
TEST_F(MainWindowTest, ArrowsMoveEachBarTheWayTheyPoint) {
    Tf_MainForm& window = StartWithASet();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    struct Case {
        Qt::Key key;
        int change;  // from the middle of the bar
    };
    const Case cases[] = {
        {Qt::Key_Right, +1},
        {Qt::Key_Up, +1},
        {Qt::Key_Left, -1},
        {Qt::Key_Down, -1},
    };
    for (QScrollBar* bar : {Named<QScrollBar>(window, "sbar_IleProbek"),
                            Named<QScrollBar>(window, "sbar_CzasUtworu")}) {
        // Starting from the middle leaves room on both sides, so a step is not swallowed by an end
        // of the range. For bounds of 1 and 100 it is 50, and the four keys lead to 51, 51, 49 and
        // 49.
        const int middle = (bar->minimum() + bar->maximum()) / 2;
        for (const Case& c : cases) {
            bar->setValue(middle);
            QTest::keyClick(bar, c.key);
            EXPECT_EQ(bar->value(), middle + c.change)
                << bar->objectName().toStdString() << " key " << c.key;
        }
        QTest::keyClick(bar, Qt::Key_Home);
        EXPECT_EQ(bar->value(), bar->minimum());
        QTest::keyClick(bar, Qt::Key_End);
        EXPECT_EQ(bar->value(), bar->maximum());
    }
    // End was the last key on each bar, so both stand at their maximum and the estimate is the
    // longest there is.
    EXPECT_EQ(Named<QLabel>(window, "lab_IleProbek")->text(), QStringLiteral("100"));
    EXPECT_EQ(Named<QLabel>(window, "lab_Czas")->text(), QStringLiteral("12:30:00"));
}

// Enter has to start the test wherever the focus came from, so the bars are reached by Tab and by
// mouse, and the check boxes by mouse. Each start is undone by going back before the next one.
TEST_F(MainWindowTest, EnterStartsTheTestFromEitherBarReachedByTabOrByClick) {
    Tf_MainForm& window = StartWithASet();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");
    // Back is disabled while a trial sounds, hence the wait first. A failed ASSERT inside this
    // lambda leaves only the lambda, and the test goes on with its next line.
    const auto backToSettings = [&] {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
        Click("sb_Back");
        ASSERT_EQ(CurrentPage(), QStringLiteral("ts_Start"));
    };
    page.sbar_CzasUtworu->setValue(1);

    // By Tab to the play-time bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page.sbar_CzasUtworu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(CurrentPage(), QStringLiteral("ts_Test"));
    backToSettings();

    // By a click on either bar's groove.
    for (QScrollBar* bar : {page.sbar_CzasUtworu, page.sbar_IleProbek}) {
        // Moves the focus away first, so that the click itself has to bring it to the bar.
        page.cb_Powtorki->setFocus();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
        EXPECT_EQ(QApplication::focusWidget(), bar) << bar->objectName().toStdString();
        // The keypad's Enter is a different key from Return, which the other starts in this test
        // use; both must work.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        EXPECT_EQ(CurrentPage(), QStringLiteral("ts_Test")) << bar->objectName().toStdString();
        backToSettings();
    }

    // And from either check box after a click on it.
    for (QCheckBox* box : {page.cb_Powtorki, page.cb_SzukajProgu}) {
        // The click lands near the left edge, on the box itself, since the middle of a wide check
        // box may lie beyond its text. It also toggles the box, so the last start runs a threshold
        // search.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(CurrentPage(), QStringLiteral("ts_Test")) << box->objectName().toStdString();
        backToSettings();
    }
}

// Switches the search on and off by its mnemonic and follows what changes with it: the title over
// the trials bar, the estimate and its tooltip, the banner and the progress bar.
TEST_F(MainWindowTest, AltPTurnsTheThresholdSearchOnAndThePageSaysWhatTheBarSetsThen) {
    Tf_MainForm& window = StartWithASet();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");
    // Set before the search is switched on, so the bar stands at 20 both with it and without it,
    // and the estimate saved next can be compared again at the end.
    page.sbar_IleProbek->setValue(20);
    const QString fixedEstimate = page.lab_Czas->text();

    // A mnemonic clicks the box the way a mouse would, released a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(WaitFor([&] { return page.cb_SzukajProgu->isChecked(); }, 2));
    EXPECT_EQ(page.GroupBox1->title(), QStringLiteral(" Najwięcej prób dla jednej próbki: "));
    // What half of all searches stay within, hearing nothing (12 steps of
    // 15 s) and hearing up to 192 kb/s (52), and the longest (206).
    EXPECT_EQ(page.lab_Czas->text(), QStringLiteral("zwykle 00:03:00–00:13:00, najwyżej 00:51:30"));
    // The tooltip explains the two ends of the range: 12 steps of 15 s are 180 s, or 00:03:00, and
    // 52 steps are 780 s, or 00:13:00. The longest search, 206 steps, takes 3090 s, or 00:51:30.
    EXPECT_TRUE(page.lab_Czas->toolTip().startsWith(
        QStringLiteral("Połowa wyszukiwań trwa najwyżej 00:03:00 u słuchacza, który nie słyszy "
                       "różnicy, i najwyżej 00:13:00")))
        << page.lab_Czas->toolTip().toStdString();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(CurrentPage(), QStringLiteral("ts_Test"));
    // How far the search has come, never how long it will be.
    EXPECT_EQ(Named<QLabel>(window, "p_BanerTop")->text(),
              QStringLiteral("  Krok 1  (najwyżej 206)"));
    // The length of a search isn't known in advance, so the progress bar is scaled to the longest
    // possible one.
    EXPECT_EQ(Named<QProgressBar>(window, "pbar_Postep")->maximum(), 206);

    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    Click("sb_Back");
    ASSERT_EQ(CurrentPage(), QStringLiteral("ts_Start"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(WaitFor([&] { return !page.cb_SzukajProgu->isChecked(); }, 2));
    EXPECT_EQ(page.GroupBox1->title(), QStringLiteral(" Liczba prób dla jednej próbki: "));
    // Switching the search off must leave no trace: the fixed test's estimate for the same 20
    // trials returns exactly.
    EXPECT_EQ(page.lab_Czas->text(), fixedEstimate);
}

// Each explanation on the page tells what the chosen way of testing does.
TEST_F(MainWindowTest, TheSettingsExplainTheWayOfTestingChosen) {
    SettingsPage& page = *Named<SettingsPage>(StartWithASet(), "ts_Start");
    // All four combinations are tried, because each text must depend on its own box and not on the
    // other. Comparing startsWith() with the flag checks both that the text appears and that it
    // goes away.
    for (const bool search : {false, true}) {
        for (const bool free : {false, true}) {
            page.cb_SzukajProgu->setChecked(search);
            page.cb_Swobodnie->setChecked(free);
            EXPECT_EQ(page.Label1->text().startsWith(QStringLiteral("Wyszukiwanie progu")), search)
                << search << free;
            EXPECT_EQ(page.Label3->text().startsWith(QStringLiteral("Przy przełączaniu swobodnym")),
                      free)
                << search << free;
            // The texts of the search and of free switching whole in their
            // boxes. (The fixed test's long play-time text does not fit
            // Windows' fonts below the check box: it waits for a window
            // that grows.)
            if (search) {
                // heightForWidth() is the height the wrapped text needs at the label's present
                // width; if it were more than the label's height, the last lines would be cut off.
                EXPECT_LE(page.Label1->heightForWidth(page.Label1->width()), page.Label1->height());
            }
            if (free) {
                EXPECT_LE(page.Label3->heightForWidth(page.Label3->width()), page.Label3->height());
            }
        }
    }
}

// With the bar at the fixed test's default, switching the search on sets 20, and switching it off
// puts the default back. A figure the listener chose survives both switches.
TEST_F(MainWindowTest, SwitchingTheSearchSetsItsOwnTrialsUnlessTheListenerChoseSome) {
    SettingsPage& page = *Named<SettingsPage>(StartWithASet(), "ts_Start");
    struct Case {
        const char* what;
        int before;      // the bar before the search is switched on
        int moveTo;      // where the listener moves it during the search; 0: not moved
        int withSearch;  // the bar with the search on
        int afterSwitchedOff;
    };
    // The third row is the subtle one. A 20 chosen by the listener looks the same as the 20 the
    // search sets, yet it must stay when the search goes off, so the value alone can't decide
    // whether to put the default back. In the last row the bar goes from 20 to 30 during the
    // search, and 30 is then the listener's own.
    const Case cases[] = {
        {"the fixed test's default", DefaultTrialsPerClass, 0, 20, DefaultTrialsPerClass},
        {"a figure the listener set", 8, 0, 8, 8},
        {"the listener's own 20", 20, 0, 20, 20},
        {"moved during the search", DefaultTrialsPerClass, 30, 30, 30},
    };
    for (const Case& c : cases) {
        // The cases share one window. Each clicks the box twice and so leaves it off; this makes
        // sure that the starting figure is set with the search off.
        page.cb_SzukajProgu->setChecked(false);
        page.sbar_IleProbek->setValue(c.before);
        // A real click rather than setChecked(), so that whatever hangs on the user's own click
        // takes part as well.
        QTest::mouseClick(page.cb_SzukajProgu, Qt::LeftButton, {},
                          QPoint(8, page.cb_SzukajProgu->height() / 2));
        if (c.moveTo > 0) {
            page.sbar_IleProbek->setValue(c.moveTo);
        }
        EXPECT_EQ(page.sbar_IleProbek->value(), c.withSearch) << c.what;
        QTest::mouseClick(page.cb_SzukajProgu, Qt::LeftButton, {},
                          QPoint(8, page.cb_SzukajProgu->height() / 2));
        EXPECT_EQ(page.sbar_IleProbek->value(), c.afterSwitchedOff) << c.what;
    }
}

// Every page at the smallest size, the size it opens at and a maximised
// one: every control whole inside its parent and the window, and no two
// controls side by side over each other.
TEST_F(MainWindowTest, EveryPageShowsEveryControlWholeAtEverySize) {
    Tf_MainForm& window = StartWithASet();
    // A label counts only when it has text, so empty ones, used for pictures or spacing, are let
    // through. QAbstractSlider takes in the scroll bars.
    const auto isControl = [](const QWidget* widget) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            return !label->text().isEmpty();
        }
        return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
               qobject_cast<const QComboBox*>(widget) != nullptr ||
               qobject_cast<const QAbstractSlider*>(widget) != nullptr ||
               qobject_cast<const QProgressBar*>(widget) != nullptr;
    };
    // The results' rows scroll inside their list: whole in it, not shown.
    const auto scrolled = [](const QWidget* widget) {
        // Climbs the parents to the viewport, which Qt names "qt_scrollarea_viewport" in every
        // scroll area. Whatever lies inside one may rightly reach beyond what is visible.
        for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (up->objectName() == QStringLiteral("qt_scrollarea_viewport")) {
                return true;
            }
        }
        return false;
    };
    // Checks the page now showing at one size. It must be called with that page already in front,
    // as the name passed in serves only the failure messages.
    const auto check = [&](const char* page, QSize size) {
        window.resize(size);
        // Lets the layouts react to the new size; without it the geometries read below could still
        // be those of the old one.
        QApplication::processEvents();
        const std::string where = std::string(page) + " at " + std::to_string(window.width()) +
                                  "x" + std::to_string(window.height());
        std::vector<const QWidget*> controls;
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            // isVisibleTo() leaves out the controls on the stack's other pages, which are hidden
            // and may not have been laid out for this size.
            if (!widget->isVisibleTo(&window) || !isControl(widget) || scrolled(widget)) {
                continue;
            }
            // The window check needs the position mapped to the window, while the check against
            // the parent uses geometry(), already in the parent's coordinates. Both are needed: a
            // control can lie within the window and still be clipped by a smaller parent.
            const QRect inWindow(widget->mapTo(&window, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(window.rect().contains(inWindow))
                << where << ": " << widget->objectName().toStdString() << " leaves the window";
            EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
                << where << ": " << widget->objectName().toStdString() << " is cut by its parent";
            if (qobject_cast<const QLabel*>(widget) == nullptr) {
                controls.push_back(widget);
            }
        }
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // Starting at i + 1 compares each pair once and no control with itself. Only children
            // of the same parent are compared, because their geometries share one coordinate
            // system.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                if (controls[i]->parentWidget() == controls[j]->parentWidget()) {
                    EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                        << where << ": " << controls[i]->objectName().toStdString() << " and "
                        << controls[j]->objectName().toStdString() << " overlap";
                }
            }
        }
    };
    // Read before the first resize, so window.size() is still the size the window opened at.
    const QSize sizes[] = {window.minimumSize(), window.size(), QSize(1366, 708)};
    for (const QSize size : sizes) {
        check("the settings", size);
    }
    Click("sb_START");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    for (const QSize size : sizes) {
        check("the trial", size);
    }
    // Shows a ready-made result over the waiting trial, which brings up the results page without
    // answering all 50 trials.
    window.ShowKeptTest(TestWithRight(5, {5, 4, 5, 5, 5, 5, 5, 5, 5, 2}));
    for (const QSize size : sizes) {
        check("the results", size);
    }
}

// The window is closed before the next start, as closing is the last moment at which its place can
// be saved. The rectangle is compared whole, position and size.
TEST_F(MainWindowTest, RemembersItsSizeAndPlaceBetweenRuns) {
    Tf_MainForm& window = StartWithASet();
    const QRect left(120, 90, 700, 520);
    window.setGeometry(left);
    QApplication::processEvents();
    window.close();
    Tf_MainForm& again = Start();
    EXPECT_EQ(again.geometry(), left);
}

// A set listed while the program runs (by hand, or by another program's
// maker) is offered and measured at once; one taken out of the list goes.
TEST_F(MainWindowTest, OffersASetListedWhileItRunsAndMeasuresIt) {
    Tf_MainForm& window = StartWithASet();
    SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");
    const auto offered = [&page](const QString& set) {
        return page.cb_Nagrania->findText(set) >= 0;
    };
    ASSERT_FALSE(offered(QStringLiteral("Jazz")));
    // The files come before the line in the catalogue, so the set is complete by the time the
    // running program learns of it.
    MakeTinySet("Jazz");
    WriteCatalogue("[SampleFolder]\nPop\nJazz\n");
    EXPECT_TRUE(WaitFor([&] { return offered(QStringLiteral("Jazz")); }, 10));
    // Being offered in the list is not enough: the set must also be measured without a restart.
    // That takes longer than reading the list, hence the longer limit.
    EXPECT_TRUE(WaitFor([this] { return Controller().SetChecks().Measured("Jazz"); }, 30));

    // Pop's files stay on the disk; leaving the catalogue alone has to remove it from the list.
    // Jazz is checked afterwards to show that the list was updated and not just emptied.
    WriteCatalogue("[SampleFolder]\nJazz\n");
    EXPECT_TRUE(WaitFor([&] { return !offered(QStringLiteral("Pop")); }, 10));
    EXPECT_TRUE(offered(QStringLiteral("Jazz")));
}

// The choice of one recording is made by keys alone, has to hold for each trial looked at, and
// must be there at the next start.
TEST_F(MainWindowTest, ChoosesOneRecordingByKeyboardNamesItInEachTrialAndRemembersIt) {
    MakeTinySet("Pop");
    MakeTinySet("Jazz");
    WriteCatalogue("[SampleFolder]\nPop\nJazz\n");
    Tf_MainForm& window = Start();
    SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");
    // Two sets and the entry for all of them, which comes first. Two presses of Down from there
    // pass Pop and reach Jazz.
    ASSERT_EQ(page.cb_Nagrania->count(), 3);
    EXPECT_EQ(page.cb_Nagrania->itemText(0), QStringLiteral("wszystkie"));
    EXPECT_EQ(page.cb_Nagrania->currentIndex(), 0) << "all of them, at first";
    page.sbar_IleProbek->setValue(3);
    page.sbar_CzasUtworu->setValue(1);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), page.cb_Nagrania);
    QTest::keyClick(page.cb_Nagrania, Qt::Key_Down);
    QTest::keyClick(page.cb_Nagrania, Qt::Key_Down);
    ASSERT_EQ(page.cb_Nagrania->currentText(), QStringLiteral("Jazz"));
    QTest::keyClick(page.cb_Nagrania, Qt::Key_Return);
    ASSERT_EQ(CurrentPage(), QStringLiteral("ts_Test"));
    // Six of the 30 trials are enough to see that the name stays the same; the answers are not
    // judged here, so "sb_R" does for each.
    for (int trial = 0; trial < 6; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << trial;
        EXPECT_EQ(Named<QLabel>(window, "lab_Nagranie")->text(), QStringLiteral("Nagranie: Jazz"));
        Click("sb_R");
    }

    // The next run starts with the same choice.
    boxes_.boxes.clear();
    Tf_MainForm& again = Start();
    EXPECT_EQ(Named<QComboBox>(again, "cb_Nagrania")->currentText(), QStringLiteral("Jazz"));
}

// "Kodek" offers MP3 and each codec a set holds whole; chosen by keyboard
// as any list, it starts the test of that codec's ladder, whose results
// name it, and is remembered.
TEST_F(MainWindowTest, ChoosesTheCodecByKeyboardTestsItsLadderAndRemembersIt) {
    MakeTinySet("Pop");
    MakeTinySet("Koncert");
    const std::filesystem::path koncert = samples_ / "Koncert";
    // Every lossy class of the Opus ladder gets a copy of the same file, since what makes the set
    // whole for a codec is having a file for each class. The copying has to come before the loop
    // below, which deletes its source.
    for (int i = 0; i < LossyClassCountOf(Codec::Opus); ++i) {
        std::filesystem::copy_file(koncert / "032.mp3", koncert / ClassFileOf(Codec::Opus, i));
    }
    // Without its MP3 files Koncert can serve only the Opus test, and Pop only the MP3 test. So
    // both codecs are offered, and each Opus trial must name Koncert.
    for (int i = 0; i < Mp3ClassCount; ++i) {
        std::filesystem::remove(koncert / std::string(ClassFiles[static_cast<std::size_t>(i)]));
    }
    WriteCatalogue("[SampleFolder]\nPop\nKoncert\n");
    Tf_MainForm& window = Start();
    SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");
    ASSERT_EQ(page.cb_Kodek->count(), 2);
    EXPECT_EQ(page.cb_Kodek->itemText(0), QStringLiteral("MP3"));
    EXPECT_EQ(page.cb_Kodek->itemText(1), QStringLiteral("Opus"));
    EXPECT_EQ(page.cb_Kodek->currentIndex(), 0) << "MP3, at first";
    page.sbar_IleProbek->setValue(3);
    page.sbar_CzasUtworu->setValue(1);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), page.cb_Kodek);
    // A letter typed in a closed list selects the entry that begins with it.
    QTest::keyClick(page.cb_Kodek, Qt::Key_O);
    ASSERT_EQ(page.cb_Kodek->currentText(), QStringLiteral("Opus"));
    QTest::keyClick(page.cb_Kodek, Qt::Key_Return);
    ASSERT_EQ(CurrentPage(), QStringLiteral("ts_Test"));
    // Three trials for each class of the ladder, which with nine classes makes 27; the results
    // come after the last one.
    for (int trial = 0; trial < 3 * ClassCountOf(Codec::Opus); ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << trial;
        EXPECT_EQ(Named<QLabel>(window, "lab_Nagranie")->text(),
                  QStringLiteral("Nagranie: Koncert"));
        AnswerRight();
    }
    ASSERT_TRUE(WaitForSituation(Situation::Results));
    const QLabel& first = *Named<QLabel>(window, "Labelek1");
    EXPECT_EQ(first.text(), QStringLiteral("Opus 032 kb/s"));
    // Compares the label's width with the width of its text, as a label that is too narrow would
    // cut the codec's name without any other sign.
    EXPECT_GE(first.width(), first.fontMetrics().horizontalAdvance(first.text())) << "shown whole";
    EXPECT_EQ(Named<QLabel>(window, "Labelek9")->text(), QStringLiteral("FLAC"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Labelek10")), nullptr)
        << "the ladder's nine classes";
    // Kept, and read back as the Opus test it was.
    const std::vector<std::filesystem::path> kept =
        KeptTestFiles(QString::fromStdString(PathToUtf8(results_)));
    ASSERT_EQ(kept.size(), 1U);
    // Reading the file back may yield nothing, so the ASSERT below has to come before the result
    // is used.
    const std::optional<StoredTest> read = ReadKeptTest(kept[0]);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->test.record.codec, Codec::Opus);
    // The trials read from the file must equal those still in memory, so nothing about them was
    // lost or changed in writing.
    EXPECT_EQ(read->test.record.trials, Trial().Record().trials);
    EXPECT_EQ(read->test.verdict.classes.size(),
              static_cast<std::size_t>(ClassCountOf(Codec::Opus)));

    // The next run starts with the same choice.
    boxes_.boxes.clear();
    Tf_MainForm& again = Start();
    EXPECT_EQ(Named<QComboBox>(again, "cb_Kodek")->currentText(), QStringLiteral("Opus"));
}

// Fewer than 5 trials can't lead to a verdict, whichever way of testing is chosen. The figures
// tried lie on both sides of that limit: 3 and 4 must show the warning, 5 and 20 must not.
TEST_F(MainWindowTest, TheSettingsSayBeforeTheTestWhenNoVerdictIsPossible) {
    Tf_MainForm& window = StartWithASet();
    SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");
    for (const bool free : {false, true}) {
        page.cb_Swobodnie->setChecked(free);
        for (const bool search : {false, true}) {
            page.cb_SzukajProgu->setChecked(search);
            for (const int trials : {3, 4, 5, 20}) {
                page.sbar_IleProbek->setValue(trials);
                const std::string what = std::to_string(trials) + (search ? " in a search" : "") +
                                         (free ? ", free" : "");
                EXPECT_EQ(page.lab_ZaMaloProb->isVisibleTo(&window), trials < 5) << what;
                // The warning beside the estimate, never over it; a range
                // whose ends meet said as one figure.
                if (trials < 5) {
                    EXPECT_FALSE(
                        page.lab_ZaMaloProb->geometry().intersects(page.lab_Czas->geometry()))
                        << what;
                }
                // Takes the two ends out of an estimate such as "zwykle 00:03:00–00:13:00,
                // najwyżej 00:51:30". The fixed test's estimate has no range, nor has one whose
                // ends meet; then there is no match and nothing to compare.
                const QRegularExpressionMatch range =
                    QRegularExpression(QStringLiteral("(\\S+)–(\\S+),"))
                        .match(page.lab_Czas->text());
                if (range.hasMatch()) {
                    EXPECT_NE(range.captured(1), range.captured(2))
                        << what << ": " << page.lab_Czas->text().toStdString();
                }
            }
        }
    }
}

// A search too short to show anything is not begun: START says the least
// number of trials that works. The fixed test of as few trials still runs.
TEST_F(MainWindowTest, StartRefusesASearchThatCouldNeverShowADifference) {
    Tf_MainForm& window = StartWithASet();
    SettingsPage& page = *Named<SettingsPage>(window, "ts_Start");
    page.cb_SzukajProgu->setChecked(true);
    page.sbar_IleProbek->setValue(4);
    // Exactly one box and an unchanged situation: the search is refused before any trial begins.
    Click("sb_START");
    ASSERT_EQ(boxes_.boxes.size(), 1U) << BoxesShown();
    EXPECT_TRUE(boxes_.boxes[0].text.startsWith(
        QStringLiteral("Szukanie progu przy mniej niż 5 próbach na jakość nigdy nie wykaże "
                       "różnicy. Ustaw co najmniej 5 prób")))
        << BoxesShown();
    EXPECT_EQ(window.CurrentSituation(), Situation::Settings);

    // The same 4 trials without the search, to show that the limit belongs to the search and not
    // to the START button.
    page.cb_SzukajProgu->setChecked(false);
    Click("sb_START");
    EXPECT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
}

TEST_F(MainWindowTest, BackReturnsToTheSettingsWithTheLastValuesAndTheFocusOnTheTrialsBar) {
    Tf_MainForm& window = StartWithASet();
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(7);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(2);
    // Puts the focus on another control, so that finding it on the trials bar afterwards shows
    // that Back put it there.
    Named<QCheckBox>(window, "cb_Powtorki")->setFocus();
    Click("sb_START");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    Click("sb_Back");
    EXPECT_EQ(CurrentPage(), QStringLiteral("ts_Start"));
    EXPECT_EQ(Named<QScrollBar>(window, "sbar_IleProbek")->value(), 7);
    EXPECT_EQ(Named<QScrollBar>(window, "sbar_CzasUtworu")->value(), 2);
    EXPECT_TRUE(Named<QScrollBar>(window, "sbar_IleProbek")->hasFocus());

    Click("sb_START");  // a fresh test sized by the current N
    EXPECT_EQ(Trial().Sequence().AnswerCount(), 0);
    // 7 trials for each of ten classes: the new test is sized by the value that survived the way
    // back.
    EXPECT_EQ(Trial().Sequence().TotalTrials(), 70);
}

// Takes one test through all its situations and compares the main buttons and the three answer
// buttons with what each situation allows.
TEST_F(MainWindowTest, EnablesTheButtonsEachSituationAllows) {
    Tf_MainForm& window = StartWithASet();
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
    Named<QCheckBox>(window, "cb_Powtorki")->setChecked(true);
    // The fields are filled by position in the calls below, so their order matters: START, Back,
    // Close, About, then one value for all three answers.
    struct Expected {
        bool start, back, close, about, answers;
    };
    const auto check = [&](const char* situation, Expected e) {
        EXPECT_EQ(Button("sb_START")->isEnabled(), e.start) << situation;
        EXPECT_EQ(Button("sb_Back")->isEnabled(), e.back) << situation;
        EXPECT_EQ(Button("SpeedButton2")->isEnabled(), e.close) << situation;
        EXPECT_EQ(Button("sb_About")->isEnabled(), e.about) << situation;
        for (const char* answer : {"sb_A", "sb_R", "sb_B"}) {
            EXPECT_EQ(Button(answer)->isEnabled(), e.answers) << situation << " " << answer;
        }
    };
    check("settings", {true, false, true, true, false});
    Click("sb_START");
    // Checked at once, with no wait, because a trial of the shortest play time may soon be over.
    ASSERT_EQ(window.CurrentSituation(), Situation::TrialPlaying);
    check("trial playing", {false, false, false, false, false});
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    check("waiting for an answer", {false, true, true, true, true});
    Named<ClickableImage>(window, "Image1")->setFocus();
    // With repeats switched on above, a click on the picture plays the trial again. That situation
    // locks the buttons just as the first playing does.
    QTest::mouseClick(Named<ClickableImage>(window, "Image1"), Qt::LeftButton);
    ASSERT_EQ(window.CurrentSituation(), Situation::ReplayPlaying);
    check("replay playing", {false, false, false, false, false});
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    // 3 trials for each of ten classes. The replay used none of them up, so all 30 are still to be
    // answered.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
        AnswerRight();
    }
    ASSERT_EQ(window.CurrentSituation(), Situation::Results);
    check("results", {false, true, true, true, false});
}

// The main window must be disabled while About is open, so that nothing behind it can be clicked.
TEST_F(MainWindowTest, AboutButtonOpensTheAboutWindowAndDisablesTheMainWindow) {
    Tf_MainForm& window = StartWithASet();
    Click("sb_About");
    EXPECT_EQ(aboutShown_, 1);
    EXPECT_FALSE(window.isEnabled());
}

// Keys that often press a button or move the focus must not give an answer by accident.
TEST_F(MainWindowTest, KeysOnTheTrialPageChangeNothing) {
    Tf_MainForm& window = StartWithASet();
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    Click("sb_START");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    // The page itself holds the focus, not one of its buttons, so Space and Return have no button
    // to press.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), QStringLiteral("ts_Test"));
    for (const Qt::Key key :
         {Qt::Key_Return, Qt::Key_Space, Qt::Key_C, Qt::Key_Tab, Qt::Key_Escape}) {
        QTest::keyClick(focused, key);
    }
    EXPECT_EQ(window.CurrentSituation(), Situation::AwaitingAnswer);
    EXPECT_EQ(Trial().Sequence().AnswerCount(), 0);
    EXPECT_EQ(CurrentPage(), QStringLiteral("ts_Test"));
}

// A listener with eyes closed answers with A, B and =, exactly as with the
// buttons, and only while the buttons are enabled.
TEST_F(MainWindowTest, AnswerKeysAnswerAsTheButtonsDoOnlyWhileTheyAreEnabled) {
    Tf_MainForm& window = StartWithASet();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    Click("sb_START");
    ASSERT_EQ(window.CurrentSituation(), Situation::TrialPlaying);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    WaitFor([] { return false; }, 0.3);  // a shortcut clicks its button after 0.1 s
    EXPECT_EQ(Trial().Sequence().AnswerCount(), 0) << "nothing happens during sound";

    // Each key is paired with the answer its button gives. The default of 5 trials per class
    // leaves enough of them for all three.
    const struct {
        Qt::Key key;
        int answer;
    } keys[] = {{Qt::Key_A, AnswerA}, {Qt::Key_Equal, AnswerSame}, {Qt::Key_B, AnswerB}};
    int answered = 0;
    for (const auto& k : keys) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
        // Read before the key is sent, because the answer moves the sequence on and the kind would
        // then belong to the next trial.
        const int kind = Trial().Sequence().TrialKind();
        QTest::keyClick(QApplication::focusWidget(), k.key);
        ++answered;
        ASSERT_TRUE(WaitFor([&] { return Trial().Sequence().AnswerCount() == answered; }, 2));
        // Which answer is right depends on the trial drawn, so the expected 1 or 0 is worked out
        // from its kind. The three answers land in the first row of the results, in the order
        // given.
        EXPECT_EQ(Trial().Sequence().Results()[0][static_cast<std::size_t>(answered - 1)],
                  IsCorrect(kind, k.answer) ? 1 : 0)
            << "key " << k.key;
    }
}

// The bar takes no focus; its shortcuts reach what it offers, only when
// the button itself could be clicked.
TEST_F(MainWindowTest, ShortcutsReachAddingARecordingAndEarlierResults) {
    Tf_MainForm& window = StartWithASet();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Keys go where the user's would: to the focused control, or the window
    // itself when none holds the focus (as on Windows until one is clicked).
    const auto keys = [&] {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : static_cast<QWidget*>(&window);
    };
    QTest::keyClick(keys(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return recordingAsked_ == 1; }, 2)) << "Alt+D asks for a recording";
    QTest::keyClick(keys(), Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(WaitFor(
        [&] { return window.findChild<QDialog*>(QStringLiteral("KeptTestsDialog")) != nullptr; },
        2));
    // Removes the dialog, so that finding none at the end shows that the second Alt+W opened
    // nothing.
    delete window.findChild<QDialog*>(QStringLiteral("KeptTestsDialog"));

    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    Click("sb_START");
    QTest::keyClick(keys(), Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(keys(), Qt::Key_W, Qt::AltModifier);
    // Leaves time for a shortcut that wrongly worked to take effect before the two checks that
    // nothing happened.
    WaitFor([] { return false; }, 0.3);
    EXPECT_EQ(recordingAsked_, 1) << "not during a test";
    EXPECT_EQ(window.findChild<QDialog*>(QStringLiteral("KeptTestsDialog")), nullptr);
}

}  // namespace
}  // namespace tonarik::app::testing
