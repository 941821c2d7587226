// Time from an answer click to the first frame of the next trial's slot A,
// with T = 20 and the demo set, on SDL's silent real-time output: the window
// runs the next trial (draws a set and a kind, opens two channels) and the
// audio callback renders slot A's first frame.
//
// Run from a folder holding Sample/ (build/bench/bin, after
// `build/bench/bin/tonarik-zestaw --demo --folder build/bench/bin/Sample`), with
// QT_QPA_PLATFORM=offscreen. Each trial plays 41 seconds before the next
// answer can be given, so a few measurements take a few minutes.

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_page.h"
#include "bench/printed_boxes.h"

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    QApplication application(argc, argv);
    const int measurements = argc > 1 ? std::atoi(argv[1]) : 4;

    tonarik::bench::PrintedBoxes boxes;
    QTemporaryDir settingsFolder;
    tonarik::app::ProgramOptions options;
    options.installRecordFile = settingsFolder.filePath(QStringLiteral("record.ini"));
    options.messages = &boxes;
    tonarik::app::Program program(std::move(options));
    program.Start();
    tonarik::app::Tf_MainForm& window = program.MainWindow();
    window.findChild<QScrollBar*>(QStringLiteral("sbar_CzasUtworu"))->setValue(20);

    using Situation = tonarik::app::Tf_MainForm::Situation;
    QElapsedTimer clock;
    std::vector<double> latencies;
    bool measuring = false;
    QObject::connect(&program.Controller().Trial(),
                     &tonarik::session::TestSession::SlotSoundChanged,
                     [&](tonarik::audio::Slot slot, bool playing, qint64) {
                         if (measuring && playing && slot == tonarik::audio::Slot::A) {
                             latencies.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
                             measuring = false;
                         }
                     });
    const auto waitFor = [&](Situation situation) {
        while (window.CurrentSituation() != situation) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    };

    window.findChild<QToolButton*>(QStringLiteral("sb_START"))->click();
    for (int i = 0; i < measurements; ++i) {
        waitFor(Situation::AwaitingAnswer);
        measuring = true;
        clock.start();
        window.findChild<QToolButton*>(QStringLiteral("sb_R"))->click();
        while (measuring) {
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        std::printf("answer to slot A: %.1f ms\n", latencies.back());
        std::fflush(stdout);
    }
    const double worst = *std::max_element(latencies.begin(), latencies.end());
    double sum = 0;
    for (const double latency : latencies) {
        sum += latency;
    }
    std::printf("mean %.1f ms, worst %.1f ms over %zu answers (T = 20, demo set)\n",
                sum / static_cast<double>(latencies.size()), worst, latencies.size());
    window.close();
    return 0;
}
