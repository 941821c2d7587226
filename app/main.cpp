// The program's entry: the application, its main window, the event loop.

#include <QApplication>
#include <QDir>
#include <QMetaObject>
#include <QSettings>
#include <QTimer>

#include "about/about_window.h"
#include "app/fonts.h"
#include "app/main_window.h"
#include "samples/utf8_path.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    tonarik::app::InstallFontSubstitutes();

    tonarik::audio::AudioEngine audio;
    tonarik::app::ModalMessageBoxes messages;
    // On Windows the registry key HKEY_CURRENT_USER\Software\Fenwaldt\Tonarik;
    // elsewhere an ini file in the user's configuration folder.
    QSettings installRecord(QSettings::NativeFormat, QSettings::UserScope,
                            QStringLiteral("Fenwaldt"), QStringLiteral("Tonarik"));

    const QString folder = QCoreApplication::applicationDirPath();
    tonarik::app::Tf_MainForm::Services services;
    services.samplePath = tonarik::PathFromUtf8((folder + QStringLiteral("/Sample")).toStdString());
    services.executablePath = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    services.installRecord = &installRecord;
    services.audio = &audio;
    services.messages = &messages;
    services.random = tonarik::MakeClockSeededGenerator();
    services.requestEnd = [] {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    };
    tonarik::about::TF_About* about = nullptr;
    services.showAbout = [&about] {
        about->show();
        about->raise();
        about->activateWindow();
    };

    tonarik::app::Tf_MainForm mainForm(std::move(services));
    tonarik::about::TF_About::Services aboutServices;
    aboutServices.applicationTitle = tonarik::app::ApplicationTitle();
    aboutServices.helpFilePath = folder + QStringLiteral("/help/tonarik.html");
    tonarik::about::TF_About aboutWindow(std::move(aboutServices), &mainForm);
    about = &aboutWindow;
    mainForm.FormCreate();
    mainForm.show();
    // For measuring start-up (bench/startup.sh): leave once the window is up.
    if (qEnvironmentVariableIsSet("TONARIK_QUIT_WHEN_SHOWN")) {
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    }
    return application.exec();
}
