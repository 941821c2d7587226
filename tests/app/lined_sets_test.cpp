// A set put together by hand whose files lag, run ahead or differ in level:
// the test plays each of them lined up with wav.wav, to the sample, and its
// kept record says what was done to which file.

#include <gtest/gtest.h>

#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "samples/utf8_path.h"
#include "tests/app/window_fixture.h"
#include "tests/support/sound_fixtures.h"

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;
using tonarik::testing::ReadSound;
constexpr long Second = 44100;
constexpr long Ramp = 128;

// `music` as a careless hand made it: `lag` frames late (silence first, the
// end cut) or early (the start cut), `decibels` louder.
std::vector<float> Misplaced(const std::vector<float>& music, long lag, double decibels) {
    std::vector<float> file;
    if (lag >= 0) {
        file.assign(static_cast<std::size_t>(lag) * 2, 0.0f);
        file.insert(file.end(), music.begin(), music.end() - lag * 2);
    } else {
        file.assign(music.begin() + (-lag) * 2, music.end());
    }
    const double gain = std::pow(10.0, decibels / 20.0);
    for (float& sample : file) {
        sample = static_cast<float>(std::round(sample * gain * 32768.0) / 32768.0);
    }
    return file;
}

class LinedSetsTest : public WindowTest {};

TEST_F(LinedSetsTest, PlaysEachFileLinedUpWithTheOriginalToTheSample) {
    MakeTinySet("Ręczny");
    const auto set = samples_ / PathFromUtf8("Ręczny");
    const std::vector<float> music = ReadSound(set / "wav.wav").samples;
    struct Misplacement {
        long lag;
        double decibels;
    };
    // Every other file is wav.wav's own sound.
    const std::map<std::string, Misplacement> misplaced = {
        {"032.mp3", {1105, 0.0}},  // an MP3 encoder's delay left in
        {"064.mp3", {-576, 0.0}},  // a decoder that took too much
        {"096.mp3", {2, 0.0}},     // two frames: a comb filter in every switch
        {"128.mp3", {0, -1.5}},    // another master's level
    };
    for (const std::string_view name : ClassFiles) {
        const std::string file(name);
        const auto found = misplaced.find(file);
        tonarik::testing::WriteSound(
            set / file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2,
            found == misplaced.end() ? music
                                     : Misplaced(music, found->second.lag, found->second.decibels));
    }
    WriteCatalogue("[SampleFolder]\nRęczny\n");

    Tf_MainForm& window = Start();
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    // Where each slot began: A, B, A, B...
    std::vector<qint64> starts;
    const auto recording = QObject::connect(&Trial(), &session::TestSession::SlotSoundChanged,
                                            [&](audio::Slot, bool on, qint64 at) {
                                                if (on) {
                                                    starts.push_back(at);
                                                }
                                            });
    Click("sb_START");
    for (int trial = 0; trial < 30; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "trial " << trial;
        AnswerRight();
    }
    ASSERT_TRUE(WaitForSituation(Situation::Results));
    QObject::disconnect(recording);
    window.close();  // the output stops: the capture is complete

    // The files each slot played, from the kept record.
    const std::vector<TrialRecord>& trials = Trial().Record().trials;
    ASSERT_EQ(trials.size(), 30U);
    ASSERT_EQ(starts.size(), 60U);
    std::vector<std::tuple<qint64, std::string>> slots;
    for (std::size_t t = 0; t < trials.size(); ++t) {
        slots.emplace_back(starts[2 * t], trials[t].slotA);
        slots.emplace_back(starts[2 * t + 1], trials[t].slotB);
    }
    const std::vector<float> capture = tonarik::testing::ReadCapture(capture_, starts.front());
    for (const auto& [start, file] : slots) {
        SCOPED_TRACE(file);
        const auto found = misplaced.find(file);
        const Misplacement moved = found == misplaced.end() ? Misplacement{0, 0.0} : found->second;
        // A file that ran ahead has nothing for the original's first frames.
        const long from = std::max(Ramp, -moved.lag);
        // 16-bit steps, brought back to level.
        const float tolerance = moved.decibels == 0.0 ? 0.0f : 1.5f / 32768.0f;
        for (long i = from; i < Second - Ramp; ++i) {
            for (int c = 0; c < 2; ++c) {
                const auto at = static_cast<std::size_t>((start + i) * 2 + c);
                ASSERT_LT(at, capture.size());
                ASSERT_NEAR(capture[at], music[static_cast<std::size_t>(i * 2 + c)], tolerance)
                    << "frame " << i;
            }
        }
    }

    // The kept test says what was done, file by file.
    const std::vector<LinedFile>& lined = Trial().Record().lined;
    ASSERT_EQ(lined.size(), misplaced.size());
    for (const LinedFile& file : lined) {
        SCOPED_TRACE(file.file);
        ASSERT_TRUE(misplaced.contains(file.file));
        EXPECT_EQ(file.set, "Ręczny");
        EXPECT_EQ(file.alignedFrames, misplaced.at(file.file).lag);
        EXPECT_NEAR(file.gainDecibels, -misplaced.at(file.file).decibels, 0.01);
    }
}

}  // namespace
}  // namespace tonarik::app::testing
