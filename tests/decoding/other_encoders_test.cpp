// Files other encoders' own command lines make, as a listener puts a set
// together by hand: measured against their original, each is lined up by
// what was measured and then plays at lag 0 and at the original's level.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "decoding/file_match.h"
#include "decoding/frame_decoder.h"
#include "samples/utf8_path.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::decoding {
namespace {

#ifndef _WIN32
struct Encoder {
    const char* what;
    const char* file;
    // The command, %in and %out to be the two paths.
    const char* command;
    // Whether the file runs behind its original: no tag tells a decoder
    // where the music starts.
    bool late;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}
#endif

TEST(OtherEncodersFiles, PlayLinedUpAtLagZeroAndTheOriginalsLevel) {
#ifdef _WIN32
    GTEST_SKIP() << "the encoders' commands are those of the Linux build's machine";
#else
    const Encoder encoders[] = {
        {"lame without its gapless tag", "128.mp3", "lame --quiet -t --cbr -b 128 %in %out", true},
        {"opusenc", "128.opus", "opusenc --quiet --bitrate 128 %in %out", false},
        {"oggenc", "128.ogg", "oggenc --quiet -b 128 -o %out %in", false},
        {"ffmpeg's AAC", "128.m4a",
         "ffmpeg -nostdin -loglevel error -y -i %in -c:a aac -b:a 128k %out", false},
    };
    struct Source {
        int rate;
        int channels;
    };
    for (const Source source : {Source{44100, 2}, Source{48000, 1}}) {
        tonarik::testing::TempFolder folder;
        const std::filesystem::path wav = folder.Path() / "wav.wav";
        tonarik::testing::WriteSound(
            wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, source.rate, source.channels,
            tonarik::testing::MakeSignal(4 * source.rate, source.channels, source.rate, 330.0, 5));
        const std::optional<ReferenceMatch> reference = ReferenceMatch::Read(wav);
        ASSERT_TRUE(reference.has_value());
        for (const Encoder& encoder : encoders) {
            SCOPED_TRACE(std::string(encoder.what) + " at " + std::to_string(source.rate) +
                         " Hz, channels: " + std::to_string(source.channels));
            const std::filesystem::path file = folder.Path() / encoder.file;
            // Test fixtures only: the paths are our own temporary files.
            const std::string command =
                Replaced(Replaced(encoder.command, "%in", "'" + PathToUtf8(wav) + "'"), "%out",
                         "'" + PathToUtf8(file) + "'");
            ASSERT_EQ(std::system(command.c_str()), 0) << command;

            const std::optional<FileMatch> measured = reference->MatchFile(file);
            ASSERT_TRUE(measured.has_value());
            EXPECT_FALSE(GivesACue(*measured))
                << measured->lagFrames << " frames, " << measured->levelDecibels << " dB";
            const Lining lining = LiningOf(*measured);
            if (encoder.late) {
                EXPECT_GT(lining.frames, 0);
            } else {
                EXPECT_EQ(lining.frames, 0) << "the format says where the music starts";
            }

            // As a channel decodes it for playing.
            const std::unique_ptr<FrameDecoder> decoder = FrameDecoder::Open(file, lining);
            ASSERT_NE(decoder, nullptr);
            const std::optional<std::vector<float> > played = decoder->DecodeUpTo(20 * OutputRate);
            ASSERT_TRUE(played.has_value());
            const FileMatch heard = reference->Match(*played);
            EXPECT_EQ(heard.lagFrames, 0);
            EXPECT_LE(std::abs(heard.levelDecibels), MaxLevelDifferenceDecibels);
            EXPECT_FALSE(LiningOf(heard).Changes());
        }
    }
#endif
}

}  // namespace
}  // namespace tonarik::decoding
