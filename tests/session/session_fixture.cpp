#include "tests/session/session_fixture.h"

#include <gtest/gtest.h>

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
    return InProgressFolderBeside(ResultsFolder(folder));
}

SessionOver::SessionOver(const std::filesystem::path& folder)
    : catalogue(folder / "Sample"),
      session(catalogue, engine, {ResultsFolder(folder), InProgressFolder(folder)}) {
    EXPECT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
}

void AnswerRight(TestSession& session, int count) {
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(session.DrawTrial().result, TrialStart::Result::Playing);
        static_cast<void>(session.Answer(CorrectAnswer(session.TrialKind()), 0.5));
    }
}

}  // namespace tonarik::session::testing
