#pragma once

#include <QDateTime>
#include <QString>

#include <filesystem>
#include <memory>

#include "audio/audio_engine.h"
#include "audio/engine_events.h"
#include "samples/sample_catalogue.h"
#include "session/listening_session.h"

namespace tonarik::session::testing {

// Two sets of tiny WAV files (named as the class files) and their catalogue
// under `folder`/Sample, and the results folder beside it.
void MakeSamples(const std::filesystem::path& folder);

// Where a session's sound goes: SDL's capture file `folder`/sound.raw,
// faster than real time, or SDL's silent output, in real time.
enum class Output { Capture, RealTime };

// A session over the samples of `folder`, as the program puts one together,
// drawing from a generator of `seed`.
struct SessionOver {
    explicit SessionOver(const std::filesystem::path& folder, Output output = Output::Capture,
                         RandomGenerator::result_type seed = 2026);
    SampleCatalogue catalogue;
    audio::AudioEngine engine;
    audio::EngineEvents events;
    RandomGenerator random;
    TestSession session;
};

// Processes events until `session` is in `phase`; false after 30 s.
[[nodiscard]] bool WaitForPhase(const TestSession& session, TrialPhase phase);

// Draws the current trial, plays it and waits for its answer (a free trial:
// until it sounds); false when it stalled or never came to its answer. The sets set aside while
// drawing it are added to `setAside`.
[[nodiscard]] bool PlayToTheAnswer(TestSession& session, std::vector<SetAside>* setAside = nullptr);

[[nodiscard]] QString ResultsFolder(const std::filesystem::path& folder);
[[nodiscard]] QString InProgressFolder(const std::filesystem::path& folder);

// N = 3, T = 1.
inline const TestSettings SmallTest = [] {
    TestSettings settings;
    settings.trialsPerClass = 3;
    settings.playSeconds = 1;
    return settings;
}();
// A search of at most 20 trials a class, T = 1.
inline const TestSettings SmallSearch = [] {
    TestSettings settings;
    settings.trialsPerClass = 20;
    settings.playSeconds = 1;
    settings.thresholdSearch = true;
    return settings;
}();
// SmallTest, each trial a free comparison. Its sound loops until the
// answer: a session of it plays in real time, never into the capture.
inline const TestSettings SmallFreeTest = [] {
    TestSettings settings = SmallTest;
    settings.freeSwitching = true;
    return settings;
}();
inline const QDateTime Started(QDate(2026, 12, 15), QTime(21, 40, 0));

// Plays the current trial and answers it right, `count` times.
void AnswerRight(TestSession& session, int count);

}  // namespace tonarik::session::testing
