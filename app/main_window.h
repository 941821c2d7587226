#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <QWidget>

#include <optional>
#include <thread>

#include "app/button_states.h"
#include "app/history_evidence_reader.h"
#include "app/message_boxes.h"
#include "app/recording_choice.h"
#include "app/save_choice.h"
#include "audio/audio_engine.h"
#include "audio/engine_events.h"
#include "engine/random.h"
#include "engine/trial_sequence.h"
#include "results/kept_test.h"
#include "samples/program_layout.h"
#include "samples/sample_catalogue.h"
#include "session/listening_controller.h"
#include "study/study_file.h"

class QProgressDialog;
class QScrollBar;
class QStackedWidget;
class QToolButton;

namespace tonarik::maker {
struct SetPlan;
}  // namespace tonarik::maker

namespace tonarik::app {

class ButtonBar;
class RecordingJob;
class ResultsPage;
class SettingsPage;
class TrialPage;

// The program's title, shown as the main window's caption.
[[nodiscard]] QString ApplicationTitle();

// The main window "Tf_MainForm": the settings, trial and results pages above
// a bar of four buttons.
class Tf_MainForm final : public QWidget {
    Q_OBJECT

  public:
    // What the window works with; the entry passes the real ones, tests
    // their own.
    struct Services {
        // Where the sets are read from and new ones made.
        ProgramLayout layout;
        // The sound output, through which its events reach their listeners.
        audio::EngineEvents* audioEvents = nullptr;
        MessageBoxes* messages = nullptr;
        std::function<void()> requestEnd;  // ends the program from its event loop
        std::function<void()> showAbout;   // shows the About window, if there is one
        session::SessionFolders folders;   // where tests are kept (and listed), and those under way
        // The listening test the window shows.
        session::ListeningController* controller = nullptr;
        // Asks where to save the results for a spreadsheet, and as which
        // type; an empty path: cancelled.
        std::function<SaveChoice(const QString& suggested)> askSavePath;
        // Asks which recording to make a set from; empty: cancelled.
        std::function<QString()> askRecordingPath;
        // A study to take once the window is up; empty: none.
        QString studyFile;
        // Asks the listener's pseudonym for the study named; none:
        // cancelled. Null: a dialog.
        std::function<std::optional<QString>(const QString& study)> askPseudonym;
        // Asks for a study file to open, where to write a new one
        // (`suggested` first), or the folder of a study's results; empty:
        // cancelled. Null: a file dialog.
        std::function<QString(StudyPath asked, const QString& suggested)> askStudyPath;
    };

    using Situation = app::Situation;

    explicit Tf_MainForm(Services services, QWidget* parent = nullptr);
    ~Tf_MainForm() override;

    // Start-up: records the installation, loads the catalogue (ending the
    // program after its messages when there is none) and shows the settings.
    void FormCreate();

    [[nodiscard]] Situation CurrentSituation() const;

    // The desktop session or the system is ending the program: it closes
    // without asking, and a test under way stays to be continued.
    void EndWithoutAsking();

    // Saves the shown test as a spreadsheet file at `path`; false (after
    // saying so) when it cannot be written.
    enum class SavedAs { Workbook, Csv };
    bool SaveResults(const QString& path, SavedAs type);
    // Shows a kept test on the results page.
    // A test on the results page: one just taken, or one kept earlier (the
    // page then says when it was taken and with which recordings).
    enum class Taken { Earlier, JustNow };
    void ShowKeptTest(const KeptTest& test, Taken taken = Taken::Earlier);

    // Makes a sample set from the recording at `path`: asks the set's
    // options, then makes it in the background with a progress dialog, and
    // lists it in the running program's catalogue. Only on the settings page.
    void AddRecording(const QString& path);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The controls, by the names they are known by.
    QStackedWidget* nb_Zakladki;
    SettingsPage* ts_Start;
    TrialPage* ts_Test;
    ResultsPage* ts_Finish;
    ButtonBar* Panel1;

    // Handlers.
    void FormShow();
    void FormClose();
    void sbar_IleProbekScroll(int value);
    void sbar_CzasUtworuScroll(int value);
    bool sbar_IleProbekKeyDown(QScrollBar* bar, int key);
    void sb_STARTClick();
    // What the test tells, shown.
    void ConnectTheTest();
    // START waits for the sets' measuring: a progress dialog the listener
    // may cancel.
    void ShowWaitingForSets(int measured, int listed);
    void HideWaitingForSets();
    void SayStartRefused(const session::StartRefusal& refusal);
    void AskAboutMismatch(const std::string& set, const MismatchedSet& mismatch);
    void SaySetsKeptOut(const std::vector<session::SetExclusion>& sets);
    void ShowTrialStarted(const session::TrialShown& trial);
    void SayStalled(session::TrialStart::Result why);
    void ShowFinished(const session::KeepResult& kept);
    void sb_AClick(QToolButton* button);
    void Image1Click();
    void Image3Click();
    void sb_BackClick();
    void SpeedButton2Click();
    void sb_AboutClick();
    void sb_WynikiClick();
    void sb_ZapiszClick();
    void sb_DodajClick();
    void sb_NagraniaClick();
    // The catalogue read again after sets were made, renamed or removed.
    void ReloadCatalogue();
    // The set `from` is now named `to`, or gone when `to` is empty.
    void RecordingRenamed(const QString& from, const QString& to);
    // Says so (once) when no set can be written into the samples folder.
    bool SamplesFolderWritable();
    // The options dialog for `path`, the folder being writable.
    void OfferRecording(const QString& path,
                        const std::optional<RecordingChoice>& previous = std::nullopt);
    void StartRecordingJob(const QString& path, const RecordingChoice& choice,
                           const maker::SetPlan& plan);
    bool CanAddRecording();
    void RecordingJobFinished(RecordingJob* job, bool ok, const QString& error, const QString& name,
                              double seconds, const QStringList& notices);

    // Start-up and shutdown.
    // Without a device the program goes on silently (on its own clock), after
    // a warning.
    void InitAudio();
    // Says what opening the output came to (no device, or the chosen one
    // missing: once) and lists the outputs with the one in use chosen.
    void ShowOutput(const session::OutputOpened& opened);
    // The listener chose another output on the settings page.
    void ChooseOutput();
    // "Sprawdź odsłuch…": the listening check with the chosen recording.
    void CheckListening();
    void StopAudio();
    // Offers each test left unfinished (and held by no other running
    // program): continue it, keep it as interrupted, or discard it.
    void OfferInterruptedTests();
    // Opens the study in `path`: checks it, asks the pseudonym, shows its
    // text and begins its test (refused when the files differ).
    void OpenStudy(const QString& path);
    // The studies' menu: a study file chosen and opened; a new study made
    // from the settings page's test; a study's results gathered from a
    // folder into its report.
    // Its test begun under `pseudonym`.
    void BeginStudy(const study::Study& study, const std::string& pseudonym);
    void OpenStudyClick();
    void NewStudyClick();
    void GatherStudyClick();
    [[nodiscard]] QString AskStudyPath(StudyPath asked, const QString& suggested = {});
    // One message for the tests in progress that cannot be offered: files
    // kept aside with no test to read, tests in a folder that takes no
    // writing.
    void SayWhatCannotBeTakenUp(const session::TakenTests& taken);
    // Asks whether to take over the test at `path`, whose lock no running
    // program can be confirmed to hold, and adds it to `taken` if so.
    void TakeOverIfAsked(const QString& path, session::TakenTests& taken);
    // Whether the interrupted test may be thrown away, asked once more.
    bool ConfirmDiscard(int answered);
    void ResumeTest(std::unique_ptr<session::InProgressFile> file, session::InProgressTest test);

    // The test.
    void UpdateEstimate();
    // Fills the settings page's choice of recordings from the catalogue, with
    // the choice remembered from the last run.
    void ListRecordings();
    void UpdateBanner();
    void BeginTrialPage();
    // Clears what the last trial showed.
    void ClearTrial();
    // During a test with answers: whether the user agrees to leave it (it
    // stays to be continued at the next start).
    bool ConfirmInterruption();
    [[nodiscard]] bool TestUnderWay() const;
    void ReplaySlot(audio::Slot slot);
    // The trial's phase changed: the buttons and the replay offer follow.
    void TrialPhaseChanged();
    void ShowSlotPlaying(audio::Slot slot, bool playing);
    // The free trial's panel as the comparison stands now.
    void ShowComparison();

    // The window.
    void ShowPage(QWidget* page);
    void UpdateButtons();
    void Enter(Screen screen);
    void ShowError(const QString& caption, const QString& text);
    // A set's line in a list of sets: “NAME”: what was found of it.
    [[nodiscard]] static QString SetLine(const std::string& set, const QString& what);

    Services services_;
    session::ListeningController& controller_;
    session::TestSession& session_;  // the controller's trial
    QProgressDialog* waitingForSets_ = nullptr;
    Screen screen_ = Screen::Settings;
    std::optional<KeptTest> shownTest_;
    // Reads what every test together shows for the results page.
    std::unique_ptr<HistoryEvidenceReader> historyReader_;
    RecordingJob* job_ = nullptr;
    bool shown_ = false;
    bool closed_ = false;
    bool ending_ = false;  // closing without asking
    // Adds a study package's sets; last, so it ends before anything it
    // reports to goes.
    std::jthread studySets_;
};

}  // namespace tonarik::app
