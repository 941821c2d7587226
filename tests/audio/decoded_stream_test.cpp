/*
 * Writes generated sounds to a temporary folder, opens them with DecodedStream and compares the
 * stereo frames that come back with what was written. Tests that check sample values keep the
 * signal to compare against; the others look only at frame counts or at the head's capacity. The
 * cases run from bit-exact playback through channel mapping, rate conversion and broken files to
 * the split between head and ring, which is also what bounds the memory.
 */
#include "audio/decoded_stream.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/audio/stream_helpers.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::audio {
namespace {

using tonarik::testing::MakeSignal;
using tonarik::testing::ReadSound;
using tonarik::testing::WriteSound;

// The tests compare floats read back through 16-bit files with ==, so they rely on MakeSignal
// giving samples that survive 16-bit storage unchanged.
constexpr int Wav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int Flac16 = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;

// "<prefix><number>.wav", built step by step: one expression of "+" makes
// GCC 12 warn falsely (-Wrestrict) when optimising for Windows.
std::string Named(const char* prefix, int number) {
    std::string name = prefix;
    name += std::to_string(number);
    name += ".wav";
    return name;
}

class DecodedStreamTest : public ::testing::Test {
  protected:
    // `frames` counts frames per channel. The signal itself is dropped, so this suits tests that
    // check lengths; those that compare samples call MakeSignal and WriteSound themselves.
    std::filesystem::path Write(const std::string& name, int format, int rate, int channels,
                                long frames) {
        const auto path = folder_.Path() / name;
        WriteSound(path, format, rate, channels, MakeSignal(frames, channels, rate));
        return path;
    }

    tonarik::testing::TempFolder folder_;
};

TEST_F(DecodedStreamTest, GivesAWavFramesBitExactAndAFlacOfTheSameAudioTheSameFrames) {
    const auto samples = MakeSignal(100000, 2, OutputRate);
    WriteSound(folder_.Path() / "a.wav", Wav16, OutputRate, 2, samples);
    WriteSound(folder_.Path() / "a.flac", Flac16, OutputRate, 2, samples);

    for (const char* name : {"a.wav", "a.flac"}) {
        auto stream = DecodedStream::Open(folder_.Path() / name);
        ASSERT_NE(stream, nullptr) << name;
        const std::vector<float> decoded = testing::ReadToEnd(*stream);
        // Comparing whole vectors covers the length too: a frame lost or added at the end fails
        // just as a changed sample does.
        EXPECT_TRUE(decoded == samples) << name << " differs from the written samples";
    }
}

TEST_F(DecodedStreamTest, SendsMonoToBothSidesAndTakesTheFrontPairOfMoreChannels) {
    struct Case {
        int channels;
        int left;
        int right;
    };
    // `left` and `right` are the file's channels expected on each side. With six channels, frame 2
    // of the file is samples 12 to 17, and the stream must give samples 12 and 13.
    for (const Case c : {Case{1, 0, 0}, Case{6, 0, 1}}) {
        const auto samples = MakeSignal(5000, c.channels, OutputRate);
        const auto path = folder_.Path() / Named("c", c.channels);
        WriteSound(path, Wav16, OutputRate, c.channels, samples);
        auto stream = DecodedStream::Open(path);
        ASSERT_NE(stream, nullptr);
        const std::vector<float> decoded = testing::ReadToEnd(*stream);
        ASSERT_EQ(decoded.size(), 10000u);
        for (std::size_t i = 0; i < 5000; ++i) {
            ASSERT_EQ(decoded[2 * i], samples[i * c.channels + c.left]) << "frame " << i;
            ASSERT_EQ(decoded[2 * i + 1], samples[i * c.channels + c.right]) << "frame " << i;
        }
    }
}

TEST_F(DecodedStreamTest, ResamplesOtherRatesToTheSameDuration) {
    for (const int rate : {8000, 22050, 48000, 96000, 192000}) {
        // The rate is passed as the frame count as well, which makes every file exactly one second
        // long.
        const auto path = Write(Named("r", rate), Wav16, rate, 2, rate);
        auto stream = DecodedStream::Open(path);
        ASSERT_NE(stream, nullptr) << rate;
        const std::vector<float> decoded = testing::ReadToEnd(*stream);
        // One second in, one second out, give or take a frame of rounding.
        EXPECT_NEAR(static_cast<double>(decoded.size()) / 2, OutputRate, 1.0) << rate;
    }
}

TEST_F(DecodedStreamTest, RefusesWhatIsNotSoundAndPlaysWhatCanBeDecodedOfBrokenFiles) {
    const auto wav = Write("good.wav", Wav16, OutputRate, 2, 44100);
    const std::string goodBytes = [&] {
        std::ifstream in(wav, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    folder_.WriteFile("empty.wav", "");
    folder_.WriteFile("text.flac", "This is not a FLAC file at all.\n");
    // 44 bytes is the plain WAV header up to the first sample. A file with a valid header but no
    // frames must be refused, not opened as an empty stream.
    folder_.WriteFile("header-only.wav", goodBytes.substr(0, 44));
    // A stereo 16-bit frame takes 4 bytes, so this keeps 1000 frames and half of the next one. The
    // half frame must be dropped, hence exactly 1000 expected below.
    folder_.WriteFile("truncated.wav", goodBytes.substr(0, 44 + 4 * 1000 + 2));
    // A header that claims ten times the data that is there.
    std::string lying = goodBytes;
    // Bytes 40 to 43 hold the data size, lowest byte first: 0x001B0000 is 1769472 bytes or 442368
    // frames, while 44100 are there. The stream must end with the real data.
    lying[40] = '\x00';
    lying[41] = '\x00';
    lying[42] = '\x1B';
    lying[43] = '\x00';
    folder_.WriteFile("lying.wav", lying);
    tonarik::testing::EncodeMp3(wav, folder_.Path() / "good.mp3", 128);
    std::ifstream mp3(folder_.Path() / "good.mp3", std::ios::binary);
    const std::string mp3Bytes(std::istreambuf_iterator<char>(mp3), {});
    // Half the bytes of one second should decode to about 22050 frames. MP3 is coded in blocks, so
    // the case below accepts a wide range around that instead of one exact count.
    folder_.WriteFile("truncated.mp3", mp3Bytes.substr(0, mp3Bytes.size() / 2));

    struct Case {
        const char* name;
        bool opens;
        FrameCount minFrames;
        FrameCount maxFrames;
    };
    const Case cases[] = {
        {"missing.wav", false, 0, 0},
        {"empty.wav", false, 0, 0},
        {"text.flac", false, 0, 0},
        {"header-only.wav", false, 0, 0},
        {"truncated.wav", true, 1000, 1000},
        {"lying.wav", true, 44100, 44100},
        {"truncated.mp3", true, 15000, 30000},
    };
    for (const Case& c : cases) {
        auto stream = DecodedStream::Open(folder_.Path() / c.name);
        EXPECT_EQ(stream != nullptr, c.opens) << c.name;
        if (stream) {
            const auto frames = static_cast<FrameCount>(testing::ReadToEnd(*stream).size() / 2);
            EXPECT_GE(frames, c.minFrames) << c.name;
            EXPECT_LE(frames, c.maxFrames) << c.name;
        }
    }
}

TEST_F(DecodedStreamTest, StreamsPastTheHeadThroughTheRingAndStartsAgainAfterARewind) {
    // With the head holding the first second, the other four pass through the half-second ring,
    // which is eight times its length.
    const auto samples = MakeSignal(5 * OutputRate, 2, OutputRate);
    WriteSound(folder_.Path() / "long.wav", Wav16, OutputRate, 2, samples);
    // A head of one second and a ring of half a second: five seconds must
    // flow through the ring several times over.
    auto stream = DecodedStream::Open(
        folder_.Path() / "long.wav",
        {.headFrames = OutputRate, .ringFrames = OutputRate / 2, .prefillFrames = 8192});
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->HeadCapacity(), OutputRate);

    EXPECT_TRUE(testing::ReadToEnd(*stream) == samples);
    // The first pass has read the stream to its end. After this call a read must give the whole
    // signal again from frame 0, head included, without opening the file anew.
    stream->RestartAfterHead();
    EXPECT_TRUE(testing::ReadToEnd(*stream) == samples) << "second pass after the rewind";
}

TEST_F(DecodedStreamTest, HoldsBoundedMemoryHoweverLongTheFile) {
    // The head is all that grows with the file (the ring is the same for
    // every file): a short file's as long as the file, twenty minutes
    // announced by the header no longer than the longest excerpt.
    const auto path = Write("short.wav", Wav16, OutputRate, 2, 1000);
    auto shortStream = DecodedStream::Open(path);
    ASSERT_NE(shortStream, nullptr);
    // Room for up to 8191 frames beyond the file's 1000 is accepted, so the capacity need not
    // match the file's length exactly.
    EXPECT_LT(shortStream->HeadCapacity(), 1000 + 8192);

    // Twenty minutes at 8000 Hz in mono are 9600000 frames, yet only about 19 MB on disk.
    const auto longPath = Write("long.wav", Wav16, 8000, 1, 8000 * 60 * 20);
    auto longStream = DecodedStream::Open(longPath);
    ASSERT_NE(longStream, nullptr);
    // The stream was opened without limits of its own, so the default ones apply. Nothing has been
    // read yet: the capacity is settled by opening alone.
    EXPECT_EQ(longStream->HeadCapacity(), DecodedStream::Limits{}.headFrames);
}

}  // namespace
}  // namespace tonarik::audio
