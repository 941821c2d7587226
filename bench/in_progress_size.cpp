// How large a test's in-progress file grows: a whole test of N trials per
// class (100 unless given) taken over the demo set, played into SDL's capture
// file faster than real time and answered at once, and the file measured
// before the test is kept.
//
// Run from a folder holding Sample/ (build/bench/bin, after
// `build/bench/bin/tonarik-zestaw --demo --folder build/bench/bin/Sample`).

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "audio/audio_engine.h"
#include "audio/engine_events.h"
#include "engine/trial_kinds.h"
#include "samples/sample_catalogue.h"
#include "session/listening_session.h"

// Drives a whole listening session without a window: each round draws a trial, plays it, runs Qt's
// events until the session awaits an answer, then gives one. The sound capture, the in-progress
// file and the kept results all go into one temporary folder, which is removed when main returns.
// The in-progress file is read between the last answer and Keep, and the kept file's size is
// printed after it.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int trialsPerClass = argc > 1 ? std::atoi(argv[1]) : 100;
    QTemporaryDir data;
    tonarik::SampleCatalogue catalogue(std::filesystem::current_path() / "Sample");
    if (catalogue.LoadSampleConfig() != tonarik::CatalogueLoad::Loaded) {
        std::fprintf(stderr, "no Sample/config.ini here\n");
        return 1;
    }
    // SDL reads these when its audio is opened, so they have to be set before Init. A delay of 0
    // takes out the wait between buffers.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", data.filePath(QStringLiteral("sound.raw")).toUtf8());
    qputenv("SDL_DISKAUDIODELAY", "0");
    tonarik::audio::AudioEngine engine;
    static_cast<void>(engine.Init());
    tonarik::audio::EngineEvents events(engine);
    const QString results = data.filePath(QStringLiteral("wyniki"));
    tonarik::RandomGenerator random(2026);
    tonarik::session::TestSession session(catalogue, events, random,
                                          {results, data.filePath(QStringLiteral("w-toku"))});
    session.Begin({trialsPerClass, 1, true, false, std::nullopt}, "bench",
                  QDateTime::currentDateTime());
    // With ten classes, the default of 100 makes 1000 trials.
    const int total = trialsPerClass * tonarik::ClassCount;
    for (int trial = 0; trial < total; ++trial) {
        if (session.DrawTrial().result != tonarik::session::TrialStart::Result::Playing) {
            std::fprintf(stderr, "trial %d could not be drawn\n", trial + 1);
            return 1;
        }
        session.PlayTrial();
        // Pumps events instead of sleeping, so timers and queued signals on this thread still run;
        // one call spends at most about 5 ms on them.
        while (session.Phase() != tonarik::session::TrialPhase::AwaitingAnswer) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        static_cast<void>(session.Answer(tonarik::AnswerSame));
    }
    const QDir folder(data.filePath(QStringLiteral("w-toku")));
    const QStringList names = folder.entryList({QStringLiteral("*.jsonl")}, QDir::Files);
    // One session was begun, so exactly one file is expected; with none or several there is no
    // single size to report.
    if (names.size() != 1) {
        return 1;
    }
    QFile file(folder.filePath(names[0]));
    if (!file.open(QIODevice::ReadOnly)) {
        return 1;
    }
    const QByteArray bytes = file.readAll();
    std::printf(
        "N = %d: %d answers, in-progress file %lld bytes in %lld lines (%.0f bytes an answer)\n",
        trialsPerClass, total, static_cast<long long>(bytes.size()),
        static_cast<long long>(bytes.count('\n')), static_cast<double>(bytes.size()) / total);
    const tonarik::session::KeepResult kept = session.Keep(QDateTime::currentDateTime());
    // Prints -1 when Keep gives back no path.
    std::printf("kept results file: %lld bytes\n",
                kept.path ? static_cast<long long>(QFileInfo(*kept.path).size()) : -1LL);
    return 0;
}
