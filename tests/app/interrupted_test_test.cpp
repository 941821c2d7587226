// A test left before its end: the question before leaving, and continuing,
// keeping or discarding it at the next start.

#include <gtest/gtest.h>

#include <SDL.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include "app/kept_tests_dialog.h"
#include "app/results_page.h"
#include "app/settings_page.h"
#include "app/trial_page.h"
#include "samples/utf8_path.h"
#include "session/in_progress_file.h"
#include "tests/app/window_fixture.h"
#ifndef _WIN32
#include "tests/support/system_limits.h"
#endif

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;

// The answers of a question box, as the window offers them.
enum { Leave = 0, StayInTest = 1 };
// Positions in the offer's list of answers, to be queued in `boxes_.answers`. They must keep the
// order of the buttons, which ContinuesWhereItStoppedKeepingTheAnswersGiven checks: Kontynuuj,
// Zachowaj jako przerwany, Odrzuć.
enum { Continue = 0, KeepAsInterrupted = 1, Discard = 2 };
// The answers of the second question, which follows Discard. Cancelling is its default, so
// confirming has to be queued explicitly.
enum { ConfirmDiscard = 0, CancelDiscard = 1 };

// Fixture for tests that are left and found again. Each StartProgram stands for a new run over the
// same folders: "w-toku" holds the tests in progress and "wyniki" the kept ones, so what one run
// leaves on disk is what the next one finds.
class InterruptedTestTest : public WindowTest {
  protected:
    // The samples and the catalogue naming them are written here, before any test body can start
    // the program.
    InterruptedTestTest() {
        MakeTinySet("Pop");
        WriteCatalogue("[SampleFolder]\nPop\n");
    }

    // Starts the program and lets its start-up question, if any, come.
    Tf_MainForm& StartProgram() {
        Tf_MainForm& window = Start();
        // The condition never holds, so this waits out the full 0.2 s. A test that expects no
        // question needs the wait, or it could look at `boxes_` before the question had come.
        WaitFor([] { return false; }, 0.2);
        return window;
    }
    // Three trials for each of the ten classes make the 30 trials the texts below count on, with
    // excerpts of 1 s to keep the run short. Changing the 3 changes every "z 30" and the `i / 3`
    // of the class check.
    void StartTest() {
        Named<QScrollBar>(Window(), "sbar_IleProbek")->setValue(3);
        Named<QScrollBar>(Window(), "sbar_CzasUtworu")->setValue(1);
        Click("sb_START");
    }
    // Waits for each trial to take an answer before giving it. A failed ASSERT returns from this
    // helper only, not from the test that called it, so callers check the situation again
    // themselves.
    void AnswerRightTimes(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "answer " << i;
            AnswerRight();
        }
    }
    // Takes a test of N = 3 to the point of `answers` answers and leaves it
    // with Back.
    void InterruptAfter(int answers) {
        StartProgram();
        StartTest();
        AnswerRightTimes(answers);
        // Waits for the trial after the last answer, so that Back is pressed in a trial and not
        // between two. `answers` must be at least 1: with nothing answered, Back asks nothing and
        // the queued Leave would stay for a later question.
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
        // Queued before the click, because the question is answered while the click is being
        // handled.
        boxes_.answers = {Leave};
        Click("sb_Back");
        ASSERT_EQ(Window().CurrentSituation(), Situation::Settings);
    }

    // Goes by way of UTF-8, so that a temporary folder with letters outside ASCII in its path
    // reaches Qt unchanged.
    [[nodiscard]] QString Folder(const char* name) const {
        return QString::fromStdString(PathToUtf8(folder_.Path() / name));
    }
    // Gives bare names, which callers join to the folder again. Only *.jsonl files directly in the
    // folder count: neither a ".lock" beside one nor a file set aside in a subfolder does. A
    // folder that does not exist gives an empty list.
    [[nodiscard]] QStringList InProgressFiles() const {
        return QDir(Folder("w-toku")).entryList({QStringLiteral("*.jsonl")}, QDir::Files);
    }
    // Reads the results files in order of name. The list does not go into subfolders, and it is
    // empty when "wyniki" is missing. A file that is not JSON still adds an empty object, so the
    // count is that of files, not of readable tests.
    [[nodiscard]] std::vector<QJsonObject> KeptTests() const {
        std::vector<QJsonObject> tests;
        const QDir folder(Folder("wyniki"));
        for (const QString& name :
             folder.entryList({QStringLiteral("tonarik-*.json")}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            // EXPECT and not ASSERT: ASSERT returns without a value, which a function returning a
            // vector cannot do.
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            tests.push_back(QJsonDocument::fromJson(file.readAll()).object());
        }
        return tests;
    }
    // Counts by caption, so a test can tell the offer from the question that confirms discarding
    // it. The cast is there because count_if returns a signed number, while the counts it is
    // compared with are unsigned.
    [[nodiscard]] std::size_t Questions(const QString& caption) const {
        return static_cast<std::size_t>(std::ranges::count_if(
            boxes_.boxes, [&](const RecordedBoxes::Box& box) { return box.caption == caption; }));
    }
};

// The trials as the results file keeps them, without their times.
QJsonArray Trials(const QJsonObject& kept) {
    // Builds a new array from copies of the trials, so removing the time leaves `kept` as it was
    // read.
    QJsonArray trials;
    for (const QJsonValue& value : kept.value(QStringLiteral("trials")).toArray()) {
        QJsonObject trial = value.toObject();
        trial.remove(QStringLiteral("answerSeconds"));
        trials.append(trial);
    }
    return trials;
}

TEST_F(InterruptedTestTest, AsksBeforeLeavingATestWithAnswersByBackCloseOrTheWindow) {
    StartProgram();
    StartTest();
    // Nothing answered, nothing to lose: Back leaves at once.
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    Click("sb_Back");
    EXPECT_EQ(Window().CurrentSituation(), Situation::Settings);
    EXPECT_TRUE(boxes_.boxes.empty());
    // A test left without an answer leaves no file behind either, so a later start would have
    // nothing to offer.
    EXPECT_TRUE(InProgressFiles().isEmpty());

    StartTest();
    AnswerRightTimes(2);
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Back", [this] { Click("sb_Back"); }},
        {"Zamknij", [this] { Click("SpeedButton2"); }},
        {"the window's close", [this] { Window().close(); }},
    };
    for (const auto& [way, leave] : ways) {
        // Emptied for each way of leaving, so that box 0 is the question this way asked and a way
        // that asks nothing fails the count below.
        boxes_.boxes.clear();
        boxes_.answers = {StayInTest};
        leave();
        ASSERT_EQ(boxes_.boxes.size(), 1u) << way;
        const RecordedBoxes::Box& question = boxes_.boxes[0];
        EXPECT_EQ(question.caption, QStringLiteral("Przerwać test?")) << way;
        EXPECT_TRUE(question.text.startsWith(
            QStringLiteral("Przerwać test? Udzielone dotąd odpowiedzi (2 z 30) są zachowane")))
            << question.text.toStdString();
        EXPECT_EQ(question.answers,
                  (QStringList{QStringLiteral("Przerwij"), QStringLiteral("Wróć do testu")}));
        EXPECT_EQ(question.defaultAnswer, StayInTest) << "Enter keeps the test going";
        // Staying returns to the same trial with both answers kept, which is why the next way can
        // expect the same "2 z 30".
        EXPECT_EQ(Window().CurrentSituation(), Situation::AwaitingAnswer) << way;
        EXPECT_TRUE(Window().isVisible()) << way;
    }
    // Leaving keeps the answers in the test's in-progress file.
    boxes_.answers = {Leave};
    Window().close();
    EXPECT_FALSE(Window().isVisible());
    ASSERT_EQ(InProgressFiles().size(), 1);
    // The index is valid because the ASSERT above has stopped the test unless there is exactly one
    // file.
    QFile file(QDir(Folder("w-toku")).filePath(InProgressFiles()[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<session::InProgressTest> left = session::ReadInProgress(file.readAll());
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->record.trials.size(), 2u);
    EXPECT_TRUE(KeptTests().empty());
}

// Continued, the test keeps the answers given and draws the rest afresh
// (the session's tests check that, handed the same draws, it plays what an
// uninterrupted test would have).
TEST_F(InterruptedTestTest, ContinuesWhereItStoppedKeepingTheAnswersGiven) {
    InterruptAfter(7);
    // value(0) gives an empty name when the list is empty, where an index would read past its end.
    // The ASSERT on opening then reports the missing file.
    QFile left(QDir(Folder("w-toku")).filePath(InProgressFiles().value(0)));
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    const std::optional<session::InProgressTest> before = session::ReadInProgress(left.readAll());
    // Closed before the program starts, as it will write to this file and remove it at the end,
    // and Windows does not remove a file held open. What was read stays in `before` for the
    // comparison after the file is gone.
    left.close();
    ASSERT_TRUE(before.has_value());
    ASSERT_EQ(before->record.trials.size(), 7u);
    // Forgets the question asked on leaving, so that box 0 is the offer.
    boxes_.boxes.clear();
    Tf_MainForm& window = StartProgram();  // Enter: continue
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    const RecordedBoxes::Box& offer = boxes_.boxes[0];
    EXPECT_EQ(offer.caption, QStringLiteral("Przerwany test"));
    EXPECT_NE(offer.text.indexOf(QStringLiteral("został przerwany po 7 z 30 prób")), -1)
        << offer.text.toStdString();
    EXPECT_NE(offer.text.indexOf(QStringLiteral("Kontynuować go od próby 8?")), -1);
    EXPECT_EQ(offer.answers,
              (QStringList{QStringLiteral("Kontynuuj"), QStringLiteral("Zachowaj jako przerwany"),
                           QStringLiteral("Odrzuć")}));
    EXPECT_EQ(offer.defaultAnswer, Continue);
    EXPECT_EQ(Named<QStackedWidget>(window, "nb_Zakladki")->currentWidget(),
              Named<TrialPage>(window, "ts_Test"));
    EXPECT_TRUE(
        Named<QLabel>(window, "p_BanerTop")->text().startsWith(QStringLiteral("  Krok 8/30")))
        << Named<QLabel>(window, "p_BanerTop")->text().toStdString();
    EXPECT_EQ(Named<QScrollBar>(window, "sbar_CzasUtworu")->value(), 1)
        << "the test's own settings";

    // 7 answers from before and 23 now make the 30 of the whole test. One too few and the results
    // would never come.
    AnswerRightTimes(23);
    ASSERT_TRUE(WaitForSituation(Situation::Results));
    const std::vector<QJsonObject> kept = KeptTests();
    ASSERT_EQ(kept.size(), 1u);
    const QJsonArray trials = Trials(kept[0]);
    ASSERT_EQ(trials.size(), 30);
    for (qsizetype i = 0; i < trials.size(); ++i) {
        const QJsonObject trial = trials[i].toObject();
        EXPECT_EQ(trial.value(QStringLiteral("step")).toInt(), i + 1);
        // Three trials to a class: steps 1 to 3 are class 0 and steps 28 to 30 class 9. The test
        // stopped after 7, inside class 2 (6 / 3 = 2), so the first trials after continuing have
        // to finish that class (7 / 3 and 8 / 3 = 2) before class 3 begins.
        EXPECT_EQ(trial.value(QStringLiteral("classIndex")).toInt(), i / 3) << "in class order";
        if (i < 7) {
            const TrialRecord& given = before->record.trials[static_cast<std::size_t>(i)];
            EXPECT_EQ(trial.value(QStringLiteral("kind")).toInt(), given.kind) << i;
            EXPECT_EQ(trial.value(QStringLiteral("set")).toString().toStdString(), given.set) << i;
        }
    }
    // toBool() is false for a missing key as well, so this holds whether the file says false or
    // leaves the key out.
    EXPECT_FALSE(kept[0].value(QStringLiteral("interrupted")).toBool());
    // One entry for the one time the test was taken up again.
    EXPECT_EQ(kept[0].value(QStringLiteral("resumed")).toArray().size(), 1);
    EXPECT_TRUE(InProgressFiles().isEmpty());

    // Kept: nothing is offered again.
    boxes_.boxes.clear();
    StartProgram();
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(InterruptedTestTest, KeepsATestAsInterruptedWithItsAnswersAndNoVerdict) {
    InterruptAfter(4);
    boxes_.answers = {KeepAsInterrupted};
    Tf_MainForm& window = StartProgram();
    EXPECT_EQ(window.CurrentSituation(), Situation::Settings);
    const std::vector<QJsonObject> kept = KeptTests();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].value(QStringLiteral("interrupted")).toBool());
    EXPECT_EQ(kept[0].value(QStringLiteral("trials")).toArray().size(), 4);
    // isNull() is false for a missing key, so this asks that the key be there and hold null. The
    // same goes for each verdict below.
    EXPECT_TRUE(kept[0].value(QStringLiteral("heardUpTo")).isNull());
    for (const QJsonValue& row : kept[0].value(QStringLiteral("classes")).toArray()) {
        EXPECT_TRUE(row.toObject().value(QStringLiteral("verdict")).isNull());
    }
    EXPECT_TRUE(InProgressFiles().isEmpty());

    // The earlier results list it as interrupted; shown, it claims nothing.
    {
        KeptTestsDialog history(Folder("wyniki"), boxes_, nullptr);
        // The dialog may still be reading the folder once it is constructed, so its rows are
        // looked at only when it says it is complete.
        ASSERT_TRUE(WaitFor([&] { return history.Complete(); }));
        ASSERT_EQ(history.list->rowCount(), 1);
        EXPECT_TRUE(history.lab_Werdykt->text().startsWith(
            QStringLiteral("Test przerwany po 4 z 30 prób")));
        EXPECT_EQ(history.list->item(0, 1)->text(), QStringLiteral("4 z 30"));
        EXPECT_EQ(history.list->item(0, 4)->text(), QStringLiteral("\u2014")) << "no threshold";
        // Called while the dialog is still alive, because the test shown is taken from its list.
        window.ShowKeptTest(history.Tests()[0].test);
    }
    EXPECT_TRUE(Named<QLabel>(window, "lab_Werdykt")
                    ->text()
                    .startsWith(QStringLiteral("Test przerwany po 4 z 30 prób")));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Znaczek1"))->text(), QString());

    boxes_.boxes.clear();
    StartProgram();
    EXPECT_TRUE(boxes_.boxes.empty()) << "a kept test is not offered again";
}

// Every answer given, but not kept (here: a file in the results folder's
// place): the next start has nothing to continue and keeps it as finished,
// saying so, instead of offering to go on from a trial past the last.
TEST_F(InterruptedTestTest, KeepsATestAnsweredToItsEndAsFinished) {
    StartProgram();
    // The folder is swapped for a file after the program has started and before the test begins.
    // Keeping the results then fails at the end of the test, while the answers still go to
    // "w-toku".
    std::filesystem::remove_all(folder_.Path() / "wyniki");
    folder_.WriteFile("wyniki", "not a folder");
    StartTest();
    AnswerRightTimes(30);
    ASSERT_TRUE(WaitForSituation(Situation::Results));
    ASSERT_EQ(InProgressFiles().size(), 1) << "what could not be kept stays";
    // Takes the obstacle away, so that the next start can make the folder and keep the test.
    std::filesystem::remove(folder_.Path() / "wyniki");

    boxes_.boxes.clear();
    StartProgram();
    EXPECT_EQ(Window().CurrentSituation(), Situation::Settings);
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(boxes_.boxes[0].answers.isEmpty()) << "said, not asked";
    EXPECT_TRUE(boxes_.boxes[0].text.contains(QStringLiteral("miał już wszystkie odpowiedzi (30)")))
        << boxes_.boxes[0].text.toStdString();
    // Kept with all 30 trials and not marked as interrupted, unlike a test the user chose to keep
    // before its end.
    const std::vector<QJsonObject> kept = KeptTests();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(kept[0].value(QStringLiteral("interrupted")).toBool());
    EXPECT_EQ(kept[0].value(QStringLiteral("trials")).toArray().size(), 30);
    EXPECT_TRUE(InProgressFiles().isEmpty());
}

TEST_F(InterruptedTestTest, DiscardsATestOnlyWhenAskedTwice) {
    InterruptAfter(3);
    boxes_.boxes.clear();
    // Taken in this order: the offer gets Discard, the confirmation Cancel, which brings the offer
    // back, then Discard again and this time Confirm. That makes four boxes, two of each caption.
    boxes_.answers = {Discard, CancelDiscard, Discard, ConfirmDiscard};
    StartProgram();
    EXPECT_EQ(Questions(QStringLiteral("Przerwany test")), 2u);
    ASSERT_EQ(Questions(QStringLiteral("Odrzucić przerwany test?")), 2u);
    // Box 1 is the first confirmation, as the two kinds of question alternate from the offer at 0.
    // The ASSERT above makes sure it exists.
    EXPECT_EQ(boxes_.boxes[1].defaultAnswer, CancelDiscard);
    EXPECT_TRUE(InProgressFiles().isEmpty());
    EXPECT_TRUE(KeptTests().empty()) << "no result of its own";
    // Its answers kept as evidence.
    const std::vector<std::filesystem::path> discarded =
        KeptTestFiles(DiscardedFolder(Folder("wyniki")));
    // The discarded test lies in a folder of its own, which is why KeptTests() finds none while
    // this finds one.
    ASSERT_EQ(discarded.size(), 1U);
    const std::optional<StoredTest> read = ReadKeptTest(discarded[0]);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->test.record.discarded);
    EXPECT_EQ(read->test.record.trials.size(), 3U);

    boxes_.boxes.clear();
    StartProgram();
    EXPECT_TRUE(boxes_.boxes.empty());
}

// Kept, but the program stopped before it could let the in-progress file
// go: the next start finds the test kept, offers nothing and keeps no
// second file of it.
TEST_F(InterruptedTestTest, NeverKeepsATestTwice) {
    InterruptAfter(4);
    const QString path = QDir(Folder("w-toku")).filePath(InProgressFiles().value(0));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are held here because keeping the test removes the file. Written back below under
    // the same name, they give the state of a program stopped between the two steps.
    const QByteArray left = file.readAll();
    file.close();
    boxes_.answers = {KeepAsInterrupted};
    StartProgram();
    ASSERT_EQ(KeptTests().size(), 1u);
    ASSERT_TRUE(InProgressFiles().isEmpty());

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(left);
    file.close();
    boxes_.boxes.clear();
    StartProgram();
    EXPECT_TRUE(boxes_.boxes.empty()) << boxes_.boxes[0].text.toStdString();
    // The leftover file is removed as well, or each later start would come upon it again.
    EXPECT_TRUE(InProgressFiles().isEmpty());
    EXPECT_EQ(KeptTests().size(), 1u);
}

// A damaged file: the question says how many lines could not be read and
// where the file is kept as it was; one with no test to read is named once.
TEST_F(InterruptedTestTest, SaysWhatOfADamagedFileCouldNotBeReadAndWhereItIsKept) {
    InterruptAfter(6);
    const QString path = QDir(Folder("w-toku")).filePath(InProgressFiles().value(0));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QList<QByteArray> lines = file.readAll().split('\n');
    lines[4][0] = '#';  // the fourth answer
    // After readAll() the position is at the end of the file. Without emptying it first, the
    // changed lines would be added after the intact ones.
    ASSERT_TRUE(file.resize(0));
    file.write(lines.join('\n'));
    file.close();

    boxes_.boxes.clear();
    boxes_.answers = {KeepAsInterrupted};
    StartProgram();
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    const QString aside =
        QDir(Folder("w-toku")).filePath(QStringLiteral("uszkodzone/") + QFileInfo(path).fileName());
    EXPECT_TRUE(boxes_.boxes[0].text.contains(QStringLiteral("przerwany po 3 z 30 prób")))
        << boxes_.boxes[0].text.toStdString();
    EXPECT_TRUE(boxes_.boxes[0].text.endsWith(
        QStringLiteral("Wierszy jego pliku, których nie dało się odczytać: 3. Plik w pierwotnej "
                       "postaci zachowano w ") +
        QDir::toNativeSeparators(aside) + u'.'))
        << boxes_.boxes[0].text.toStdString();
    // The damaged file is set aside in a subfolder under its own name, so the test can be kept
    // from what was readable without losing the rest.
    EXPECT_TRUE(QFileInfo::exists(aside));
    ASSERT_EQ(KeptTests().size(), 1u);
    // Only the answers before the damaged line reach the results file.
    EXPECT_EQ(Trials(KeptTests()[0]).size(), 3);

    // No line of it reads as a test: kept aside, said once.
    InterruptAfter(2);
    const QString second = QDir(Folder("w-toku")).filePath(InProgressFiles().value(0));
    QFile damaged(second);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    QByteArray bytes = damaged.readAll();
    // One byte is enough: without the settings, the two intact answers after them belong to no
    // test that can be read.
    bytes[1] = '#';  // the settings' first line
    ASSERT_TRUE(damaged.resize(0));
    damaged.write(bytes);
    damaged.close();
    boxes_.boxes.clear();
    // No answer is queued, as with no test to continue there is nothing to choose.
    StartProgram();
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(boxes_.boxes[0].text.startsWith(
        QStringLiteral("Z pliku przerwanego testu nie dało się odczytać żadnej odpowiedzi")))
        << boxes_.boxes[0].text.toStdString();
    boxes_.boxes.clear();
    StartProgram();
    // The file was moved out of the way at the start before, so this one does not come upon it.
    EXPECT_TRUE(boxes_.boxes.empty());
}

#ifndef _WIN32
// A folder that takes no writing (here: every write fails, as on a full
// disk) keeps the test waiting, and says so.
TEST_F(InterruptedTestTest, SaysATestWaitsWhereNothingCanBeWritten) {
    InterruptAfter(2);
    boxes_.boxes.clear();
    {
        // Limits the size of files to 0 bytes, so reading still works and writing does not. The
        // limit lasts until the end of this block, and the start after it can write again.
        const tonarik::testing::FileSizeLimit nothing(0);
        StartProgram();
    }
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(boxes_.boxes[0].text.contains(
        QStringLiteral("czeka przerwany test, ale nie można go teraz kontynuować")))
        << boxes_.boxes[0].text.toStdString();
    EXPECT_EQ(InProgressFiles().size(), 1) << "left as it is";
    boxes_.answers = {KeepAsInterrupted};
    StartProgram();
    EXPECT_EQ(KeptTests().size(), 1u) << "offered once writing works again";
}
#endif

// A lock no running program can be confirmed to hold (here: garbled) is
// said, with a way out; taken over, the test is offered as any other.
TEST_F(InterruptedTestTest, AsksBeforeTakingOverALockItCannotConfirm) {
    InterruptAfter(2);
    const QString path = QDir(Folder("w-toku")).filePath(InProgressFiles().value(0));
    // The lock lies beside the test's file, under the same name with ".lock" added. It has to be
    // there before the start that is to find it.
    QFile lock(path + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("?\n");
    lock.close();

    boxes_.boxes.clear();
    boxes_.answers = {1};  // "Zostaw"
    StartProgram();
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(boxes_.boxes[0].text.startsWith(QStringLiteral("Przerwany test ")));
    EXPECT_TRUE(boxes_.boxes[0].text.contains(QStringLiteral("możesz go przejąć")))
        << boxes_.boxes[0].text.toStdString();
    EXPECT_EQ(boxes_.boxes[0].answers,
              (QStringList{QStringLiteral("Przejmij"), QStringLiteral("Zostaw")}));
    EXPECT_EQ(boxes_.boxes[0].defaultAnswer, 1) << "Enter leaves it";
    // The lock does not end in ".jsonl" and is not counted, so the 1 is the test itself, left
    // where it was.
    EXPECT_EQ(InProgressFiles().size(), 1);

    boxes_.boxes.clear();
    // Two questions come in turn, the lock first and then the usual offer, so the answers have to
    // be queued in that order.
    boxes_.answers = {0, KeepAsInterrupted};  // "Przejmij", then keep it
    StartProgram();
    ASSERT_EQ(boxes_.boxes.size(), 2u);
    EXPECT_EQ(boxes_.boxes[1].caption, QStringLiteral("Przerwany test"));
    EXPECT_TRUE(boxes_.boxes[1].text.contains(QStringLiteral("przerwany po 2 z 30 prób")));
    EXPECT_EQ(KeptTests().size(), 1u);
    EXPECT_TRUE(InProgressFiles().isEmpty());
}

TEST_F(InterruptedTestTest, OffersNoTestThatAnotherRunningProgramHolds) {
    InterruptAfter(2);
    {
        // Held as another program taking it up would hold it.
        auto held = session::InProgressFile::TakeUnheld(Folder("w-toku")).tests;
        // The test counts as held while `held` exists. The block ends its life before the second
        // start, which may then offer the test. Without this check, an empty `held` would leave
        // the test free and the start below would offer it.
        ASSERT_EQ(held.size(), 1u);
        boxes_.boxes.clear();
        StartProgram();
        EXPECT_TRUE(boxes_.boxes.empty());
    }
    boxes_.answers = {KeepAsInterrupted};
    StartProgram();
    // `boxes_` need not be emptied first: the start above asked nothing, so this counts only the
    // new offer.
    EXPECT_EQ(Questions(QStringLiteral("Przerwany test")), 1u);
}

TEST_F(InterruptedTestTest, SaysOnceWhenAnswersCannotBeWrittenDownAndGoesOn) {
    // Written before the program starts, so the folder for tests in progress can never be made.
    folder_.WriteFile("w-toku", "a file where the folder should be");
    StartProgram();
    StartTest();
    AnswerRightTimes(30);
    ASSERT_TRUE(WaitForSituation(Situation::Results));
    // Thirty answers fail to be written down, yet there is one box: the warning is not repeated
    // with each answer.
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].caption, QStringLiteral("UWAGA !!!"));
    EXPECT_TRUE(boxes_.boxes[0].text.startsWith(
        QStringLiteral("Nie udało się zapisać odpowiedzi w folderze ")));
    // The results go to another folder, so the finished test is kept all the same.
    EXPECT_EQ(KeptTests().size(), 1u);
}

// Uses the plain fixture, since nothing is interrupted here.
TEST_F(WindowTest, KeepsATestPlayedThroughNoDeviceMarkedAndClaimsNothing) {
    // Set before the program starts, so that the sound output it asks for cannot be opened.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    silentDriver_ = "disk";  // silent for the program, and as fast as the tests need
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    Tf_MainForm& window = Start();
    // Five trials for each of the ten classes, hence the 50 answers below.
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(5);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    Click("sb_START");
    for (int trial = 0; trial < 50; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "trial " << trial;
        AnswerRight();
    }
    ASSERT_TRUE(WaitForSituation(Situation::Results));
    EXPECT_TRUE(Named<QLabel>(window, "lab_Werdykt")
                    ->text()
                    .startsWith(QStringLiteral("Ten test odbył się bez urządzenia dźwiękowego")));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Znaczek1"))->text(), QString())
        << "all right, yet nothing is claimed";

    // Takes the results folder from the fixture, as Folder() belongs to the other test class.
    const QDir folder(QString::fromStdString(PathToUtf8(results_)));
    const QStringList kept = folder.entryList({QStringLiteral("tonarik-*.json")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile file(folder.filePath(kept[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    // Checks that the key is written at all, which tells a missing "output" apart from one of
    // another value when the next check fails.
    EXPECT_TRUE(saved.contains(QStringLiteral("output")));
    EXPECT_TRUE(saved.value(QStringLiteral("output")).isNull());
    EXPECT_TRUE(saved.value(QStringLiteral("heardUpTo")).isNull());
    EXPECT_TRUE(saved.value(QStringLiteral("classes"))
                    .toArray()[0]
                    .toObject()
                    .value(QStringLiteral("verdict"))
                    .isNull());
}

}  // namespace
}  // namespace tonarik::app::testing
