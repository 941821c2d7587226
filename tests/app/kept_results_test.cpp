// What a finished test leaves: the verdict on the results page, its file,
// the spreadsheet copy, and the list of earlier tests.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "app/kept_tests_dialog.h"
#include "app/results_page.h"
#include "app/settings_page.h"
#include "app/trial_page.h"
#include "results/results_view.h"
#include "results/verdict_words.h"
#include "samples/utf8_path.h"
#include "tests/app/window_fixture.h"
#include "tests/support/kept_fixtures.h"
#include "ui/widget_helpers.h"

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;

// Drives the window through a test by clicks alone, so the results examined below come the way a
// listener's do. StartWithASet has to run before AnswerSameThroughout. Message boxes land in
// boxes_, which also holds the answers to give them, and results_ is the folder in which KeptFiles
// looks.
class KeptResultsTest : public WindowTest {
  protected:
    // The set and the catalogue naming it are written before Start, so that the window finds them
    // as it opens. The value 3 gives three trials in each of ten classes, the 30 that
    // AnswerSameThroughout counts; changing it here means changing the loop there and the hints
    // expected to say "z 3".
    Tf_MainForm& StartWithASet() {
        MakeTinySet("Pop");
        WriteCatalogue("[SampleFolder]\nPop\n");
        Tf_MainForm& window = Start();
        Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
        Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
        return window;
    }
    // Takes a whole test, answering "=" every time.
    void AnswerSameThroughout() {
        Click("sb_START");
        for (int trial = 0; trial < 30; ++trial) {
            // A failed ASSERT returns from this helper alone: the calling test still goes on to
            // its own checks and may fail there again. The trial number tells how far the answers
            // got.
            ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "trial " << trial;
            Click("sb_R");
        }
        ASSERT_TRUE(WaitForSituation(Situation::Results));
    }
    QStringList KeptFiles() const {
        // A folder that does not exist gives an empty list, so "nothing kept" holds whether or not
        // the folder was made. Files of other names are not counted.
        return QDir(QString::fromStdString(tonarik::PathToUtf8(results_)))
            .entryList({QStringLiteral("tonarik-*.json")}, QDir::Files);
    }
};

TEST_F(KeptResultsTest, ShowsTheVerdictAboveTheListWithAMarkAndAHintPerClass) {
    Tf_MainForm& window = StartWithASet();
    AnswerSameThroughout();
    ResultsPage& page = *Named<ResultsPage>(window, "ts_Finish");
    // The answer is in view at the default height, above the list.
    EXPECT_TRUE(page.lab_Werdykt->isVisible());
    // The label's bottom edge, carried over into the page's coordinates, may not lie below the
    // page.
    EXPECT_LE(page.lab_Werdykt->mapTo(&page, QPoint(0, page.lab_Werdykt->height())).y(),
              page.height());
    // Rules out a height of -1 or 0, with which the next check, that the text needs no more room
    // than the label has, would hold for nothing.
    EXPECT_GE(page.lab_Werdykt->heightForWidth(page.lab_Werdykt->width()),
              page.lab_Werdykt->fontMetrics().height());
    EXPECT_LE(page.lab_Werdykt->heightForWidth(page.lab_Werdykt->width()),
              page.lab_Werdykt->height());
    EXPECT_TRUE(page.lab_Werdykt->text().startsWith(QStringLiteral("Przy mniej niż 5 próbach")));
    for (int i = 1; i <= ClassCount; ++i) {
        const QString number = QString::number(i);
        auto* mark = window.findChild<QLabel*>(QStringLiteral("Znaczek") + number);
        auto* row = window.findChild<QWidget*>(QStringLiteral("Panelek") + number);
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("Barek") + number);
        ASSERT_NE(mark, nullptr);
        // Three trials decide nothing: even 3 right of 3 comes by guessing once in 8. So the mark
        // is a question mark whatever number the bar shows.
        EXPECT_EQ(mark->text(), QStringLiteral("?"));
        // The hint is rich text, so it is rendered to plain text before it is compared; the markup
        // itself may change freely.
        QTextDocument hint;
        hint.setHtml(row->toolTip());
        EXPECT_TRUE(hint.toPlainText().startsWith(QString::number(bar->value()) +
                                                  QStringLiteral(" z 3 trafnych, p = ")))
            << hint.toPlainText().toStdString();
    }
}

TEST_F(KeptResultsTest, KeepsAFinishedTestButNotOneLeftWithBack) {
    StartWithASet();
    Click("sb_START");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    Click("sb_R");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    // The answer has to be in place before the click, because the click is what brings up the
    // question it is for.
    boxes_.answers = {0};  // "Przerwij"
    Click("sb_Back");
    EXPECT_TRUE(KeptFiles().isEmpty()) << "a test left with Back is not a result";

    // Forgets the question that Back asked, so that the empty list at the end speaks of the
    // finished test alone.
    boxes_.boxes.clear();
    AnswerSameThroughout();
    EXPECT_EQ(KeptFiles().size(), 1);
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(KeptResultsTest, SaysOnceWhenTheTestCannotBeKeptAndStillShowsTheResults) {
    // A plain file of the folder's name keeps the folder from being made on every platform, and
    // for users whom denied permissions would not stop.
    folder_.WriteFile("wyniki", "a file where the folder should be");
    Tf_MainForm& window = StartWithASet();
    AnswerSameThroughout();
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].caption, QStringLiteral("BŁĄD !!!"));
    EXPECT_TRUE(boxes_.boxes[0].text.startsWith(
        QStringLiteral("Nie udało się zachować wyników testu w folderze ")));
    EXPECT_EQ(Named<QStackedWidget>(window, "nb_Zakladki")->currentWidget(),
              Named<ResultsPage>(window, "ts_Finish"));
    EXPECT_NE(window.findChild<QProgressBar*>(QStringLiteral("Barek1")), nullptr);
}

TEST_F(KeptResultsTest, SavesTheShownTestForASpreadsheetWhereTheUserSays) {
    Tf_MainForm& window = StartWithASet();
    AnswerSameThroughout();
    // QApplication::focusWidget() is null while no window of the program is active, and the keys
    // below are sent to what it returns. The window is therefore activated and waited for first.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The name's extension decides; a name without one gets the type chosen
    // in the dialog's list.
    const QByteArray csv = "\xEF\xBB\xBF\"krok\";\"klasa\";\"zestaw\";";
    // An .xlsx workbook is a ZIP archive, so its first four bytes tell it from the CSV, which
    // opens with a UTF-8 byte order mark and its quoted headings.
    const QByteArray workbook = "PK\x03\x04";
    // The first and last rows set the extension against the type chosen in the list, and
    // "Wyniki.XLSX" shows that capitals count as an extension and are kept. The saved names must
    // all differ, since the wait below only looks for a file to exist: a repeated name would be
    // satisfied by the earlier save.
    const struct {
        const char* asked;
        bool csvChosen;
        const char* saved;
        QByteArray start;
    } cases[] = {
        {"moje wyniki.csv", false, "moje wyniki.csv", csv},
        {"moje wyniki", false, "moje wyniki.xlsx", workbook},
        {"Wyniki.XLSX", false, "Wyniki.XLSX", workbook},
        {"tabela", true, "tabela.csv", csv},
        {"zeszyt.xlsx", true, "zeszyt.xlsx", workbook},
    };
    for (const auto& c : cases) {
        // These two fields are the user's reply to the save dialog, so they are set before the key
        // that asks for it.
        askedPath_ = QString::fromStdString(tonarik::PathToUtf8(folder_.Path() / c.asked));
        askedCsv_ = c.csvChosen;
        const QString saved = QString::fromStdString(tonarik::PathToUtf8(folder_.Path() / c.saved));
        // From the keyboard: the button takes no focus, Alt+Z reaches it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(saved); }, 2)) << c.asked;
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.start)) << c.asked;
        // The page says where, whole in its hint.
        const QLabel* said = Named<QLabel>(window, "lab_Zapisano");
        EXPECT_TRUE(said->isVisible()) << c.asked;
        EXPECT_EQ(said->toolTip(),
                  QStringLiteral("Zapisano w pliku ") + QDir::toNativeSeparators(saved));
    }
    EXPECT_TRUE(boxes_.boxes.empty());
    // Another test shown: nothing of it is saved yet.
    window.ShowKeptTest(SummarizeRecord(Trial().Record()));
    EXPECT_FALSE(Named<QLabel>(window, "lab_Zapisano")->isVisible());
}

TEST_F(KeptResultsTest, ShowsAnEarlierTestChosenFromTheList) {
    Tf_MainForm& window = StartWithASet();
    AnswerSameThroughout();
    // Noted before the page is left, to be compared with the bar that the kept file gives when the
    // test is opened again.
    const int firstBar = window.findChild<QProgressBar*>(QStringLiteral("Barek1"))->value();
    Click("sb_Back");
    // A damaged file in the folder is passed over.
    folder_.WriteFile("wyniki/tonarik-20000101-000000.json", "{ broken");

    ASSERT_TRUE(Button("sb_Wyniki")->isEnabled());
    Click("sb_Wyniki");
    // The click returns with the dialog still open, so it can be found among the window's children
    // and driven from here.
    auto* dialog = window.findChild<KeptTestsDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitFor([dialog] { return dialog->Complete(); }));
    // Rows are counted only once Complete() holds, as the list may still be filling before that.
    // The damaged file bears the name of a kept test, yet adds no row.
    ASSERT_EQ(dialog->list->rowCount(), 1);
    EXPECT_EQ(dialog->list->item(0, 1)->text(), QStringLiteral("30"));
    EXPECT_TRUE(dialog->lab_Werdykt->text().startsWith(QStringLiteral("Przy mniej niż")));
    dialog->showButton->click();
    EXPECT_EQ(Named<QStackedWidget>(window, "nb_Zakladki")->currentWidget(),
              Named<ResultsPage>(window, "ts_Finish"));
    EXPECT_EQ(window.CurrentSituation(), Situation::Results);
    EXPECT_EQ(window.findChild<QProgressBar*>(QStringLiteral("Barek1"))->value(), firstBar);
    QFile damaged(
        QString::fromStdString(tonarik::PathToUtf8(results_ / "tonarik-20000101-000000.json")));
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), QByteArray("{ broken")) << "left as it was";
}

// One rule gives the sentence, the marks and the file; the bars keep their
// colours by the share of right answers.
TEST_F(KeptResultsTest, ShowsAKeptTestsMarksColoursAndSentenceAsItsFileHasThem) {
    // Mark and colour follow different rules, and these rows pull them apart. Half right is green:
    // 5 of 10 when guessing, 10 of 20 in the last row. The slip's 4 of 5 is green as well, while
    // its 2 of 5 for FLAC and the 1 and 0 of 20 are red.
    const struct {
        const char* what;
        int trials;
        std::array<int, ClassCount> right;
    } cases[] = {
        {"a perfect listener", 10, {10, 10, 10, 10, 10, 10, 10, 10, 10, 5}},
        {"guessing", 10, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {"one slip at 064 kb/s", 5, {5, 4, 5, 5, 5, 5, 5, 5, 5, 2}},
        {"the wrong way round", 20, {1, 0, 10, 10, 10, 10, 10, 10, 10, 10}},
    };
    Tf_MainForm& window = StartWithASet();
    const QString folder = QString::fromStdString(tonarik::PathToUtf8(results_));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts without the file of the round before, so the dialog lists exactly one
        // test. SaveKeptTest makes the folder again.
        std::filesystem::remove_all(results_);
        const KeptTest test = TestWithRight(c.trials, c.right);
        const std::optional<QString> path =
            SaveKeptTest(folder, test, QDateTime::currentDateTime());
        ASSERT_TRUE(path.has_value());
        Click("sb_Wyniki");
        auto* dialog = window.findChild<KeptTestsDialog*>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(WaitFor([dialog] { return dialog->Complete(); }));
        ASSERT_EQ(dialog->list->rowCount(), 1);
        dialog->showButton->click();
        // The QPointer turns null when the dialog is deleted. Without this wait the next round's
        // findChild could return the old dialog, with the old test in it.
        ASSERT_TRUE(WaitFor([dialog = QPointer(dialog)] { return dialog.isNull(); }));

        QFile file(*path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QJsonArray classes = QJsonDocument::fromJson(file.readAll())
                                       .object()
                                       .value(QStringLiteral("classes"))
                                       .toArray();
        for (int i = 0; i < ClassCount; ++i) {
            const QJsonObject row = classes[i].toObject();
            const QString number = QString::number(i + 1);
            auto* mark = window.findChild<QLabel*>(QStringLiteral("Znaczek") + number);
            auto* bar = window.findChild<QProgressBar*>(QStringLiteral("Barek") + number);
            // The mark on the screen is checked against the verdict's name in the file, not
            // against a second table of expectations here.
            EXPECT_EQ(mark->text().toStdString(),
                      MarkNamed(row.value(QStringLiteral("verdict")).toString().toStdString()))
                << i;
            // Doubling the right answers avoids a division: 2 of 5 gives 4, less than 5, so red; 3
            // of 5 would give 6, so green.
            EXPECT_EQ(bar->palette().color(QPalette::Highlight),
                      2 * c.right[static_cast<std::size_t>(i)] >= c.trials ? QColor(Qt::green)
                                                                           : QColor(Qt::red))
                << i;
        }
        // As written, each number kept with its unit on one line (what all
        // tests together show may follow it).
        EXPECT_TRUE(Named<QLabel>(window, "lab_Werdykt")
                        ->text()
                        .startsWith(ui::KeepUnitsWhole(
                            VerdictSentence(test.verdict, QLocale().decimalPoint()))));
        // Each row's hint, as shown, is whole, however long.
        const ResultsView view = ViewOf(test, QLocale().decimalPoint(), false);
        for (int i = 0; i < ClassCount; ++i) {
            auto* row =
                window.findChild<QWidget*>(QStringLiteral("Panelek") + QString::number(i + 1));
            QTextDocument shown;
            shown.setHtml(row->toolTip());
            // The page joins numbers to their units with characters that the view's plain hint
            // does not have, so they are taken out before the two are compared.
            EXPECT_EQ(WithoutUnitGlue(shown.toPlainText()),
                      view.rows[static_cast<std::size_t>(i)].hint)
                << i;
        }
    }
}

// A search's page: the classes it climbed through with their own trial
// counts, the one it ended at, and the classes above it as not tested.
TEST_F(KeptResultsTest, ShowsASearchWithTheClassesAboveItsEndAsNotTested) {
    Tf_MainForm& window = StartWithASet();
    // A search of at most 20 trials a class that hears up to index 5, 192 kb/s, and stops at index
    // 6, 224 kb/s. Indexes 7 and 8 are never reached; FLAC, the last class, is tested all the
    // same.
    const KeptTest test = SearchHearingTo(20, 5);
    ASSERT_TRUE(SaveKeptTest(QString::fromStdString(tonarik::PathToUtf8(results_)), test,
                             QDateTime::currentDateTime()));
    Click("sb_Wyniki");
    auto* dialog = window.findChild<KeptTestsDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitFor([dialog] { return dialog->Complete(); }));
    EXPECT_EQ(dialog->list->item(0, 3)->text(), QStringLiteral("szukanie progu"));
    EXPECT_EQ(dialog->list->item(0, 1)->text(), QString::number(test.record.trials.size()))
        << "the trials the search took, not its most a class";
    EXPECT_EQ(dialog->list->item(0, 4)->text(), QStringLiteral("192 kb/s"));
    dialog->showButton->click();
    ASSERT_EQ(window.CurrentSituation(), Situation::Results);

    for (int i = 0; i < ClassCount; ++i) {
        const QString number = QString::number(i + 1);
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("Barek") + number);
        auto* mark = window.findChild<QLabel*>(QStringLiteral("Znaczek") + number);
        const bool tested = i <= 6 || i == FlacClass;
        EXPECT_EQ(bar->isEnabled(), tested) << i;
        if (tested) {
            // The bar's full length is the class's own number of trials, which in a search need
            // not be the 20 allowed.
            EXPECT_EQ(bar->maximum(), test.rows[static_cast<std::size_t>(i)].trials) << i;
        } else {
            EXPECT_EQ(bar->format(), QStringLiteral("nie badano")) << i;
        }
        // Six classes are heard, the one that ended the climb and FLAC are tested but not shown,
        // and the two between them carry no mark at all.
        const char* expected = i <= 5 ? "✔" : i == 6 || i == FlacClass ? "–" : "";
        EXPECT_EQ(mark->text(), QString::fromUtf8(expected)) << i;
    }
    EXPECT_TRUE(WithoutUnitGlue(Named<QLabel>(window, "lab_Werdykt")->text())
                    .contains(QStringLiteral("do 192 kb/s włącznie; przy 224 kb/s tego nie "
                                             "wykazano")));
}

// The list scrolls on its own below the whole sentence; from the keyboard
// too, since the page holds the focus.
TEST_F(KeptResultsTest, ReachesEveryRowByScrollingTheListFromTheKeyboard) {
    Tf_MainForm& window = StartWithASet();
    window.ShowKeptTest(TestWithRight(5, {5, 4, 5, 5, 5, 5, 5, 5, 5, 2}));
    ResultsPage& page = *Named<ResultsPage>(window, "ts_Finish");
    auto* list = window.findChild<QScrollArea*>(QStringLiteral("sbox_Wyniki"));
    ASSERT_NE(list, nullptr);
    EXPECT_LE(page.lab_Werdykt->heightForWidth(page.lab_Werdykt->width()),
              page.lab_Werdykt->height())
        << "the sentence stands whole";
    auto* flac = window.findChild<QWidget*>(QStringLiteral("Panelek10"));
    // The row is carried over into the viewport's coordinates and has to lie inside it whole; a
    // row cut by the edge counts as not visible.
    const auto flacVisible = [&] {
        const QRect shown = list->viewport()->rect();
        const QRect row(flac->mapTo(list->viewport(), QPoint(0, 0)), flac->size());
        return shown.contains(row);
    };
    QApplication::processEvents();  // the rows laid out
    EXPECT_TRUE(flacVisible()) << "at the default size all ten rows show";
    window.resize(window.minimumSize());
    QApplication::processEvents();
    ASSERT_FALSE(flacVisible()) << "at the smallest size the list needs scrolling";
    // The key goes to the page, not to the list, so the page itself has to pass it on.
    QTest::keyClick(&page, Qt::Key_End);
    EXPECT_TRUE(flacVisible());
    QTest::keyClick(&page, Qt::Key_Home);
    // Back at zero first, so that a value above zero after Down can only come from Down.
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    QTest::keyClick(&page, Qt::Key_Down);
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
}

// The window may be made larger or maximised: the results list takes the
// room, the settings stay at their size in the middle; back at the default
// size everything is where it was.
TEST_F(KeptResultsTest, AResizedWindowGivesItsRoomToTheListAndCentresTheSettings) {
    Tf_MainForm& window = StartWithASet();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The smallest size is the pages' design, every control whole; the
    // window opens larger.
    EXPECT_EQ(window.minimumSize(), QSize(526, 423));
    EXPECT_EQ(window.size(), QSize(640, 600));
    window.resize(window.minimumSize());
    QApplication::processEvents();
    // The positions at the smallest size are the measure for everything below, so they are taken
    // after the resize has been processed.
    const QSize designed = window.size();
    SettingsPage& settings = *Named<SettingsPage>(window, "ts_Start");
    const QRect trialsGroup = settings.GroupBox1->geometry();
    const QRect estimateGroup = settings.GroupBox3->geometry();

    window.ShowKeptTest(TestWithRight(5, {5, 4, 5, 5, 5, 5, 5, 5, 5, 2}));
    auto* list = window.findChild<QScrollArea*>(QStringLiteral("sbox_Wyniki"));
    ASSERT_NE(list, nullptr);
    // Without a list that scrolls here, finding no scrolling at the larger sizes would prove
    // nothing.
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0) << "at the smallest size it scrolls";
    const int designedListTop = list->mapTo(&window, QPoint(0, 0)).y();

    for (const QSize larger : {QSize(1366, 708), QSize(1024, 540)}) {
        window.resize(larger);
        QApplication::processEvents();
        EXPECT_EQ(window.size(), larger);
        EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << "all ten rows show";
        EXPECT_EQ(list->width(), larger.width());
        // Wider lines hold the introduction in fewer: the list starts higher,
        // under the whole introduction.
        EXPECT_LT(list->mapTo(&window, QPoint(0, 0)).y(), designedListTop);
        const QLabel* intro = Named<QLabel>(window, "Label8");
        EXPECT_LE(intro->heightForWidth(intro->width()), intro->height());
    }
    // The settings' groups keep their size and distances, moved by half the
    // room added; the band spans the window.
    Click("sb_Back");
    ASSERT_EQ(Named<QStackedWidget>(window, "nb_Zakladki")->currentWidget(), &settings);
    for (const QSize larger : {QSize(1366, 708), QSize(1024, 540)}) {
        window.resize(larger);
        QApplication::processEvents();
        // The page is reckoned 41 pixels lower than the window, so at the smallest size it is 526
        // by 382. In a window of 1366 by 708 it is 1366 by 667: 840 and 285 are added, and the
        // groups move by 420 and, the half being cut to a whole number, 142.
        const QSize added = settings.size() - QSize(designed.width(), designed.height() - 41);
        EXPECT_EQ(settings.GroupBox1->geometry(),
                  trialsGroup.translated(added.width() / 2, added.height() / 2));
        EXPECT_EQ(settings.GroupBox3->geometry(),
                  estimateGroup.translated(added.width() / 2, added.height() / 2));
        EXPECT_EQ(settings.Label4->width(), larger.width());
    }

    // Exact equality after two resizes shows that the halves cut to whole pixels do not add up to
    // a drift.
    window.resize(designed);
    QApplication::processEvents();
    EXPECT_EQ(settings.GroupBox1->geometry(), trialsGroup);
    EXPECT_EQ(settings.GroupBox3->geometry(), estimateGroup);
}

}  // namespace
}  // namespace tonarik::app::testing
