// The answer's time while the window's thread is held busy after slot B
// ends: the session's audio clock against a timer started when the thread
// hears that B ended (how the window timed answers before). Each trial plays
// T = 1 s on SDL's silent real-time output; the thread sleeps through B and
// `busy` ms after it, then answers at once, so the true answer time is
// `busy` ms.
//
// Run from a folder holding Sample/ (build/bench/bin, after
// `build/bench/bin/tonarik-zestaw --demo --folder build/bench/bin/Sample`).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

#include "audio/audio_engine.h"
#include "audio/engine_events.h"
#include "engine/trial_kinds.h"
#include "samples/sample_catalogue.h"
#include "session/listening_session.h"

int main(int argc, char** argv) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication application(argc, argv);
    tonarik::SampleCatalogue catalogue(std::filesystem::current_path() / "Sample");
    if (catalogue.LoadSampleConfig() != tonarik::CatalogueLoad::Loaded) {
        std::fprintf(stderr, "no Sample/config.ini here\n");
        return 1;
    }
    tonarik::audio::AudioEngine engine;
    static_cast<void>(engine.Init());
    tonarik::audio::EngineEvents events(engine);
    QTemporaryDir data;
    tonarik::RandomGenerator random(2026);
    tonarik::session::TestSession session(
        catalogue, events, random,
        {data.filePath(QStringLiteral("wyniki")), data.filePath(QStringLiteral("w-toku"))});
    session.Begin({5, 1, false, false, std::nullopt}, "bench", QDateTime::currentDateTime());

    bool slotBStarted = false;
    QElapsedTimer sinceHeardOfTheEnd;  // the window's old clock
    QObject::connect(&session, &tonarik::session::TestSession::SlotSoundChanged,
                     [&](tonarik::audio::Slot slot, bool playing, qint64) {
                         if (slot == tonarik::audio::Slot::B) {
                             slotBStarted = slotBStarted || playing;
                             if (!playing) {
                                 sinceHeardOfTheEnd.start();
                             }
                         }
                     });
    std::printf("busy after B  audio clock (error)    timer on the GUI thread (error)\n");
    for (const int busy : {0, 100, 300, 1000, 0, 100, 300, 1000}) {
        slotBStarted = false;
        static_cast<void>(session.DrawTrial());
        session.PlayTrial();
        while (!slotBStarted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        QThread::msleep(static_cast<unsigned long>(1000 + busy));
        while (session.Phase() != tonarik::session::TrialPhase::AwaitingAnswer) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        const double timer = static_cast<double>(sinceHeardOfTheEnd.elapsed()) / 1000.0;
        static_cast<void>(session.Answer(tonarik::AnswerSame));
        const double clock = session.Record().trials.back().answerSeconds;
        std::printf("%7d ms     %.3f s (%+4.0f ms)       %.3f s (%+5.0f ms)\n", busy, clock,
                    (clock - busy / 1000.0) * 1000.0, timer, (timer - busy / 1000.0) * 1000.0);
    }
    return 0;
}
