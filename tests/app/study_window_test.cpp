// A study taken in the window, as `tonarik --badanie PLIK` opens it: each
// listener under a pseudonym of their own, its text read first, its test
// kept with the study; refused with files other than the study's.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "app/new_study_dialog.h"
#include "app/study_report_dialog.h"
#include "app/thresholds_plot.h"
#include "platform/whole_file.h"
#include "results/kept_test.h"
#include "samples/sample_catalogue.h"
#include "samples/utf8_path.h"
#include "study/study_file.h"
#include "study/study_maker.h"
#include "study/study_package.h"
#include "tests/app/window_fixture.h"
#include "tests/support/sound_fixtures.h"

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;

// Holds the study as made beside its file, so the tests can compare ids, sets and files in kept
// records with what was handed out. WriteStudy has to run before Start, since the window opened
// there finds the study through studyFile_. The test that makes its study in the dialog does
// without it.
class StudyWindowTest : public WindowTest {
  protected:
    // A study of the set Pop: 3 trials a class of 1 s.
    void WriteStudy() {
        // Two sets are listed though the study asks for one: with Jazz also on disk, a test that
        // drew from the whole catalogue would show it in TrialSet().
        MakeTinySet("Pop");
        MakeTinySet("Jazz");
        WriteCatalogue("[SampleFolder]\nPop\nJazz\n");
        SampleCatalogue catalogue(samples_);
        ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
        study::StudyRequest request;
        request.name = "Czy słychać MP3?";
        request.description = "Słuchaj w słuchawkach.";
        request.sets = {"Pop"};
        // Three trials a class over ten classes give the 30 trials that the loops below answer.
        request.settings = {3, 1, false, false, Codec::Mp3};
        const auto made = study::MakeStudy(request, catalogue);
        // MakeStudy returns a variant, and std::get throws when it holds the other alternative, so
        // a refusal has to end here. The ASSERT macros return from the function they stand in,
        // which is why this helper returns void.
        ASSERT_TRUE(std::holds_alternative<study::Study>(made));
        study_ = std::get<study::Study>(made);
        const std::filesystem::path file = folder_.Path() / "badanie.tonarik-badanie";
        ASSERT_EQ(platform::WriteWholeFile(file, *study::StudyToJson(study_)),
                  platform::WholeFileWrite::Written);
        // Set only once the file is written. A test that wants the window to open without the
        // study empties studyFile_ again before Start.
        studyFile_ = QString::fromStdString(PathToUtf8(file));
    }
    study::Study study_;
};

// The three listeners share one results folder over three starts, so what each leaves there adds
// up and is read once, after the loop.
TEST_F(StudyWindowTest, EachListenerTakesItUnderTheirPseudonymWithItsSetsAlone) {
    WriteStudy();
    for (const char* listener : {"Ola", "Jan", "Ewa"}) {
        SCOPED_TRACE(listener);
        pseudonym_ = QString::fromUtf8(listener);
        // Boxes pile up over the starts; without clearing them the second listener would find two,
        // and the check for exactly one would fail.
        boxes_.boxes.clear();
        boxes_.answers = {0};  // "Rozpocznij"
        Start();
        // Reaching this situation means that the question was answered and the first trial has
        // played, so the box can be examined from here on.
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << BoxesShown();
        ASSERT_EQ(boxes_.boxes.size(), 1U);
        EXPECT_EQ(boxes_.boxes[0].caption, QStringLiteral("Badanie „Czy słychać MP3?”"));
        EXPECT_TRUE(boxes_.boxes[0].text.startsWith(QStringLiteral("Słuchaj w słuchawkach.")));
        EXPECT_EQ(boxes_.boxes[0].defaultAnswer, 0) << "Enter goes on";
        std::set<std::string> drawn;
        // Waits before each reading, because the next trial has to play before it can be answered.
        // The first pass goes straight through, as the window is already waiting for an answer.
        for (int trial = 0; trial < 30; ++trial) {
            ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "trial " << trial;
            drawn.insert(Trial().TrialSet());
            AnswerRight();
        }
        ASSERT_TRUE(WaitForSituation(Situation::Results));
        EXPECT_EQ(drawn, std::set<std::string>{"Pop"});
    }
    // Three kept tests, one a listener, each naming the study.
    std::set<std::string> pseudonyms;
    for (const StoredTest& kept : ListKeptTests(QString::fromStdString(PathToUtf8(results_)))) {
        // An ASSERT, as the study's fields are read through the optional right after it.
        ASSERT_TRUE(kept.test.record.study.has_value());
        EXPECT_EQ(kept.test.record.study->id, study_.id);
        EXPECT_EQ(kept.test.record.study->sets, study_.sets);
        pseudonyms.insert(kept.test.record.study->pseudonym);
    }
    EXPECT_EQ(pseudonyms, (std::set<std::string>{"Ola", "Jan", "Ewa"}));
}

// A study file dropped on the window is a study to take, not a recording.
TEST_F(StudyWindowTest, TakesAStudyFileDroppedOnTheWindow) {
    WriteStudy();
    // Takes the path away before Start, so the window opens without a study and the drop is the
    // only way in.
    const QString dropped = std::exchange(studyFile_, QString());
    pseudonym_ = QStringLiteral("Ola");
    boxes_.answers = {0};
    Tf_MainForm& window = Start();
    // Both events only point to this data and do not own it, so it has to outlive them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so whether the window took the drag can be read at
    // once, without waiting.
    QCoreApplication::sendEvent(&window, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << BoxesShown();
    EXPECT_EQ(Trial().Record().study->pseudonym, "Ola");
    // The other use of a dropped file would have opened this dialog.
    EXPECT_EQ(window.findChild<QDialog*>(QStringLiteral("AddRecordingDialog")), nullptr);
}

// Runs three refusals in turn on one study file: no pseudonym, a set whose file differs, and a
// file that holds no study. Each ends without a test; the order matters, as the later steps damage
// first the set and then the study file itself.
TEST_F(StudyWindowTest, NothingBeginsWithOtherFilesOrWithoutAPseudonym) {
    WriteStudy();
    // No pseudonym given: no question after it, no test.
    pseudonym_ = std::nullopt;
    Tf_MainForm& window = Start();
    // The condition is never true, so the wait runs its full time and gives a box or a test that
    // should not come the chance to appear.
    WaitFor([] { return false; }, 0.5);
    EXPECT_TRUE(boxes_.boxes.empty()) << BoxesShown();
    EXPECT_EQ(window.CurrentSituation(), Situation::Settings);

    // A listener whose Pop was encoded otherwise: one message naming the file.
    tonarik::testing::WriteSound(samples_ / "Pop" / "096.mp3", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                 44100, 2, tonarik::testing::MakeSignal(44100, 2, 44100, 440.0, 3));
    pseudonym_ = QStringLiteral("Ola");
    boxes_.answers = {0};
    Tf_MainForm& again = Start();
    // The first box is the study's question, answered with 0, and the second is the refusal. No
    // clearing is needed before this, since the part above left no boxes.
    ASSERT_TRUE(WaitFor([this] { return boxes_.boxes.size() >= 2; })) << BoxesShown();
    EXPECT_TRUE(boxes_.boxes[1].text.contains(QStringLiteral("Pop/096.mp3"))) << BoxesShown();
    EXPECT_EQ(again.CurrentSituation(), Situation::Settings) << "not begun";
    EXPECT_TRUE(ListKeptTests(QString::fromStdString(PathToUtf8(results_))).empty());

    // Not a study at all.
    ASSERT_EQ(
        platform::WriteWholeFile(PathFromUtf8(studyFile_.toStdString()), "{\"format\": \"x\"}"),
        platform::WholeFileWrite::Written);
    boxes_.boxes.clear();
    Start();
    ASSERT_TRUE(WaitFor([this] { return !boxes_.boxes.empty(); })) << BoxesShown();
    EXPECT_TRUE(boxes_.boxes[0].text.contains(QStringLiteral("nie jest badaniem")));
}

// An organiser makes a study in the window from the settings page's test,
// two listeners take it through "Otwórz badanie…", and their results,
// beside a copy of one and a damaged file, are gathered there.
TEST_F(StudyWindowTest, IsMadeTakenAndGatheredInTheWindow) {
    // No study file exists yet, so the window opens on its settings, and the same window serves
    // for making, taking and gathering.
    MakeTinySet("Pop");
    MakeTinySet("Jazz");
    WriteCatalogue("[SampleFolder]\nPop\nJazz\n");
    Tf_MainForm& window = Start();
    session::TestSettings settings;
    settings.trialsPerClass = 3;
    settings.playSeconds = 1;
    // Replaced before the dialog is opened: the 3 trials and 1 second expected in the saved study
    // come from here, not from the dialog's fields.
    Controller().Settings().Replace(settings);

    // Given without an ending. The file is read back below as klasa.tonarik-badanie, so the saving
    // has to add the ending itself.
    const QString studyFile = QString::fromStdString(PathToUtf8(folder_.Path() / "klasa"));
    studyPaths_ = {studyFile};
    Named<QAction>(window, "act_NoweBadanie")->trigger();
    // The trigger returns while the dialog is still open, so it can be found among the window's
    // children and filled in like any other widget.
    auto* made = window.findChild<NewStudyDialog*>();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->lst_Zestawy->count(), 2);
    EXPECT_FALSE(made->bt_Zapisz->isEnabled()) << "no name yet";
    made->ed_Nazwa->setText(QStringLiteral("Klasa 3b"));
    made->ed_Opis->setPlainText(QStringLiteral("Słuchaj w słuchawkach."));
    made->lst_Zestawy->item(1)->setCheckState(Qt::Unchecked);  // Jazz
    // Turns off one exclusion and leaves the other three as they stand: the saved study is
    // expected to hold true, true, true, false.
    made->cb_BezPrzerwanych->setChecked(false);
    made->bt_Zapisz->click();
    ASSERT_TRUE(WaitFor([this] { return !boxes_.boxes.empty(); })) << BoxesShown();
    EXPECT_EQ(boxes_.boxes[0].caption, QStringLiteral("Nowe badanie"));
    const std::optional<study::Study> study =
        study::ReadStudyFile(PathFromUtf8(studyFile.toStdString() + ".tonarik-badanie"));
    ASSERT_TRUE(study.has_value());
    EXPECT_EQ(study->name, "Klasa 3b");
    EXPECT_EQ(study->description, "Słuchaj w słuchawkach.");
    EXPECT_EQ(study->settings, (study::StudySettings{3, 1, false, false, Codec::Mp3}));
    ASSERT_EQ(study->sets.size(), 1U);
    EXPECT_EQ(study->sets[0].name, "Pop");
    EXPECT_EQ(study->exclusions, (study::Exclusions{true, true, true, false}));

    for (const char* listener : {"Ola", "Jan"}) {
        SCOPED_TRACE(listener);
        // Pseudonym, answer and path all have to be in place before the trigger, which starts the
        // questions that use them.
        pseudonym_ = QString::fromUtf8(listener);
        boxes_.answers = {0};
        studyPaths_ = {studyFile + QStringLiteral(".tonarik-badanie")};
        Named<QAction>(Window(), "act_OtworzBadanie")->trigger();
        for (int trial = 0; trial < 30; ++trial) {
            ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << BoxesShown();
            AnswerRight();
        }
        ASSERT_TRUE(WaitForSituation(Situation::Results));
        // Leaves the results page, so the next listener opens the study from the settings as the
        // first did.
        Click("sb_Back");
    }
    const std::vector<StoredTest> kept =
        ListKeptTests(QString::fromStdString(PathToUtf8(results_)));
    ASSERT_EQ(kept.size(), 2U);
    // The copy goes into a subfolder, so counting it as rejected also shows that gathering looks
    // below the chosen folder. With the cut-off JSON beside it that makes two rejected files,
    // while the two real tests give 2 × 30 = 60 trials.
    std::filesystem::create_directories(results_ / "kopie");
    std::filesystem::copy_file(PathFromUtf8(kept[0].path.toStdString()),
                               results_ / "kopie" / "kopia.json");
    ASSERT_EQ(platform::WriteWholeFile(results_ / "zepsuty.json", "{\"format\": "),
              platform::WholeFileWrite::Written);

    // Two paths for two questions: the study first, then the folder of results to gather.
    studyPaths_ = {studyFile + QStringLiteral(".tonarik-badanie"),
                   QString::fromStdString(PathToUtf8(results_))};
    Named<QAction>(Window(), "act_ZbierzBadanie")->trigger();
    auto* report = Window().findChild<StudyReportDialog*>();
    ASSERT_NE(report, nullptr);
    // The report is filled in after the dialog opens; its label and tables are read only once it
    // has a value.
    ASSERT_TRUE(WaitFor([report] { return report->Report().has_value(); }));
    EXPECT_TRUE(report->lab_Podsumowanie->text().startsWith(
        QStringLiteral("badanie Klasa 3b: słuchaczy: 2, prób: 60, odrzuconych plików: 2\n")))
        << report->lab_Podsumowanie->text().toStdString();
    EXPECT_EQ(report->tbl_Klasy->rowCount(), 10);
    // Both listeners had 3 of 3 right, but guessing does as well once in 2 × 2 × 2 = 8 times. That
    // p of 0.125 is above 0.05, so neither counts as hearing the class.
    EXPECT_EQ(report->tbl_Klasy->item(0, 1)->text(), QStringLiteral("0 z 2"))
        << "3 of 3 right is not a verdict";
    EXPECT_EQ(report->tbl_Sluchacze->rowCount(), 2);
    EXPECT_EQ(report->tbl_Odrzucone->rowCount(), 2);
    EXPECT_EQ(report->plot->Counts().front(), 2) << "both shown nothing";

    // Again without an ending: with askedCsv_ set, the report is expected in raport.csv.
    askedPath_ = QString::fromStdString(PathToUtf8(folder_.Path() / "raport"));
    askedCsv_ = true;
    report->bt_Zapisz->click();
    const std::optional<std::string> csv =
        platform::ReadWholeFile(folder_.Path() / "raport.csv", 1 << 20);
    ASSERT_TRUE(csv.has_value());
    // The three leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding of the Polish letters; the fields are quoted and parted by semicolons.
    EXPECT_TRUE(csv->starts_with("\xEF\xBB\xBF\"badanie\";\"Klasa 3b\""));
}

// A study handed out with its sets, opened by a listener without them: the
// set is added under the study's name before the test, which plays it.
TEST_F(StudyWindowTest, APackageAddsTheSetItsListenerLacksBeforeTheTest) {
    WriteStudy();
    SampleCatalogue catalogue(samples_);
    ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
    const std::filesystem::path package = folder_.Path() / "badanie.zip";
    // The package has to be written while Pop is still on disk, as its sounds go into it. Only
    // then are the folder and its catalogue entry removed, to stand for a listener who lacks the
    // set.
    ASSERT_TRUE(study::WriteStudyPackage(package, study_, catalogue));
    std::filesystem::remove_all(samples_ / "Pop");
    WriteCatalogue("[SampleFolder]\nJazz\n");
    // Without this, Start would open the bare study file, and the package would not be what brings
    // the set.
    studyFile_.clear();
    Start();

    pseudonym_ = QStringLiteral("Ola");
    boxes_.answers = {0};
    studyPaths_ = {QString::fromStdString(PathToUtf8(package))};
    Named<QAction>(Window(), "act_OtworzBadanie")->trigger();
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << BoxesShown();
    // Without the question mark, which no folder's name may hold.
    const std::string added = "Czy słychać MP3 – Pop";
    EXPECT_EQ(Trial().TrialSet(), added);
    ASSERT_TRUE(Trial().Record().study.has_value());
    EXPECT_EQ(Trial().Record().study->sets[0].name, added);
    // The set's name changes on the way in but its files must not: they are compared with those of
    // the study as first made.
    EXPECT_EQ(Trial().Record().study->sets[0].files, study_.sets[0].files);
    // The set has to be in the running window's own catalogue, not merely on disk.
    const std::vector<std::string>& listed = Controller().Catalogue().SampleSets();
    EXPECT_NE(std::ranges::find(listed, added), listed.end());
}

}  // namespace
}  // namespace tonarik::app::testing
