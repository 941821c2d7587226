/*
 * Sets up what the session tests run on: two sample sets on disk, a session wired to its own
 * catalogue and engine, and helpers that take it through its trials. MakeSamples has to run before
 * a SessionOver is built on the same folder, because the constructor expects the catalogue to load
 * its config. Each trial is then drawn, played and waited for while Qt events are processed, and
 * AnswerRight repeats that with a correct answer each time.
 */
#include "tests/session/session_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <fstream>

#include "engine/quality_classes.h"
#include "engine/trial_kinds.h"
#include "samples/utf8_path.h"
#include "tests/support/sound_fixtures.h"

namespace tonarik::session::testing {

void MakeSamples(const std::filesystem::path& folder) {
    const std::filesystem::path samples = folder / "Sample";
    for (const char* set : {"Pop", "Jazz"}) {
        std::filesystem::create_directories(samples / set);
        for (std::size_t i = 0; i < ClassFiles.size(); ++i) {
            // Written as 16-bit WAV whatever extension the class file's name has, "096.mp3"
            // included.
            tonarik::testing::WriteSound(
                samples / set / std::string(ClassFiles[i]), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100,
                2,
                tonarik::testing::MakeSignal(4410, 2, 44100, 300.0, static_cast<unsigned>(i + 1)));
        }
    }
    std::ofstream(samples / "config.ini") << "[SampleFolder]\nPop\nJazz\n";
}

QString ResultsFolder(const std::filesystem::path& folder) {
    return QString::fromStdString(PathToUtf8(folder / "wyniki"));
}

QString InProgressFolder(const std::filesystem::path& folder) {
    return QString::fromStdString(PathToUtf8(folder / "w-toku"));
}

namespace {

// The output is chosen before the engine that plays into it is made.
std::filesystem::path PlayingInto(const std::filesystem::path& folder, Output output) {
    tonarik::testing::CaptureSoundTo(folder / "sound.raw");
    if (output == Output::RealTime) {
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    return folder / "Sample";
}

}  // namespace

// The members are built in the order the header declares them, so PlayingInto, called for the
// catalogue, has set the output before the engine exists. Moving `engine` above `catalogue` would
// break that.
SessionOver::SessionOver(const std::filesystem::path& folder, Output output,
                         RandomGenerator::result_type seed)
    : catalogue(PlayingInto(folder, output)),
      events(engine),
      random(seed),
      session(catalogue, events, random, {ResultsFolder(folder), InProgressFolder(folder)}) {
    // A failure here marks the test as failed but does not stop it: ASSERT_ returns from its
    // function, which a constructor does not allow.
    EXPECT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
    EXPECT_EQ(engine.Init(), audio::AudioEngine::InitResult::Device);
}

bool WaitForPhase(const TestSession& session, TrialPhase phase) {
    QElapsedTimer timer;
    timer.start();
    // The phase must match exactly, so one that comes and goes between two looks is missed. A
    // phase already reached returns at once, with no events processed.
    while (session.Phase() != phase) {
        if (timer.elapsed() > 30000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool PlayToTheAnswer(TestSession& session, std::vector<SetAside>* setAside) {
    const TrialStart start = session.DrawTrial();
    // Added before the result is checked, so that a draw that stalls still reports the sets it
    // left out.
    if (setAside != nullptr) {
        setAside->insert(setAside->end(), start.setAside.begin(), start.setAside.end());
    }
    if (start.result != TrialStart::Result::Playing) {
        return false;
    }
    session.PlayTrial();
    // A free trial takes its answer while it sounds.
    return WaitForPhase(session, session.Record().presentation == Presentation::Free
                                     ? TrialPhase::Comparing
                                     : TrialPhase::AwaitingAnswer);
}

void AnswerRight(TestSession& session, int count) {
    for (int i = 0; i < count; ++i) {
        // A failed ASSERT_ leaves only this function; the calling test runs on.
        ASSERT_TRUE(PlayToTheAnswer(session)) << "trial " << i;
        ASSERT_TRUE(session.Answer(CorrectAnswer(session.TrialKind())).has_value());
    }
}

}  // namespace tonarik::session::testing
