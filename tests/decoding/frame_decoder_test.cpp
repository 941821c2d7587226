// Passing over the start of a sound: what follows is what decoding from the
// first frame gives, whether the file is sought or decoded.

#include "decoding/frame_decoder.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::decoding {
namespace {

using tonarik::testing::MakeSignal;
using tonarik::testing::WriteSound;

// Every output frame of `decoder` from where it stands, interleaved.
std::vector<float> DecodeRest(FrameDecoder& decoder) {
    std::vector<float> all;
    std::vector<float> block(4096 * OutputChannels);
    // Decode counts frames and gives 0 at the end, which stops the loop. The last block may be
    // partly filled, so only the frames it reports are copied; the rest of the buffer still holds
    // older samples.
    while (const FrameCount got = decoder.Decode(block.data(), 4096)) {
        all.insert(all.end(), block.begin(), block.begin() + got * OutputChannels);
    }
    return all;
}

TEST(FrameDecoder, SkipsToWhereDecodingFromTheStartWouldBe) {
    tonarik::testing::TempFolder folder;
    struct Case {
        const char* name;
        int format;
        int rate;
        FrameCount skip;      // output frames
        float largestChange;  // against decoding from the start
    };
    // Only the two files that are both resampled and skipped far into may differ, by up to 1e-5.
    // The 48 kHz file skipped by just 1000 frames must match exactly, resampled or not.
    const Case cases[] = {
        {"a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, OutputRate, 150000, 0.0f},
        {"b.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 150000, 1e-5f},
        {"c.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 96000, 150000, 1e-5f},
        {"a short skip, within the lead", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 1000, 0.0f},
    };
    for (const Case& c : cases) {
        // The suffix goes on after the case's name, so the first case is written as "a.wav.snd",
        // the file opened again after the loop.
        const std::filesystem::path path = folder.Path() / (std::string(c.name) + ".snd");
        // Four seconds at the file's own rate come to 4 * OutputRate output frames, 176400 at
        // 44100 Hz, so a skip of 150000 still leaves sound to compare.
        WriteSound(path, c.format, c.rate, 2, MakeSignal(4 * c.rate, 2, c.rate));
        auto whole = FrameDecoder::Open(path);
        auto skipping = FrameDecoder::Open(path);
        ASSERT_TRUE(whole && skipping) << c.name;
        const std::vector<float> expected = DecodeRest(*whole);
        ASSERT_EQ(skipping->Skip(c.skip), c.skip) << c.name;
        const std::vector<float> rest = DecodeRest(*skipping);
        // Checked before the samples are compared: a longer rest would make the loop below read
        // past the end of `expected`.
        ASSERT_EQ(rest.size(), expected.size() - static_cast<std::size_t>(c.skip) * OutputChannels)
            << c.name;
        float largest = 0.0f;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            largest = std::max(
                largest, std::abs(rest[i] -
                                  expected[i + static_cast<std::size_t>(c.skip) * OutputChannels]));
        }
        EXPECT_LE(largest, c.largestChange) << c.name;
    }
    // Past the end: as many as there were.
    auto decoder = FrameDecoder::Open(folder.Path() / "a.wav.snd");
    ASSERT_TRUE(decoder);
    // The file holds four seconds at OutputRate, so asking for ten gives back the four that were
    // passed over.
    EXPECT_EQ(decoder->Skip(10 * OutputRate), 4 * OutputRate);
}

// A lined-up decoding is the file's own moved and brought to level, from
// the first frame on and again after a restart.
TEST(FrameDecoder, DecodesAFileLinedUpFromItsStartAndAgainAfterARestart) {
    tonarik::testing::TempFolder folder;
    struct Case {
        const char* name;
        int rate;
        Lining lining;
        float largestChange;  // against the file's own decoding, moved
    };
    // The lag counts output frames whatever the file's rate: it is taken off the plain decoding,
    // which is already resampled.
    const Case cases[] = {
        {"late", OutputRate, {1105, 0.0}, 0.0f},
        {"ahead: silence first", OutputRate, {-576, 0.0}, 0.0f},
        {"quiet", OutputRate, {0, 1.5}, 1e-6f},
        {"resampled, late and loud", 48000, {1015, -2.0}, 1e-5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = folder.Path() / (std::string(c.name) + ".wav");
        WriteSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, c.rate, 2,
                   MakeSignal(2 * c.rate, 2, c.rate));
        auto plain = FrameDecoder::Open(path);
        auto lined = FrameDecoder::Open(path, c.lining);
        ASSERT_TRUE(plain && lined);
        const std::vector<float> own = DecodeRest(*plain);
        // Decibels to an amplitude factor: 1.5 dB is about 1.19, -2 dB about 0.79.
        const auto gain = static_cast<float>(std::pow(10.0, c.lining.gainDecibels / 20.0));
        // A failed ASSERT inside the lambda leaves only the lambda, so the test still goes on to
        // the restart.
        const auto check = [&](const std::vector<float>& got) {
            // Signed sizes, since the lag may be negative: 1105 gives 1105 frames fewer than the
            // plain decoding, -576 gives 576 more.
            ASSERT_EQ(static_cast<FrameCount>(got.size()),
                      static_cast<FrameCount>(own.size()) - c.lining.frames * OutputChannels);
            float largest = 0.0f;
            for (std::size_t i = 0; i < got.size(); ++i) {
                // With a lag of -576 the first 576 frames fall before the file's own start and
                // must be silent; frame 576 is then the file's frame 0. With 1105, the first frame
                // heard is the file's frame 1105.
                const auto from = static_cast<FrameCount>(i) + c.lining.frames * OutputChannels;
                const float expected = from < 0 ? 0.0f : own[static_cast<std::size_t>(from)] * gain;
                largest = std::max(largest, std::abs(got[i] - expected));
            }
            EXPECT_LE(largest, c.largestChange);
        };
        check(DecodeRest(*lined));
        // The second pass must repeat the whole lining, the leading silence or the dropped frames
        // included, not just return to the file's first frame.
        ASSERT_TRUE(lined->Restart());
        check(DecodeRest(*lined));
    }
}

}  // namespace
}  // namespace tonarik::decoding
