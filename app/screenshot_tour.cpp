// Drives the program through a short test and saves a screenshot of each
// page, so the windows can be looked at as a user sees them. A developer's
// tool: scripts/screenshots.sh runs it under a virtual display.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>
#include <functional>

#include "about/about_window.h"
#include "app/fonts.h"
#include "app/main_window.h"
#include "app/settings_page.h"
#include "app/trial_page.h"
#include "engine/trial_kinds.h"
#include "samples/utf8_path.h"

namespace {

using tonarik::app::Tf_MainForm;

// Tests the condition before the clock, then lets events run for at most about a millisecond per
// pass, so timers, playback and queued signals go on while waiting. A condition that is always
// false makes it a plain pause with a live event loop.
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

// Pending events run first, so layout and repaints are settled before the grab. The folder must
// exist already, as saving does not create it.
void Save(QWidget& window, const QString& name) {
    QApplication::processEvents();
    const QString path = qEnvironmentVariable("TONARIK_SCREENSHOT_DIR") + u'/' + name;
    window.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// Boxes go to standard output: a modal one would hold up the run, with nobody there to close it.
class SilentBoxes final : public tonarik::app::MessageBoxes {
  public:
    void Show(QWidget*, Icon, const QString& caption, const QString& text) override {
        std::printf("box: %s: %s\n", qPrintable(caption), qPrintable(text));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    tonarik::app::InstallFontSubstitutes();
    // Declared before the record, so the settings are flushed while the folder still exists.
    QTemporaryDir settingsFolder;
    QSettings record(settingsFolder.filePath(QStringLiteral("record.ini")), QSettings::IniFormat);
    tonarik::audio::AudioEngine audio;
    SilentBoxes boxes;

    Tf_MainForm::Services services;
    services.samplePath = tonarik::PathFromUtf8(
        (QCoreApplication::applicationDirPath() + QStringLiteral("/Sample")).toStdString());
    services.executablePath = QCoreApplication::applicationFilePath();
    services.installRecord = &record;
    services.audio = &audio;
    services.messages = &boxes;
    services.random = tonarik::RandomGenerator(2026);
    tonarik::about::TF_About* about = nullptr;
    // The main window needs its services before the about window, its child, can be built. The
    // pointer is therefore captured by reference and filled in below, before anything is clicked.
    services.showAbout = [&about] { about->show(); };
    Tf_MainForm window(std::move(services));
    tonarik::about::TF_About::Services aboutServices;
    aboutServices.applicationTitle = tonarik::app::ApplicationTitle();
    aboutServices.helpFilePath =
        QCoreApplication::applicationDirPath() + QStringLiteral("/help/tonarik.html");
    aboutServices.isOnline = [] { return false; };
    // Both windows live on the stack. This one is declared later and destroyed first, so it leaves
    // its parent before the parent deletes its children.
    tonarik::about::TF_About aboutWindow(std::move(aboutServices), &window);
    about = &aboutWindow;
    window.FormCreate();
    window.show();
    WaitFor([] { return false; }, 300);
    Save(window, QStringLiteral("1-settings.png"));

    window.ts_Start->sbar_IleProbek->setValue(3);
    window.ts_Start->sbar_CzasUtworu->setValue(2);
    window.ts_Start->cb_Powtorki->setChecked(true);
    window.findChild<QToolButton*>(QStringLiteral("sb_START"))->click();
    if (!WaitFor([&] { return window.ts_Test->Image2->isVisible(); })) {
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
        // The last answer must bring Results by the time the loop tests again: this wait knows
        // AwaitingAnswer alone, and would run out and end the tour with 1.
        if (!WaitFor([&] {
                return window.CurrentSituation() == Tf_MainForm::Situation::AwaitingAnswer;
            })) {
            return 1;
        }
        const int kind = window.Test().TrialKind();
        // The number indexes the button names below. Kind 1 in class 3 gives 1 and clicks sb_A; in
        // class 6 the answer is 2, sb_R, whatever the kind.
        const int right = kind == 0 ? 0 : kind == 1 ? 1 : 2;
        const int answer = window.Test().ClassIndex() <= 4 ? right : 2;
        const char* names[] = {"sb_B", "sb_A", "sb_R"};
        window.findChild<QToolButton*>(QString::fromLatin1(names[answer]))->click();
    }
    Save(window, QStringLiteral("4-results.png"));
    window.findChild<QToolButton*>(QStringLiteral("sb_About"))->click();
    // Gives the about window time to appear and paint before it is grabbed.
    WaitFor([] { return false; }, 300);
    Save(aboutWindow, QStringLiteral("5-about.png"));
    aboutWindow.close();
    window.close();
    return 0;
}
