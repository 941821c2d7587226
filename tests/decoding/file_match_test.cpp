// Lining a class file up with its reference: the lag, the level and the
// clipping a listener could tell a file by, apart from its compression.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "decoding/file_match.h"
#include "tests/support/file_matching.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::decoding {
namespace {

using tonarik::testing::MatchFiles;
using tonarik::testing::MatchSignals;

// Five seconds of a tone with noise: periodic enough to mislead a search
// that looks only near its first guess.
std::vector<float> Music() {
    return tonarik::testing::MakeSignal(5 * OutputRate, 2, OutputRate, 441.0, 3);
}

// Music()'s tone without its noise, as a low bit rate can code it: every
// period matches every other one.
std::vector<float> ToneAlone() {
    std::vector<float> tone(5 * OutputRate * 2);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        const double phase = 2 * std::numbers::pi * 441.0 * static_cast<double>(i % 2 + 1) *
                             static_cast<double>(i / 2) / OutputRate;
        tone[i] = static_cast<float>(0.5 * std::sin(phase));
    }
    return tone;
}

// `signal` starting `frames` later (silence first), or earlier (cut).
std::vector<float> Shifted(const std::vector<float>& signal, FrameCount frames) {
    std::vector<float> shifted;
    if (frames >= 0) {
        shifted.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
        shifted.insert(shifted.end(), signal.begin(), signal.end());
    } else {
        shifted.assign(signal.begin() + (-frames) * 2, signal.end());
    }
    return shifted;
}

std::vector<float> Scaled(std::vector<float> signal, double decibels, bool clip = false) {
    const auto gain = static_cast<float>(std::pow(10.0, decibels / 20.0));
    for (float& sample : signal) {
        sample *= gain;
        if (clip) {
            sample = std::clamp(sample, -1.0f, 32767.0f / 32768.0f);
        }
    }
    return signal;
}

// Music()'s noise alone, drawn afresh: the same kind of sound, but not this
// passage of it.
std::vector<float> AnotherPassage() {
    std::vector<float> noise = tonarik::testing::MakeSignal(5 * OutputRate, 2, OutputRate, 0.0, 7);
    return Scaled(std::move(noise), 15.0);
}

// Quieter than the reference, with one peak that brought up to its level
// goes past full scale.
std::vector<float> QuietWithAPeak(const std::vector<float>& music) {
    std::vector<float> file = Scaled(music, -2.5);
    file[OutputRate * 2] = 0.9f;
    return file;
}

TEST(FileMatch, LinesAFileUpOrSaysWhatCannotBeMended) {
    const std::vector<float> music = Music();
    struct Case {
        const char* what;
        std::vector<float> file;
        std::optional<FrameCount> lag;  // none: no lag can be trusted
        std::optional<double> decibels;
        bool clipped;
        bool cue;
        Lining lining;  // of a file that gives no cue
    };
    const Case cases[] = {
        {"the same", music, 0, 0.0, false, false, {}},
        {"an MP3 encoder's delay left in", Shifted(music, 1105), 1105, 0.0, false, false, {1105}},
        {"running ahead", Shifted(music, -576), -576, 0.0, false, false, {-576}},
        {"two frames late", Shifted(music, 2), 2, 0.0, false, false, {2}},
        {"its tone alone, the noise coded away", ToneAlone(), 0, -0.02, false, false, {}},
        {"a decibel louder", Scaled(music, 1.0), 0, 1.0, false, false, {0, -1.0}},
        {"0.1 dB quieter: as it is", Scaled(music, -0.1), 0, -0.1, false, false, {}},
        {"late and 2 dB quieter",
         Shifted(Scaled(music, -2.0), 300),
         300,
         -2.0,
         false,
         false,
         {300, 2.0}},
        {"clipped by its decoding", Scaled(music, 6.0, true), 0, 4.9, true, true, {}},
        {"brought up, a peak would clip", QuietWithAPeak(music), 0, -2.5, true, true, {}},
        {"a second and a half late",
         Shifted(music, 3 * OutputRate / 2),
         3 * OutputRate / 2,
         0.0,
         false,
         true,
         {}},
        {"ahead by more than a codec's frame", Shifted(music, -3000), -3000, 0.0, false, true, {}},
        {"4 dB quieter: another master", Scaled(music, -4.0), 0, -4.0, false, true, {}},
        {"its tone alone and late: every period fits",
         Shifted(ToneAlone(), 1105),
         std::nullopt,
         std::nullopt,
         false,
         true,
         {}},
        {"another passage", AnotherPassage(), std::nullopt, std::nullopt, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FileMatch match = MatchSignals(music, c.file);
        if (c.lag) {
            EXPECT_EQ(match.lagFrames, *c.lag);
            EXPECT_FALSE(LagUncertain(match)) << match.correlation;
        } else {
            EXPECT_TRUE(LagUncertain(match)) << match.correlation;
        }
        if (c.decibels) {
            // Clipping takes some of the 6 dB; the rest is close to it.
            EXPECT_NEAR(match.levelDecibels, *c.decibels, c.clipped ? 1.0 : 0.01);
        }
        EXPECT_EQ(match.clippedSamples > 0, c.clipped);
        EXPECT_EQ(GivesACue(match), c.cue);
        if (!c.cue) {
            EXPECT_EQ(LiningOf(match).frames, c.lining.frames);
            EXPECT_NEAR(LiningOf(match).gainDecibels, c.lining.gainDecibels, 0.01);
        }
    }
}

TEST(FileMatch, FindsALagBehindASilentStart) {
    // The lag is looked for where the music is, not in the first seconds.
    const std::vector<float> reference = Shifted(Music(), 3 * OutputRate);
    const FileMatch match = MatchSignals(reference, Shifted(reference, 1105));
    EXPECT_EQ(match.lagFrames, 1105);
    EXPECT_NEAR(match.levelDecibels, 0.0, 0.01);
}

TEST(FileMatch, MeasuresFilesAsTheyDecodeAndNothingForOneThatDoesNot) {
    tonarik::testing::TempFolder folder;
    const std::vector<float> music = Music();
    tonarik::testing::WriteSound(folder.Path() / "wav.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                 OutputRate, 2, music);
    tonarik::testing::WriteSound(folder.Path() / "late.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16,
                                 OutputRate, 2, Shifted(music, 1105));
    folder.WriteFile("broken.mp3", "no sound");
    const std::optional<FileMatch> late =
        MatchFiles(folder.Path() / "wav.wav", folder.Path() / "late.flac");
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(late->lagFrames, 1105);
    EXPECT_NEAR(late->levelDecibels, 0.0, 0.01);
    EXPECT_FALSE(MatchFiles(folder.Path() / "wav.wav", folder.Path() / "broken.mp3"));
}

// Whatever the lag and the level, a file that ends early, or a reference
// that holds less than its class, is no set to test with.
TEST(FileMatch, SaysWhenAFileEndsEarlyOrItsReferenceHoldsLessThanIt) {
    using tonarik::testing::MakeSignal;
    using tonarik::testing::WriteSound;
    constexpr int Pcm = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const auto music = [](int rate, int channels, double seconds) {
        return MakeSignal(static_cast<long>(seconds * rate), channels, rate, 441.0, 3);
    };
    struct Sound {
        int rate;
        int channels;
        double seconds;
    };
    struct Case {
        const char* what;
        Sound reference;
        Sound file;
        bool cue;
        FrameCount missingAtLeast;
    };
    const Case cases[] = {
        {"alike", {44100, 2, 5}, {44100, 2, 5}, false, 0},
        {"three seconds of five", {44100, 2, 5}, {44100, 2, 3}, true, 2 * 44100},
        {"a codec's last frame short", {44100, 2, 5}, {44100, 2, 5.0 - 1000.0 / 44100}, false, 0},
        {"longer than its reference", {44100, 2, 5}, {44100, 2, 6}, false, 0},
        {"a mono reference", {44100, 1, 5}, {44100, 2, 5}, true, 0},
        {"an 8 kHz mono reference", {8000, 1, 5}, {44100, 2, 5}, true, 0},
        {"a 48 kHz class: nothing more to hear", {44100, 2, 5}, {48000, 2, 5}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tonarik::testing::TempFolder folder;
        WriteSound(folder.Path() / "wav.wav", Pcm, c.reference.rate, c.reference.channels,
                   music(c.reference.rate, c.reference.channels, c.reference.seconds));
        WriteSound(folder.Path() / "class.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, c.file.rate,
                   c.file.channels, music(c.file.rate, c.file.channels, c.file.seconds));
        const std::optional<FileMatch> match =
            MatchFiles(folder.Path() / "wav.wav", folder.Path() / "class.flac");
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(GivesACue(*match), c.cue);
        EXPECT_GE(match->missingFrames, c.missingAtLeast);
        if (c.missingAtLeast == 0) {
            EXPECT_LE(match->missingFrames, MaxMissingFrames);
        }
        EXPECT_EQ(match->referenceChannels, c.reference.channels);
        EXPECT_EQ(match->fileChannels, c.file.channels);
        EXPECT_EQ(match->referenceBandHz, std::min(c.reference.rate / 2, AudibleBandHz));
    }
}

}  // namespace
}  // namespace tonarik::decoding
