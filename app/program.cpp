/*
 * Builds the program's object graph and starts it. The constructor fills each empty option with
 * its default, chooses the folder layout, then makes the services, the controller, the main window
 * and the About window in that order, because each takes pointers to earlier ones. The members own
 * these objects and are destroyed in reverse, so borrowed pointers stay valid to the end. Start
 * comes afterwards, once a QApplication exists and the constructor has returned.
 */
#include "app/program.h"

#include <QApplication>
#include <QDir>
#include <QMetaObject>
#include <QSettings>
#include <QStandardPaths>

#include "about/about_window.h"
#include "app/glyphs.h"
#include "app/main_window.h"
#include "common/U_WspolneFunkcje.h"
#include "results/kept_test.h"
#include "samples/program_layout.h"
#include "samples/utf8_path.h"
#include "session/install_record.h"

namespace tonarik::app {

using namespace Qt::StringLiterals;

void SetProgramIdentity() {
    // QSettings and the standard data folder are both located by these two names; changing either
    // one makes existing settings and data unreachable.
    QCoreApplication::setOrganizationName(u"Fenwaldt"_s);
    QCoreApplication::setApplicationName(u"Tonarik"_s);
    // No display name: Qt would append it to every window's caption, and the
    // About window's caption is "O programie ..." alone. The main window's
    // caption already is the program's title.
    // The installed desktop entry: the maker's homepage, fenwaldt.example, reversed.
    QGuiApplication::setDesktopFileName(u"example.fenwaldt.tonarik"_s);
    QApplication::setWindowIcon(ProgramIcon());
}

// audio_ is declared before audioEvents_, which takes a reference to it. A given seed makes the
// random sequence repeatable; without one each run differs.
Program::Program(ProgramOptions options)
    : audio_(std::make_unique<audio::AudioEngine>(options.audio)),
      audioEvents_(std::make_unique<audio::EngineEvents>(*audio_)),
      random_(options.seed ? RandomGenerator(*options.seed) : MakeEntropySeededGenerator()) {
    // Must come before AppDataLocation is asked for below, since that path ends in the names set
    // here.
    SetProgramIdentity();
    const QString folder = options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                           : options.programFolder;
    const QString userData = options.userDataFolder.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                 : options.userDataFolder;
    const ProgramLayout layout =
        ChooseLayout(PathFromUtf8(folder.toStdString()), PathFromUtf8(userData.toStdString()));
    MessageBoxes* messages = options.messages;
    if (messages == nullptr) {
        // Stays null when the caller supplies the boxes; those must then outlive this object, as
        // only the pointer is kept.
        ownBoxes_ = std::make_unique<ModalMessageBoxes>();
        messages = ownBoxes_.get();
    }
    // On Windows the registry key HKEY_CURRENT_USER\Software\Fenwaldt\Tonarik;
    // elsewhere an ini file in the user's configuration folder.
    // (The program's identity, set above, names the key.)
    installRecord_ =
        options.installRecordFile.isEmpty()
            ? std::make_unique<QSettings>()
            : std::make_unique<QSettings>(options.installRecordFile, QSettings::IniFormat);

    executablePath_ = QDir::toNativeSeparators(options.executablePath.isEmpty()
                                                   ? QCoreApplication::applicationFilePath()
                                                   : options.executablePath);

    Tf_MainForm::Services services;
    services.layout = layout;
    services.audioEvents = audioEvents_.get();
    services.messages = messages;
    // Queued, so the code that asked to end returns before quit runs from the event loop.
    services.requestEnd = options.requestEnd ? std::move(options.requestEnd) : [] {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    // about_ is still null here and is read only when the lambda runs. Raising and activating
    // bring forward a window already open behind others.
    services.showAbout = options.showAbout ? std::move(options.showAbout) : [this] {
        about_->show();
        about_->raise();
        about_->activateWindow();
    };
    services.folders = {QString::fromStdString(PathToUtf8(layout.keptTests)),
                        QString::fromStdString(PathToUtf8(layout.testsInProgress))};
    // What a program stopped while keeping a test left behind.
    ClearLeftoverFiles(services.folders.results);
    // Made before services is moved into the main window, because it copies services.folders and
    // the window needs its pointer.
    controller_ =
        std::make_unique<session::ListeningController>(session::ListeningController::Services{
            layout.SampleFolders(), layout.setMeasurements, audioEvents_.get(), &random_,
            services.folders, common::GetFileVersionString().toStdString(), installRecord_.get()});
    services.controller = controller_.get();
    services.askSavePath = std::move(options.askSavePath);
    services.askRecordingPath = std::move(options.askRecordingPath);
    services.studyFile = options.studyFile;
    services.askPseudonym = std::move(options.askPseudonym);
    services.askStudyPath = std::move(options.askStudyPath);
    // services is spent after this; what follows reads only layout and options.
    mainWindow_ = std::make_unique<Tf_MainForm>(std::move(services));

    about::TF_About::Services aboutServices;
    aboutServices.applicationTitle = ApplicationTitle();
    //: The help file in this language, beside the Polish one. English: tonarik_en.html
    const QString helpFile = QCoreApplication::translate("Program", "tonarik.html");
    aboutServices.helpFilePath =
        QString::fromStdString(PathToUtf8(layout.HelpFile(helpFile.toStdString())));
    aboutServices.isOnline = std::move(options.isOnline);
    aboutServices.infoFileUrl = options.infoFileUrl;
    // Declared after mainWindow_, so it is destroyed first, while the window passed here still
    // exists.
    about_ = std::make_unique<about::TF_About>(std::move(aboutServices), mainWindow_.get());
}

// Defined here because the header only forward-declares QSettings and both window classes, and
// unique_ptr needs complete types to delete them.
Program::~Program() = default;

void Program::Start() {
    session::RegisterInstall(*installRecord_, executablePath_, common::GetFileVersionString(),
                             ApplicationTitle());
    // Runs before show, so the window is set up when it first appears.
    mainWindow_->FormCreate();
    mainWindow_->show();
}

}  // namespace tonarik::app
