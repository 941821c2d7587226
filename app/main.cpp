// The program's entry: the application, its windows, the event loop.

#include <QApplication>
#include <QTimer>

#include "app/program.h"
#include "ui/fonts.h"
#include "ui/qt_texts.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    tonarik::ui::InstallFontSubstitutes();
    tonarik::ui::InstallQtPolishTexts();

    tonarik::app::Program program({});
    program.Start();
    // For measuring start-up (bench/startup.sh): leave once the window is up.
    if (qEnvironmentVariableIsSet("TONARIK_QUIT_WHEN_SHOWN")) {
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    }
    return application.exec();
}
