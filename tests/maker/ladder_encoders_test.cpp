// The other codecs' classes as the maker makes them: each decodes, through
// the program's own decoder, lined up with its reference to the frame and at
// its level, whatever recording the reference was made from.

#include "maker/ladder_encoders.h"

#include <gtest/gtest.h>

#include <cmath>

#include "decoding/frame_decoder.h"
#include "engine/codec_ladder.h"
#include "maker/lossless_input.h"
#include "maker/memory_sound_file.h"
#include "platform/whole_file.h"
#include "tests/support/file_matching.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::maker {
namespace {

// Halves the sample count because the decoder delivers interleaved stereo. The limit of 60 *
// SetRate lies far above the two seconds or so encoded here, so it does not cut a file short. A
// file that cannot be opened gives -1, which no expected length comes near, so the caller's
// comparison fails and names the file.
std::int64_t DecodedFrames(const std::filesystem::path& file) {
    const auto decoder = decoding::FrameDecoder::Open(file);
    return decoder ? static_cast<std::int64_t>(decoder->DecodeUpTo(60 * SetRate)->size() / 2) : -1;
}

TEST(LadderEncoders, EveryClassDecodesLinedUpWithItsReferenceAndAtItsLevel) {
    const struct {
        const char* what;
        int rate;
        int channels;
    } sources[] = {
        {"stereo at 44.1 kHz", 44100, 2},
        {"mono at 44.1 kHz", 44100, 1},
        {"stereo at 48 kHz", 48000, 2},
        {"mono at 48 kHz", 48000, 1},
    };
    tonarik::testing::TempFolder folder;
    for (const auto& source : sources) {
        const auto recording = folder.Path() / "recording.wav";
        // The 777 frames past two whole seconds keep the length off a codec's block boundary:
        // 88977 frames at 44.1 kHz are 86 blocks of 1024 and 913 over. Padding left in by an
        // encoder then shows in the frame count.
        tonarik::testing::WriteSound(
            recording, SF_FORMAT_WAV | SF_FORMAT_PCM_16, source.rate, source.channels,
            tonarik::testing::MakeSignal(2 * source.rate + 777, source.channels, source.rate, 330.0,
                                         5));
        const Result<Excerpt> excerpt = ReadLosslessExcerpt(recording, {});
        ASSERT_TRUE(excerpt) << source.what << ": " << excerpt.Error();
        // The reference holds the very samples the encoders get, already converted to the set's
        // form, so the matches below measure the codec alone and not the conversion of the
        // recording.
        const auto reference = folder.Path() / "wav.wav";
        ASSERT_EQ(platform::WriteWholeFile(
                      reference, *EncodeSoundFile(excerpt->pcm, SF_FORMAT_WAV | SF_FORMAT_PCM_16)),
                  platform::WholeFileWrite::Written);
        for (const CodecLadder& ladder : CodecLadders()) {
            if (ladder.codec == Codec::Mp3) {
                continue;  // LAME's own tests: set_maker_test.cpp
            }
            for (const int kilobits : ladder.kilobits) {
                const std::string name = LadderFile(ladder, kilobits);
                const std::string what = std::string(source.what) + ", " + name;
                const Result<std::string> bytes = EncodeClass(ladder.codec, excerpt->pcm, kilobits);
                ASSERT_TRUE(bytes) << what << ": " << bytes.Error();
                const auto file = folder.Path() / name;
                ASSERT_EQ(platform::WriteWholeFile(file, *bytes),
                          platform::WholeFileWrite::Written);
                // Opus is always 48 kHz: back at 44.1 kHz its length may
                // round up by a frame.
                EXPECT_NEAR(static_cast<double>(DecodedFrames(file)),
                            static_cast<double>(excerpt->pcm.Frames()),
                            ladder.codec == Codec::Opus ? 1.0 : 0.0)
                    << what;
                const auto match = tonarik::testing::MatchFiles(reference, file);
                ASSERT_TRUE(match) << what;
                EXPECT_EQ(match->lagFrames, 0) << what;
                EXPECT_LE(std::abs(match->levelDecibels), decoding::MaxLevelDifferenceDecibels)
                    << what << ": " << match->levelDecibels << " dB";
                EXPECT_EQ(match->clippedSamples, 0) << what;
                EXPECT_EQ(match->missingFrames, 0) << what;
                // The same bytes each time: a set made twice is the same.
                if (kilobits == ladder.kilobits.front()) {
                    // Error() is empty on success, so this line reports why a second run failed.
                    // The bytes are compared under EXPECT_TRUE, so a mismatch does not print two
                    // whole encoded files.
                    EXPECT_EQ(EncodeClass(ladder.codec, excerpt->pcm, kilobits).Error(), "");
                    EXPECT_TRUE(*EncodeClass(ladder.codec, excerpt->pcm, kilobits) == *bytes)
                        << what;
                }
            }
        }
    }
}

TEST(LadderEncoders, StopWhenCancelled) {
    // Ten seconds must be long enough for each encoder to ask at least three times: the check says
    // no twice and yes from the third call on. An encoder that asked less often would finish, and
    // its empty error would differ from Cancelled().
    const Pcm16 pcm =
        QuantiseTo16Bits(tonarik::testing::MakeSignal(10 * SetRate, 2, SetRate, 330.0, 2), false);
    for (const Codec codec : {Codec::Aac, Codec::Opus, Codec::Vorbis}) {
        // Starts again for each codec; a count carried over would cancel the next encoder at its
        // first question.
        int asked = 0;
        const Result<std::string> stopped =
            EncodeClass(codec, pcm, 128, [&asked] { return ++asked > 2; });
        EXPECT_EQ(stopped.Error(), Cancelled()) << LadderOf(codec).name;
    }
}

}  // namespace
}  // namespace tonarik::maker
