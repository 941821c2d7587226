// Time to add a recording as a sample set from the window: from the options
// dialog's "Dodaj" to the set listed in the running program, on the same
// library and threads the window uses.
//
// Usage: bench_add_recording RECORDING PROGRAM_FOLDER
// Run with QT_QPA_PLATFORM=offscreen; PROGRAM_FOLDER/Sample gets the set
// "Pomiar".

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/add_recording_dialog.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/recording_progress.h"
#include "bench/printed_boxes.h"

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_add_recording RECORDING PROGRAM_FOLDER\n");
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[2]);
    const std::filesystem::path samples = std::filesystem::path(argv[2]) / "Sample";
    std::filesystem::create_directories(samples);
    if (!std::filesystem::exists(samples / "config.ini")) {
        std::ofstream(samples / "config.ini") << "[SampleFolder]\nPomiar\n";
    }
    tonarik::bench::PrintedBoxes boxes;
    tonarik::app::ProgramOptions options;
    options.programFolder = programFolder;
    options.userDataFolder = programFolder + QStringLiteral("/dane");
    options.installRecordFile = programFolder + QStringLiteral("/record.ini");
    options.messages = &boxes;
    options.isOnline = [] { return false; };
    options.requestEnd = [] {};
    tonarik::app::Program program(std::move(options));
    program.Start();
    tonarik::app::Tf_MainForm& window = program.MainWindow();

    window.AddRecording(QString::fromLocal8Bit(argv[1]));
    auto* dialog = window.findChild<tonarik::app::AddRecordingDialog*>();
    if (dialog == nullptr) {
        return 1;
    }
    dialog->ed_Nazwa->setText(QStringLiteral("Pomiar"));
    QElapsedTimer clock;
    clock.start();
    dialog->sb_Dodaj->click();
    // Waits in the event loop as the window does, without spinning.
    QEventLoop loop;
    // The progress dialog goes the moment the set is made.
    QObject::connect(window.findChild<tonarik::app::RecordingProgress*>(), &QObject::destroyed,
                     &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("window: %.2f s\n", static_cast<double>(clock.elapsed()) / 1000.0);
    window.close();
    return 0;
}
