#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

#include "app/message_boxes.h"
#include "app/save_choice.h"
#include "audio/audio_engine.h"
#include "audio/engine_events.h"
#include "engine/random.h"
#include "session/listening_controller.h"

class QSettings;

namespace tonarik::about {
class TF_About;
}

namespace tonarik::app {

class Tf_MainForm;

// What differs between the ways the program is put together (the program
// itself, its window tests, the screenshot tour, the benchmarks). Everything
// left empty gets what the program uses.
struct ProgramOptions {
    QString programFolder;             // the executable's folder; empty: the running one's
    QString userDataFolder;            // empty: the user's data folder for the program
    QString executablePath;            // recorded at installation; empty: the running one
    QString installRecordFile;         // an ini file; empty: the platform's place for it
    MessageBoxes* messages = nullptr;  // null: modal boxes
    std::optional<RandomGenerator::result_type> seed;  // none: the system's entropy
    audio::AudioEngine::Options audio;
    std::function<bool()> isOnline;    // null: the system's connection state
    QUrl infoFileUrl;                  // empty: the maker's address
    std::function<void()> requestEnd;  // null: ends the event loop
    std::function<void()> showAbout;   // null: shows the About window over the main window
    std::function<SaveChoice(const QString&)> askSavePath;  // null: a file dialog
    std::function<QString()> askRecordingPath;              // null: a file dialog
    QString studyFile;                                      // `--badanie PLIK`; empty: none
    std::function<std::optional<QString>(const QString&)> askPseudonym;  // null: a dialog
    std::function<QString(StudyPath, const QString&)> askStudyPath;      // null: a file dialog
};

// Names the program to the desktop (task bars, window lists, the folders
// for its settings and data: "Fenwaldt/Tonarik") and gives every window its
// icon.
void SetProgramIdentity();

// The program's services and its two windows, built in one place.
class Program final {
  public:
    explicit Program(ProgramOptions options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up: records the installation, loads the catalogue, shows the
    // main window (which opens the sound output).
    void Start();

    [[nodiscard]] Tf_MainForm& MainWindow() { return *mainWindow_; }
    [[nodiscard]] about::TF_About& About() { return *about_; }
    [[nodiscard]] audio::AudioEngine& Audio() { return *audio_; }
    [[nodiscard]] QSettings& InstallRecord() { return *installRecord_; }
    // The listening test the main window shows.
    [[nodiscard]] session::ListeningController& Controller() { return *controller_; }

  private:
    std::unique_ptr<audio::AudioEngine> audio_;
    std::unique_ptr<audio::EngineEvents> audioEvents_;
    std::unique_ptr<MessageBoxes> ownBoxes_;
    std::unique_ptr<QSettings> installRecord_;
    QString executablePath_;  // recorded as the installation's
    RandomGenerator random_;
    std::unique_ptr<session::ListeningController> controller_;
    std::unique_ptr<Tf_MainForm> mainWindow_;
    std::unique_ptr<about::TF_About> about_;
};

}  // namespace tonarik::app
