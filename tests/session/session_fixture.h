#pragma once

#include <QDateTime>
#include <QString>

#include <filesystem>
#include <memory>

#include "audio/audio_engine.h"
#include "samples/sample_catalogue.h"
#include "session/test_session.h"

namespace tonarik::session::testing {

// Two sets of tiny WAV files (named as the class files) and their catalogue
// under `folder`/Sample, and the results folder beside it.
void MakeSamples(const std::filesystem::path& folder);

// A session over the samples of `folder`, as the program puts one together
// (without opening a sound output: nothing is played here).
struct SessionOver {
    explicit SessionOver(const std::filesystem::path& folder);
    SampleCatalogue catalogue;
    audio::AudioEngine engine;
    TestSession session;
};

[[nodiscard]] QString ResultsFolder(const std::filesystem::path& folder);
[[nodiscard]] QString InProgressFolder(const std::filesystem::path& folder);

// N = 3, T = 1.
inline const TestSettings SmallTest{3, 1, false, false, std::nullopt};
inline const QDateTime Started(QDate(2026, 12, 15), QTime(21, 40, 0));

// Draws the current trial and answers it right, `count` times.
void AnswerRight(TestSession& session, int count);

}  // namespace tonarik::session::testing
