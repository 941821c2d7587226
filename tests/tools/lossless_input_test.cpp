/*
 * Checks the excerpt reader against sound files generated on the spot: an exact copy of a 16-bit
 * recording, conversion and length for other formats, and the message for each kind of refused
 * input. The fixture's temporary folder holds the files of one test, and gtest builds a new
 * fixture for each test. Lengths are compared in frames at SetRate, the rate of the excerpt,
 * whatever the rate of the source.
 */
#include "tools/sample_maker/lossless_input.h"

#include <gtest/gtest.h>

#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::tools {
namespace {

using tonarik::testing::MakeSignal;
using tonarik::testing::WriteSound;

class LosslessInputTest : public ::testing::Test {
  protected:
    tonarik::testing::TempFolder folder_;
};

TEST_F(LosslessInputTest, CopiesASixteenBitRecordingSampleForSample) {
    const auto mono = MakeSignal(SetRate, 1, SetRate);
    WriteSound(folder_.Path() / "mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, SetRate, 1, mono);
    // Starts a quarter of a second in and takes half a second: at 44100 Hz that skips 11025 frames
    // and keeps 22050, so frame i of the excerpt is frame i + 11025 of the source.
    const auto result = ReadLosslessExcerpt(folder_.Path() / "mono.wav", {0.25, 0.5});
    const Pcm16& pcm = *result;
    ASSERT_EQ(pcm.Frames(), SetRate / 2);
    for (long i = 0; i < pcm.Frames(); ++i) {
        const auto expected =
            static_cast<short>(mono[static_cast<std::size_t>(i + SetRate / 4)] * 32768);
        // The mono source must appear unchanged in both the left (2i) and right (2i + 1) samples.
        // Any dither or resampling would break this exact match.
        ASSERT_EQ(pcm.samples[static_cast<std::size_t>(2 * i)], expected) << i;
        ASSERT_EQ(pcm.samples[static_cast<std::size_t>(2 * i + 1)], expected) << i;
    }
}

TEST_F(LosslessInputTest, ConvertsOtherRatesAndDepthsAndTakesThirtySecondsAtMost) {
    WriteSound(folder_.Path() / "hires.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 2,
               MakeSignal(48000 * 2, 2, 48000));
    const auto whole = ReadLosslessExcerpt(folder_.Path() / "hires.flac", {});
    // Two seconds at 48000 Hz become 88200 frames at 44100 Hz; one frame either way is allowed for
    // the resampler's rounding.
    EXPECT_NEAR(whole->Frames(), 2 * SetRate, 1);

    WriteSound(folder_.Path() / "long.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 2,
               MakeSignal(22050 * 40, 2, 22050));
    const auto capped = ReadLosslessExcerpt(folder_.Path() / "long.aiff", {});
    // Forty seconds are cut to exactly 1323000 frames, because the cap counts output frames and
    // not source frames.
    EXPECT_EQ(capped->Frames(), 30 * SetRate);
}

TEST_F(LosslessInputTest, ExplainsWhyAnInputCannotBeUsed) {
    WriteSound(folder_.Path() / "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, SetRate, 2,
               MakeSignal(SetRate, 2, SetRate));
    tonarik::testing::EncodeMp3(folder_.Path() / "a.wav", folder_.Path() / "a.mp3", 192);
    WriteSound(folder_.Path() / "six.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, SetRate, 6,
               MakeSignal(1000, 6, SetRate));
    folder_.WriteFile("notes.flac", "not a sound");

    struct Case {
        const char* file;
        ExcerptRequest request;
        const char* messagePart;
    };
    // The cases follow the reader's checks: encoding, channel count, opening, then the requested
    // range. missing.wav is deliberately never written. The start of 5 seconds lies beyond the
    // one-second a.wav, which shows only after decoding, while the zero length is refused before
    // it. Rewording a Polish message means changing its fragment here.
    const Case cases[] = {
        {"a.mp3", {}, "stratnie"},
        {"six.wav", {}, "6 kanałów"},
        {"notes.flac", {}, "Nie można odczytać"},
        {"missing.wav", {}, "Nie można odczytać"},
        {"a.wav", {5.0, std::nullopt}, "poza końcem"},
        {"a.wav", {0.0, 0.0}, "dodatnia"},
    };
    for (const Case& c : cases) {
        const auto result = ReadLosslessExcerpt(folder_.Path() / c.file, c.request);
        ASSERT_FALSE(result.Ok()) << c.file;
        EXPECT_NE(result.Error().find(c.messagePart), std::string::npos)
            << c.file << ": " << result.Error();
    }
}

}  // namespace
}  // namespace tonarik::tools
