// The program's entry: the application, its windows, the event loop.

#include <QApplication>
#include <QLocale>
#include <QSessionManager>
#include <QUrl>

#include <iostream>
#include <string_view>

#include "app/main_window.h"
#include "app/program.h"
#include "common/build_version.h"
#include "language/program_language.h"
#include "maker/user_text.h"
#include "platform/termination_signals.h"
#include "ui/fonts.h"

int main(int argc, char** argv) {
    // Answered before any window: packagers and scripts ask it without a display.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "tonarik " << tonarik::common::BuildVersionText << "\n";
        return 0;
    }
    QApplication application(argc, argv);
    tonarik::ui::InstallFontSubstitutes();
    tonarik::language::InstallLanguage(tonarik::language::ChooseLanguage(QLocale().uiLanguages()));
    tonarik::maker::SetTranslator(&tonarik::language::TranslateUtf8);

    tonarik::app::ProgramOptions options;
    // `--badanie PLIK`: a study to take (Qt gives the arguments as Unicode).
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--badanie"));
        at >= 0 && at + 1 < arguments.size()) {
        options.studyFile = arguments[at + 1];
    }
    // The user's own server for the About window's news (README, "Environment").
    options.infoFileUrl = QUrl(qEnvironmentVariable("TONARIK_INFO_URL"));
    tonarik::app::Program program(std::move(options));
    // Logging out, a shutdown or a kill request end the program as its
    // window's close does, without a question: a test under way stays in its
    // in-progress file, to be continued at the next start.
    tonarik::platform::TerminationSignals termination;
    QObject::connect(&termination, &tonarik::platform::TerminationSignals::terminationRequested,
                     &application, [&program] {
                         program.MainWindow().EndWithoutAsking();
                         QCoreApplication::quit();
                     });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                     [&program](QSessionManager&) { program.MainWindow().EndWithoutAsking(); });
    // However the event loop is ended, the window's own ending runs first.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &application,
                     [&program] { program.MainWindow().EndWithoutAsking(); });
    program.Start();
    return application.exec();
}
