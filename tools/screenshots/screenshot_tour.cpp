// Drives the program through a short test and saves a screenshot of each
// page, so the windows can be looked at as a user sees them. A developer's
// tool: scripts/screenshots.sh runs it under a virtual display.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "about/about_window.h"
#include "app/add_recording_dialog.h"
#include "app/listening_check_dialog.h"
#include "app/main_window.h"
#include "app/new_study_dialog.h"
#include "app/program.h"
#include "app/recording_progress.h"
#include "app/recordings_dialog.h"
#include "app/results_page.h"
#include "app/settings_page.h"
#include "app/study_report_dialog.h"
#include "app/trial_page.h"
#include "decoding/frame_decoder.h"
#include "engine/plan_design.h"
#include "engine/threshold_search.h"
#include "engine/trial_kinds.h"
#include "language/program_language.h"
#include "maker/mp3_encoder.h"
#include "maker/pcm.h"
#include "maker/user_text.h"
#include "study/study_file.h"
#include "ui/fonts.h"

namespace {

using tonarik::app::ResultsPage;
using tonarik::app::Tf_MainForm;
using tonarik::app::TrialPage;

// The control named `name` among `root`'s children, as the user finds it by
// its label; the tour cannot go on without it.
template <class Control>
Control* Named(const QObject& root, const char* name) {
    Control* found = root.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control named %s", name);
    }
    return found;
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

void Save(QWidget& window, const QString& name) {
    QApplication::processEvents();
    const QString path = qEnvironmentVariable("TONARIK_SCREENSHOT_DIR") + u'/' + name;
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// Prints the boxes; an information box is also shown and shot, then closed.
class SilentBoxes final : public tonarik::app::MessageBoxes {
  public:
    void Show(QWidget* owner, Icon icon, const QString& caption, const QString& text) override {
        std::printf("box: %s: %s\n", qPrintable(caption), qPrintable(text));
        if (icon == Icon::Information) {
            QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, owner);
            box.setTextFormat(Qt::PlainText);
            box.show();
            WaitFor([] { return false; }, 300);
            Save(box, QStringLiteral("12-add-done.png"));
        }
    }
    // Shows the question, shoots it as `shots` names it (when it does), and
    // answers the next of `answers` (the default when none is left).
    int Ask(QWidget* owner, Icon, const QString& caption, const QString& text,
            const QStringList& buttons, int defaultAnswer) override {
        std::printf("question: %s: %s\n", qPrintable(caption), qPrintable(text));
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner);
        box.setTextFormat(Qt::PlainText);
        for (const QString& button : buttons) {
            QPushButton* added = box.addButton(button, QMessageBox::ActionRole);
            if (box.buttons().size() - 1 == defaultAnswer) {
                box.setDefaultButton(added);
            }
        }
        box.show();
        WaitFor([] { return false; }, 300);
        if (!shots.empty()) {
            Save(box, shots.front());
            shots.erase(shots.begin());
        }
        if (answers.empty()) {
            return defaultAnswer;
        }
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::vector<int> answers;
    std::vector<QString> shots;
};

// A finished test of N trials per class whose listener answers as `answer`
// says for a trial's kind.
tonarik::TestRecord MadeUpRecord(
    int trials, const std::function<int(int classIndex, int t, int kind)>& answer) {
    tonarik::TestRecord record;
    record.trialsPerClass = trials;
    record.playSeconds = 5;
    record.finished = "2026-12-15T10:00:00+01:00";
    for (int c = 0; c < tonarik::ClassCount; ++c) {
        for (int t = 0; t < trials; ++t) {
            tonarik::TrialRecord trial;
            trial.step = static_cast<int>(record.trials.size()) + 1;
            trial.classIndex = c;
            trial.kind = t % 4;
            trial.answer = answer(c, t, trial.kind);
            trial.correct = tonarik::IsCorrect(trial.kind, trial.answer);
            record.trials.push_back(trial);
        }
    }
    return record;
}

tonarik::KeptTest MadeUpTest(int trials,
                             const std::function<int(int classIndex, int t, int kind)>& answer) {
    return tonarik::SummarizeRecord(MadeUpRecord(trials, answer));
}

// `record` kept as interrupted after its first `answered` trials.
tonarik::KeptTest Interrupted(tonarik::TestRecord record, std::size_t answered) {
    record.trials.resize(answered);
    record.interrupted = true;
    return tonarik::SummarizeRecord(record);
}

// A threshold search of at most `most` trials a class by a listener who
// hears every class up to `lastHeard` and answers "=" above it and in FLAC.
tonarik::TestRecord MadeUpSearchRecord(int most, int lastHeard) {
    tonarik::TestRecord record;
    record.mode = tonarik::TestMode::ThresholdSearch;
    record.plan = tonarik::DesignClassPlan(most);
    record.trialsPerClass = most;
    record.playSeconds = 5;
    record.finished = "2026-12-15T10:00:00+01:00";
    tonarik::ThresholdSearch search(*record.plan, tonarik::Mp3ClassCount);
    tonarik::RandomGenerator generator(2026);
    std::array<int, tonarik::ClassCount> inClass{};
    while (!search.Finished()) {
        tonarik::TrialRecord trial;
        trial.step = search.Step();
        trial.classIndex = search.DrawClass(generator);
        // The four kinds in turn in each class: "=" right in half of them.
        trial.kind = inClass[static_cast<std::size_t>(trial.classIndex)]++ % 4;
        trial.answer = trial.classIndex <= lastHeard ? tonarik::CorrectAnswer(trial.kind)
                                                     : tonarik::AnswerSame;
        trial.correct = tonarik::IsCorrect(trial.kind, trial.answer);
        record.trials.push_back(trial);
        static_cast<void>(search.RecordAnswer(trial.classIndex, trial.correct));
    }
    return record;
}

tonarik::KeptTest MadeUpSearch(int most, int lastHeard) {
    return tonarik::SummarizeRecord(MadeUpSearchRecord(most, lastHeard));
}

// A set put together by hand from the demo's files, its 128 kb/s file
// encoded elsewhere with the encoder's delay left in: the list of sets says
// it plays lined up.
void MakeHandMadeSet(const std::filesystem::path& samples) {
    const std::filesystem::path set = samples / "Z innego kodera";
    std::filesystem::copy(samples / "Demo", set, std::filesystem::copy_options::recursive);
    std::filesystem::remove(set / "set.ini");
    std::vector<float> music(1105 * 2, 0.0f);
    if (auto decoder = tonarik::decoding::FrameDecoder::Open(set / "wav.wav")) {
        std::vector<float> block(8192 * 2);
        while (const tonarik::audio::FrameCount got = decoder->Decode(block.data(), 8192)) {
            music.insert(music.end(), block.begin(), block.begin() + got * 2);
        }
    }
    music.resize(music.size() - 1105 * 2);
    const auto mp3 = tonarik::maker::EncodeMp3(tonarik::maker::QuantiseTo16Bits(music, false), 128);
    if (mp3) {
        std::ofstream(set / "128.mp3", std::ios::binary | std::ios::trunc) << *mp3;
    }
    std::ofstream(samples / "config.ini", std::ios::binary | std::ios::app) << "Z innego kodera\n";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    tonarik::ui::InstallFontSubstitutes();
    // In the desktop's language, as the program: LANGUAGE=en shoots the English windows.
    tonarik::language::InstallLanguage(tonarik::language::ChooseLanguage(QLocale().uiLanguages()));
    tonarik::maker::SetTranslator(&tonarik::language::TranslateUtf8);
    QTemporaryDir settingsFolder;
    // A copy of the samples beside the program, so adding a set leaves the
    // real ones alone.
    const std::filesystem::path samples =
        std::filesystem::path(settingsFolder.path().toStdString()) / "Sample";
    std::filesystem::copy(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "Sample",
        samples, std::filesystem::copy_options::recursive);
    std::filesystem::copy(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "help",
        std::filesystem::path(settingsFolder.path().toStdString()) / "help",
        std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(
        samples / "Demo" / "wav.wav",
        std::filesystem::path(settingsFolder.path().toStdString()) / "moje nagranie.wav");
    MakeHandMadeSet(samples);
    SilentBoxes boxes;
    tonarik::app::ProgramOptions options;
    options.programFolder = settingsFolder.path();
    options.userDataFolder = settingsFolder.filePath(QStringLiteral("dane"));
    options.executablePath = QCoreApplication::applicationFilePath();
    options.askRecordingPath = [&settingsFolder] {
        return settingsFolder.filePath(QStringLiteral("moje nagranie.wav"));
    };
    options.installRecordFile = settingsFolder.filePath(QStringLiteral("record.ini"));
    options.messages = &boxes;
    options.seed = 2026;
    // With TONARIK_INFO_URL the About window asks that server for news.
    options.infoFileUrl = QUrl(qEnvironmentVariable("TONARIK_INFO_URL"));
    const bool online = !options.infoFileUrl.isEmpty();
    options.isOnline = [online] { return online; };
    tonarik::app::ProgramOptions secondOptions = options;
    tonarik::app::Program program(std::move(options));
    program.Start();
    Tf_MainForm& window = program.MainWindow();
    tonarik::about::TF_About& aboutWindow = program.About();
    // With TONARIK_SCREENSHOT_FILL the window takes the screen as a
    // maximised one does (less a caption and a task bar).
    if (qEnvironmentVariableIsSet("TONARIK_SCREENSHOT_FILL")) {
        const QRect screen = window.screen()->availableGeometry();
        window.setGeometry(screen.adjusted(0, 30, 0, -30));
    }
    WaitFor([] { return false; }, 300);
    Save(window, QStringLiteral("1-settings.png"));

    // A set from the user's own recording.
    boxes.shots = {QStringLiteral("12-add-done.png")};
    window.findChild<QToolButton*>(QStringLiteral("sb_Dodaj"))->click();
    if (auto* dialog = window.findChild<tonarik::app::AddRecordingDialog*>()) {
        dialog->ed_Nazwa->setText(QStringLiteral("Moje nagranie"));
        WaitFor([] { return false; }, 300);
        Save(*dialog, QStringLiteral("10-add-options.png"));
        // Past the recording's end: the set's real length is said.
        dialog->se_Start->setValue(25.0);
        WaitFor([] { return false; }, 300);
        Save(*dialog, QStringLiteral("27-add-past-the-end.png"));
        dialog->se_Start->setValue(0.0);
        dialog->sb_Dodaj->click();
        // The dialog goes with the set's making: a guarded pointer.
        const QPointer<tonarik::app::RecordingProgress> progress =
            window.findChild<tonarik::app::RecordingProgress*>(QStringLiteral("RecordingProgress"));
        if (progress != nullptr &&
            WaitFor([&] { return progress == nullptr || progress->bar->value() >= 4; }) &&
            progress != nullptr) {
            Save(*progress, QStringLiteral("11-add-progress.png"));
        }
        WaitFor([&] { return progress == nullptr; }, 60000);
    }

    // The recordings: one chosen for the test, and the list of every set.
    QComboBox* recordings = Named<QComboBox>(window, "cb_Nagrania");
    recordings->setCurrentIndex(recordings->findData(QStringLiteral("Moje nagranie")));
    Save(window, QStringLiteral("20-settings-recording-chosen.png"));
    Named<QToolButton>(window, "sb_Nagrania")->click();
    if (auto* list =
            window.findChild<tonarik::app::RecordingsDialog*>(QStringLiteral("RecordingsDialog"))) {
        WaitFor([&] { return !program.Controller().SetChecks().Measuring(); });
        WaitFor([] { return false; }, 300);
        Save(*list, QStringLiteral("21-recordings.png"));
        // The hand-made set chosen: how its file is played, under the list.
        list->Choose(1);
        WaitFor([] { return false; }, 300);
        Save(*list, QStringLiteral("29-recordings-lined.png"));
        list->close();
    }
    recordings->setCurrentIndex(0);

    // The listening check, its passage in the left ear.
    Named<QToolButton>(window, "sb_Odsluch")->click();
    if (auto* check = window.findChild<tonarik::app::ListeningCheckDialog*>()) {
        WaitFor([check] { return check->sb_Lewe->isEnabled(); });
        // Shot as it starts to sound: the output here runs ahead of real time.
        bool shot = false;
        QObject::connect(check, &tonarik::app::ListeningCheckDialog::Started,
                         [check, &shot](tonarik::app::Ear ear, qint64) {
                             if (ear == tonarik::app::Ear::Left && !shot) {
                                 shot = true;
                                 Save(*check, QStringLiteral("28-listening-check.png"));
                             }
                         });
        check->Play(tonarik::app::Ear::Left);
        WaitFor([&shot] { return shot; }, 5000);
        check->close();
    }

    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(2);
    Named<QCheckBox>(window, "cb_Powtorki")->setChecked(true);
    window.findChild<QToolButton*>(QStringLiteral("sb_START"))->click();
    if (!WaitFor([&] { return Named<QLabel>(window, "Image2")->isVisible(); })) {
        return 1;
    }
    Save(window, QStringLiteral("2-trial-slot-a-playing.png"));
    if (!WaitFor(
            [&] { return window.CurrentSituation() == Tf_MainForm::Situation::AwaitingAnswer; })) {
        return 1;
    }
    Save(window, QStringLiteral("3-waiting-for-answer.png"));

    // Right answers up to 160 kb/s, then always "=", so the list shows both colours.
    while (window.CurrentSituation() != Tf_MainForm::Situation::Results) {
        if (!WaitFor([&] {
                return window.CurrentSituation() == Tf_MainForm::Situation::AwaitingAnswer;
            })) {
            return 1;
        }
        const int right =
            tonarik::CorrectAnswer(program.Controller().Trial().Sequence().TrialKind());
        const int answer =
            program.Controller().Trial().Sequence().ClassIndex() <= 4 ? right : tonarik::AnswerSame;
        Named<TrialPage>(window, "ts_Test")->AnswerButton(answer)->click();
    }
    Save(window, QStringLiteral("4-results.png"));
    bool answered = !online;
    QObject::connect(&aboutWindow, &tonarik::about::TF_About::RemoteInfoApplied,
                     [&answered] { answered = true; });
    window.findChild<QToolButton*>(QStringLiteral("sb_About"))->click();
    WaitFor([&answered] { return answered; }, 5000);
    WaitFor([] { return false; }, 300);
    Save(aboutWindow, QStringLiteral("5-about.png"));
    if (aboutWindow.sb_DownUpdate->isVisible()) {
        // The update button's hint as the user sees it on hovering.
        QToolButton* update = aboutWindow.sb_DownUpdate;
        QToolTip::showText(update->mapToGlobal(QPoint(20, 20)), update->toolTip(), update);
        WaitFor([] { return false; }, 300);
        const QRect around = aboutWindow.frameGeometry().adjusted(-40, -40, 200, 120);
        const QString path =
            qEnvironmentVariable("TONARIK_SCREENSHOT_DIR") + QStringLiteral("/6-about-hint.png");
        aboutWindow.screen()
            ->grabWindow(0, around.x(), around.y(), around.width(), around.height())
            .save(path);
        std::printf("%s\n", qPrintable(path));
    }
    aboutWindow.close();

    // The results page for four listeners.
    const auto right = [](int, int, int kind) { return tonarik::CorrectAnswer(kind); };
    window.ShowKeptTest(MadeUpTest(5, right));
    Save(window, QStringLiteral("7-results-perfect-n5.png"));
    window.ShowKeptTest(MadeUpTest(10, [](int, int, int) { return tonarik::AnswerSame; }));
    Save(window, QStringLiteral("8-results-always-same.png"));
    window.ShowKeptTest(MadeUpTest(3, right));
    Save(window, QStringLiteral("9-results-n3.png"));
    // Right throughout but once at 064 kb/s.
    window.ShowKeptTest(MadeUpTest(5, [](int classIndex, int t, int kind) {
        const int answer = tonarik::CorrectAnswer(kind);
        return classIndex == 1 && t == 0 ? (answer + 1) % 3 : answer;
    }));
    Save(window, QStringLiteral("22-results-slip-at-064.png"));

    // The threshold search: its settings, a trial's banner, and the results
    // of a listener who hears up to 192 kb/s.
    window.findChild<QToolButton*>(QStringLiteral("sb_Back"))->click();
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(20);
    Named<QCheckBox>(window, "cb_SzukajProgu")->setChecked(true);
    WaitFor([] { return false; }, 300);
    Save(window, QStringLiteral("16-settings-search.png"));
    window.findChild<QToolButton*>(QStringLiteral("sb_START"))->click();
    if (WaitFor(
            [&] { return window.CurrentSituation() == Tf_MainForm::Situation::AwaitingAnswer; })) {
        Save(window, QStringLiteral("17-search-trial.png"));
    }
    window.findChild<QToolButton*>(QStringLiteral("sb_Back"))->click();
    window.ShowKeptTest(MadeUpSearch(20, 5));
    Save(window, QStringLiteral("18-search-results-192.png"));
    if (auto* list = Named<ResultsPage>(window, "ts_Finish")
                         ->findChild<QScrollArea*>(QStringLiteral("sbox_Wyniki"))) {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        Save(window, QStringLiteral("19-search-results-end.png"));
    }
    // Interrupted: a fixed test of 20 a class after 25 answers, and a search
    // in the middle of 160 kb/s.
    window.ShowKeptTest(Interrupted(MadeUpRecord(20, right), 25));
    Save(window, QStringLiteral("23-results-interrupted-fixed.png"));
    window.ShowKeptTest(Interrupted(MadeUpSearchRecord(20, 5), 26));
    Save(window, QStringLiteral("24-results-interrupted-search.png"));
    Named<QCheckBox>(window, "cb_SzukajProgu")->setChecked(false);
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);

    // Free comparison: its settings, and a trial with the loop narrowed to a
    // passage while B sounds.
    window.findChild<QToolButton*>(QStringLiteral("sb_Back"))->click();
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(8);
    Named<QCheckBox>(window, "cb_Swobodnie")->setChecked(true);
    WaitFor([] { return false; }, 300);
    Save(window, QStringLiteral("25-settings-free.png"));
    window.findChild<QToolButton*>(QStringLiteral("sb_START"))->click();
    if (WaitFor(
            [&] { return window.CurrentSituation() == Tf_MainForm::Situation::AwaitingAnswer; })) {
        tonarik::session::TestSession& session = program.Controller().Trial();
        session.SwitchTo(tonarik::audio::Source::B);
        session.SetLoop(5 * tonarik::audio::OutputRate / 2, 4 * tonarik::audio::OutputRate);
        WaitFor([] { return false; }, 700);
        Save(window, QStringLiteral("26-free-trial-loop.png"));
    }
    window.findChild<QToolButton*>(QStringLiteral("sb_Back"))->click();
    Named<QCheckBox>(window, "cb_Swobodnie")->setChecked(false);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(2);

    // A test left after four answers, offered at the next start and kept as
    // interrupted; then the earlier results list it.
    window.findChild<QToolButton*>(QStringLiteral("sb_Back"))->click();
    window.findChild<QToolButton*>(QStringLiteral("sb_START"))->click();
    for (int given = 0; given < 4; ++given) {
        if (!WaitFor([&] {
                return window.CurrentSituation() == Tf_MainForm::Situation::AwaitingAnswer;
            })) {
            return 1;
        }
        Named<TrialPage>(window, "ts_Test")->AnswerButton(tonarik::AnswerSame)->click();
    }
    boxes.answers = {0};  // "Przerwij"
    boxes.shots = {QStringLiteral("13-interrupt-question.png")};
    window.close();
    // Earlier tests for the chart: fixed tests and searches, two on one day,
    // one whose FLAC control came out heard, beside the ones taken above.
    QDirIterator kept(settingsFolder.path(), {QStringLiteral("tonarik-*.json")}, QDir::Files,
                      QDirIterator::Subdirectories);
    if (kept.hasNext()) {
        const QString folder = QFileInfo(kept.next()).absolutePath();
        const auto rightUpTo = [](int last, bool flacHeard) {
            return [last, flacHeard](int classIndex, int, int kind) {
                const bool heard =
                    classIndex == tonarik::FlacClass ? flacHeard : classIndex <= last;
                return heard ? tonarik::CorrectAnswer(kind) : tonarik::AnswerSame;
            };
        };
        const auto keep = [&folder](tonarik::TestRecord record, const QDateTime& when) {
            record.started = when.addSecs(-900).toString(Qt::ISODate).toStdString();
            record.finished = when.toString(Qt::ISODate).toStdString();
            static_cast<void>(
                tonarik::SaveKeptTest(folder, tonarik::SummarizeRecord(record), when));
        };
        const QDate day(2026, 12, 1);
        keep(MadeUpRecord(10, rightUpTo(3, false)), QDateTime(day, QTime(9, 0)));
        keep(MadeUpSearchRecord(20, 4), QDateTime(day.addDays(3), QTime(18, 10)));
        keep(MadeUpRecord(10, rightUpTo(5, true)), QDateTime(day.addDays(3), QTime(19, 30)));
        keep(MadeUpSearchRecord(20, 5), QDateTime(day.addDays(9), QTime(20, 0)));
        keep(MadeUpRecord(10, rightUpTo(-1, false)), QDateTime(day.addDays(12), QTime(8, 15)));
    }
    // The studies' questions, answered in turn; the listener is "Ola".
    std::vector<QString> studyAnswers;
    secondOptions.askStudyPath = [&studyAnswers](tonarik::app::StudyPath, const QString&) {
        QString answer;
        if (!studyAnswers.empty()) {
            answer = studyAnswers.front();
            studyAnswers.erase(studyAnswers.begin());
        }
        return answer;
    };
    secondOptions.askPseudonym = [](const QString&) {
        return std::optional<QString>(QStringLiteral("Ola"));
    };
    boxes.answers = {1};  // "Zachowaj jako przerwany"
    boxes.shots = {QStringLiteral("14-offer-at-start.png")};
    tonarik::app::Program again(std::move(secondOptions));
    again.Start();
    WaitFor([] { return false; }, 300);
    again.MainWindow().findChild<QToolButton*>(QStringLiteral("sb_Wyniki"))->click();
    if (auto* history = again.MainWindow().findChild<QDialog*>(QStringLiteral("KeptTestsDialog"))) {
        WaitFor([] { return false; }, 500);
        Save(*history, QStringLiteral("15-history-with-interrupted.png"));
        history->close();
    }
    // A study of the settings page's test, made in the window; thirty
    // made-up listeners' results gathered into its report; a listener's
    // first trial of it.
    Tf_MainForm& second = again.MainWindow();
    tonarik::session::TestSettings fixed;
    again.Controller().Settings().Replace(fixed);
    const QString studyFile = settingsFolder.filePath(QStringLiteral("klasa.tonarik-badanie"));
    studyAnswers = {studyFile};
    Named<QAction>(second, "act_NoweBadanie")->trigger();
    if (auto* made = second.findChild<tonarik::app::NewStudyDialog*>()) {
        made->ed_Nazwa->setText(QStringLiteral("Czy słychać MP3 128?"));
        made->ed_Opis->setPlainText(QStringLiteral("Słuchaj w słuchawkach, w cichym pokoju."));
        WaitFor([] { return false; }, 200);
        Save(*made, QStringLiteral("30-new-study.png"));
        const QPointer<tonarik::app::NewStudyDialog> open(made);
        made->bt_Zapisz->click();
        // Closed once written, and gone.
        WaitFor([&open] { return open.isNull(); }, 10000);
    }
    const std::optional<tonarik::study::Study> study =
        tonarik::study::ReadStudyFile(std::filesystem::path(studyFile.toStdString()));
    if (study) {
        const QString gathered = settingsFolder.filePath(QStringLiteral("zebrane"));
        QDir().mkpath(gathered);
        for (int listener = 0; listener < 30; ++listener) {
            const int hearsUpTo = listener % 7 - 1;
            tonarik::TestRecord record =
                MadeUpRecord(5, [hearsUpTo](int classIndex, int t, int kind) {
                    const bool heard =
                        classIndex != tonarik::FlacClass &&
                        (classIndex <= hearsUpTo || (classIndex == hearsUpTo + 1 && t < 2));
                    return heard ? tonarik::CorrectAnswer(kind) : tonarik::AnswerSame;
                });
            record.study = tonarik::TestStudy{
                study->id, study->name, "słuchacz " + std::to_string(listener + 1), study->sets};
            const QDateTime when(QDate(2027, 1, 2), QTime(9, 0).addSecs(600 * listener));
            record.started = when.addSecs(-300).toString(Qt::ISODate).toStdString();
            record.finished = when.toString(Qt::ISODate).toStdString();
            static_cast<void>(
                tonarik::SaveKeptTest(gathered, tonarik::SummarizeRecord(record), when));
        }
        studyAnswers = {studyFile, gathered};
        Named<QAction>(second, "act_ZbierzBadanie")->trigger();
        if (QPointer<tonarik::app::StudyReportDialog> report =
                second.findChild<tonarik::app::StudyReportDialog*>()) {
            WaitFor([&report] { return report->Report().has_value(); }, 10000);
            Save(*report, QStringLiteral("32-study-report.png"));
            report->findChild<QTabWidget*>()->setCurrentIndex(1);
            WaitFor([] { return false; }, 200);
            Save(*report, QStringLiteral("33-study-thresholds.png"));
            report->close();
        }
        boxes.answers = {0};  // "Rozpocznij"
        studyAnswers = {studyFile};
        Named<QAction>(second, "act_OtworzBadanie")->trigger();
        if (WaitFor([&] {
                return second.CurrentSituation() == Tf_MainForm::Situation::AwaitingAnswer;
            })) {
            Save(second, QStringLiteral("31-study-trial.png"));
        }
    }
    boxes.answers = {0};  // "Przerwij"
    second.close();
    return 0;
}
