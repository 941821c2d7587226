/*
 * Writes small sound files with known content into a temporary folder, reads them back as excerpts
 * and checks the samples, the length, the gain and the Polish messages that come with them. A
 * recording is first inspected for its rate, channels and limits; reading it then yields 16-bit
 * stereo at SetRate, or an error instead of a value, and the notices are drawn from the finished
 * excerpt. Two tests need no files: one judges peaks on hand-made excerpts, the other runs the
 * rule for start and length on a supposed recording. Messages are matched by a fragment, so the
 * wording around it may change.
 */
#include "maker/lossless_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::maker {
namespace {

using tonarik::testing::MakeSignal;
using tonarik::testing::WriteSound;

class LosslessInputTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so each gets its own folder and names
    // such as long.flac can recur without one test reading another's file.
    tonarik::testing::TempFolder folder_;
};

TEST_F(LosslessInputTest, CopiesASixteenBitRecordingSampleForSample) {
    const auto mono = MakeSignal(2 * SetRate, 1, SetRate);
    WriteSound(folder_.Path() / "mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, SetRate, 1, mono);
    // The request is a start and a length in seconds: 0.25 s skips 11025 frames, and 1.5 s gives
    // the 66150 frames expected below.
    const auto result = ReadLosslessExcerpt(folder_.Path() / "mono.wav", {0.25, 1.5});
    ASSERT_TRUE(result.Ok()) << result.Error();
    const Pcm16& pcm = result->pcm;
    ASSERT_EQ(pcm.Frames(), 3 * SetRate / 2);
    EXPECT_EQ(result->gainDecibels, 0.0) << "a copy is never lowered";
    for (long i = 0; i < pcm.Frames(); ++i) {
        // The expected value is the float scaled by 32768 with its fraction dropped, so 0.5
        // becomes 16384. Both output channels must equal it, as a mono recording is doubled and
        // not halved between them.
        const auto expected =
            static_cast<short>(mono[static_cast<std::size_t>(i + SetRate / 4)] * 32768);
        ASSERT_EQ(pcm.samples[static_cast<std::size_t>(2 * i)], expected) << i;
        ASSERT_EQ(pcm.samples[static_cast<std::size_t>(2 * i + 1)], expected) << i;
    }
}

TEST_F(LosslessInputTest, SaysWhatARecordingsFormatKeepsATestFromShowing) {
    // An empty list means that nothing may be said: 44.1 kHz and above in stereo has no limit.
    // With several limits their order counts too, the rate before the channels, as the 32000 Hz
    // mono case shows. The highest sound named is half the rate: 22050 Hz gives 11025 Hz.
    const struct {
        int rate;
        int channels;
        std::vector<std::string> starts;  // how each limit begins
    } cases[] = {
        {44100, 2, {}},
        {96000, 2, {}},
        {48000, 1, {"Nagranie jest monofoniczne"}},
        {22050, 2, {"Nagranie ma próbkowanie 22050 Hz: nie ma w nim dźwięków powyżej 11025 Hz"}},
        {32000, 1, {"Nagranie ma próbkowanie 32000 Hz", "Nagranie jest monofoniczne"}},
    };
    for (const auto& c : cases) {
        const auto file = folder_.Path() / ("r" + std::to_string(c.rate) + ".wav");
        WriteSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, c.rate, c.channels,
                   MakeSignal(2 * c.rate, c.channels, c.rate));
        const Result<RecordingInfo> info = InspectRecording(file);
        ASSERT_TRUE(info.Ok()) << info.Error();
        EXPECT_EQ(info->rate, c.rate);
        EXPECT_EQ(info->channels, c.channels);
        const std::vector<std::string> limits = RecordingLimits(*info);
        // Asserted before the loop because one index walks both lists; a missing or an extra limit
        // stops the test here.
        ASSERT_EQ(limits.size(), c.starts.size()) << c.rate << " Hz, " << c.channels;
        for (std::size_t i = 0; i < limits.size(); ++i) {
            EXPECT_TRUE(limits[i].starts_with(c.starts[i])) << limits[i];
        }
    }
}

// A recording too short for any set is refused before a start or a length
// is asked for, with its length rounded down (0.999 s never reads as 1 s).
TEST_F(LosslessInputTest, RefusesARecordingTooShortForAnySet) {
    // SetRate - 45 is 44055 frames, or 0.99898 s: ordinary rounding to two places would print 1,00
    // s and contradict the refusal. The case of 0 frames is a file with a header and no sound.
    const struct {
        long frames;
        const char* said;
    } cases[] = {{0, "trwa 0,00 s"}, {SetRate / 2, "trwa 0,50 s"}, {SetRate - 45, "trwa 0,99 s"}};
    for (const auto& c : cases) {
        const auto file = folder_.Path() / ("short" + std::to_string(c.frames) + ".wav");
        WriteSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, SetRate, 2,
                   MakeSignal(c.frames, 2, SetRate));
        const Result<RecordingInfo> info = InspectRecording(file);
        ASSERT_FALSE(info.Ok()) << c.frames;
        EXPECT_NE(info.Error().find(c.said), std::string::npos) << info.Error();
        EXPECT_NE(info.Error().find("co najmniej 1 s"), std::string::npos) << info.Error();
    }
}

TEST(QuietExcerptLimit, WarnsBelowThirtyDecibelsUnderFullScaleAsTheRecordingHasIt) {
    // Builds three stereo frames with the peak in the left channel only, once negative and once
    // positive. The gain is what the conversion applied, so it is negative when the sound was
    // lowered.
    const auto excerpt = [](std::int16_t peak, double gainDecibels) {
        Excerpt made;
        made.pcm.samples = {0, 0, static_cast<std::int16_t>(-peak), 0, peak, 0};
        made.gainDecibels = gainDecibels;
        return made;
    };
    // The two middle cases lie on either side of the limit: 1036/32768 is -30.002 dB and warns,
    // while 1038/32768 is -29.985 dB and does not. The lowered case undoes its gain: 328/32768 is
    // -40 dB, and 12 dB back gives -28 dB, loud enough.
    const struct {
        const char* what;
        Excerpt excerpt;
        double peak;
        const char* warning;  // how the warning begins; none when loud enough
    } cases[] = {
        {"full scale", excerpt(32767, 0.0), 0.0, nullptr},
        {"just above", excerpt(1038, 0.0), -29.98, nullptr},  // 1038/32768 = -29.99 dB
        {"just below", excerpt(1036, 0.0), -30.0,
         "Fragment jest cichy: najgłośniej ma \u221230,0 dBFS"},
        {"quiet", excerpt(328, 0.0), -40.0, "Fragment jest cichy: najgłośniej ma \u221240,0 dBFS"},
        // Lowered by 12 dB by the conversion: judged as the recording has it.
        {"lowered on conversion", excerpt(328, -12.0), -28.0, nullptr},
        {"silence", excerpt(0, 0.0), -std::numeric_limits<double>::infinity(),
         "Fragment jest cichy: nie ma w nim"},
    };
    for (const auto& c : cases) {
        const double peak = PeakDbfs(c.excerpt);
        // Silence has a peak of minus infinity. The difference of two infinities is NaN, so this
        // case is told by its sign and not by a tolerance.
        if (std::isinf(c.peak)) {
            EXPECT_TRUE(std::isinf(peak) && peak < 0) << c.what;
        } else {
            EXPECT_NEAR(peak, c.peak, 0.05) << c.what;
        }
        const std::optional<std::string> warning = QuietExcerptLimit(peak);
        ASSERT_EQ(warning.has_value(), c.warning != nullptr) << c.what;
        if (warning) {
            EXPECT_TRUE(warning->starts_with(c.warning)) << *warning;
        }
    }
}

TEST_F(LosslessInputTest, ConvertsOtherRatesAndDepthsAndTakesThirtySecondsAtMost) {
    WriteSound(folder_.Path() / "hires.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 2,
               MakeSignal(48000 * 2, 2, 48000));
    // An empty request starts at 0 and takes what there is, up to 30 s. Resampling 96000 frames
    // from 48 kHz gives 88200, with one frame of leeway for rounding.
    const auto whole = ReadLosslessExcerpt(folder_.Path() / "hires.flac", {});
    EXPECT_NEAR(whole->pcm.Frames(), 2 * SetRate, 1);

    WriteSound(folder_.Path() / "long.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 2,
               MakeSignal(22050 * 40, 2, 22050));
    // The 40 s recording is longer than the default length, so the cap decides and the count must
    // be exact even after resampling from 22050 Hz.
    const auto capped = ReadLosslessExcerpt(folder_.Path() / "long.aiff", {});
    EXPECT_EQ(capped->pcm.Frames(), 30 * SetRate);
}

TEST_F(LosslessInputTest, LowersALoudMasterJustEnoughThatNothingClips) {
    // A square wave at -0.1 dBFS, 48 kHz: resampling overshoots its edges.
    std::vector<float> square(48000 * 3 * 2);
    // i / 2 is the frame, as the samples are interleaved; the sign flips after 60 frames, which
    // makes a 400 Hz square wave at 48 kHz.
    for (std::size_t i = 0; i < square.size(); ++i) {
        square[i] = ((i / 2) / 60) % 2 == 0 ? 0.9886f : -0.9886f;
    }
    WriteSound(folder_.Path() / "loud.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 2, square);
    const auto excerpt = ReadLosslessExcerpt(folder_.Path() / "loud.wav", {});
    ASSERT_TRUE(excerpt.Ok()) << excerpt.Error();
    EXPECT_LT(excerpt->gainDecibels, -0.5);
    EXPECT_GT(excerpt->gainDecibels, -6.0) << "the least gain that avoids clipping";
    // The two counts hold the gain from both sides: no sample may reach the ends of the 16-bit
    // range, yet some must pass 32000, about -0.2 dBFS. Too little lowering fails the first and
    // too much fails the second.
    int atFullScale = 0;
    int nearFullScale = 0;
    for (const std::int16_t sample : excerpt->pcm.samples) {
        atFullScale += sample >= 32767 || sample <= -32768 ? 1 : 0;
        nearFullScale += std::abs(static_cast<int>(sample)) > 32000 ? 1 : 0;
    }
    EXPECT_EQ(atFullScale, 0);
    EXPECT_GT(nearFullScale, 0) << "lowered no more than needed";
    const auto notices = ExcerptNotices(*excerpt);
    ASSERT_FALSE(notices.empty());
    EXPECT_NE(notices[0].find("obniżono o "), std::string::npos) << notices[0];
}

TEST_F(LosslessInputTest, SaysWhatItUsesOfShortAndDamagedFiles) {
    WriteSound(folder_.Path() / "long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, SetRate, 2,
               MakeSignal(30 * SetRate, 2, SetRate));
    WriteSound(folder_.Path() / "long.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, SetRate, 2,
               MakeSignal(30 * SetRate, 2, SetRate));
    // Headers that promise 30 s over data of 0.57 s and about 5 s.
    std::filesystem::copy_file(folder_.Path() / "long.wav", folder_.Path() / "cut.wav");
    // 44 bytes of WAV header and 4 bytes for each 16-bit stereo frame: 25137 frames last 0.57 s,
    // under the 1 s minimum, while the header still claims 30 s.
    std::filesystem::resize_file(folder_.Path() / "cut.wav", 44 + 4 * 25137);
    std::filesystem::copy_file(folder_.Path() / "long.wav", folder_.Path() / "five.wav");
    std::filesystem::resize_file(folder_.Path() / "five.wav", 44 + 4 * 5 * SetRate);
    std::filesystem::copy_file(folder_.Path() / "long.flac", folder_.Path() / "cut.flac");
    // FLAC is compressed, so no exact length follows from a third of the bytes; the checks on this
    // file ask only that it reads and is marked as cut short.
    std::filesystem::resize_file(folder_.Path() / "cut.flac",
                                 std::filesystem::file_size(folder_.Path() / "long.flac") / 3);

    const auto tooShort = ReadLosslessExcerpt(folder_.Path() / "cut.wav", {});
    ASSERT_FALSE(tooShort.Ok());
    EXPECT_NE(tooShort.Error().find("co najmniej 1 s"), std::string::npos) << tooShort.Error();

    const auto five = ReadLosslessExcerpt(folder_.Path() / "five.wav", {});
    ASSERT_TRUE(five.Ok()) << five.Error();
    EXPECT_NEAR(five->Seconds(), 5.0, 0.01);
    const auto fiveNotices = ExcerptNotices(*five);
    ASSERT_FALSE(fiveNotices.empty());
    // The notice about the length is looked for at the end of the list, whatever notices come
    // before it.
    EXPECT_NE(fiveNotices.back().find("Fragment trwa 5,0 s"), std::string::npos)
        << fiveNotices.back();

    const auto cut = ReadLosslessExcerpt(folder_.Path() / "cut.flac", {});
    ASSERT_TRUE(cut.Ok()) << cut.Error();
    EXPECT_TRUE(cut->cutShort);
    const auto cutNotices = ExcerptNotices(*cut);
    ASSERT_FALSE(cutNotices.empty());
    EXPECT_NE(cutNotices[0].find("krótszy, niż podaje jego nagłówek"), std::string::npos)
        << cutNotices[0];

    // The undamaged original is the control: the notices above come from the damage and not from
    // reading such a file.
    const auto whole = ReadLosslessExcerpt(folder_.Path() / "long.wav", {});
    ASSERT_TRUE(whole.Ok());
    EXPECT_TRUE(ExcerptNotices(*whole).empty()) << "30 s of a sound file: nothing to say";
}

// Reaching a late start decodes all that lies before it: a cancel must stop
// that too.
TEST_F(LosslessInputTest, StopsDecodingSoonAfterACancel) {
    WriteSound(folder_.Path() / "long.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 2,
               MakeSignal(60 * 48000, 2, 48000));
    int asked = 0;
    // Starts at 50 s of 60 s, so far more is decoded and dropped than kept. The check says yes at
    // its third call, and exactly three calls mean that the reader asks nothing more after a yes.
    const auto result = ReadLosslessExcerpt(folder_.Path() / "long.flac", {50.0, 5.0},
                                            [&asked] { return ++asked > 2; });
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), Cancelled());
    EXPECT_EQ(asked, 3) << "asked before every block";
}

TEST_F(LosslessInputTest, ExplainsWhyAnInputCannotBeUsed) {
    WriteSound(folder_.Path() / "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, SetRate, 2,
               MakeSignal(SetRate, 2, SetRate));
    tonarik::testing::EncodeMp3(folder_.Path() / "a.wav", folder_.Path() / "a.mp3", 192);
    // 1000 frames are also far below the 1 s minimum, so this case shows that the number of
    // channels is what gets reported and not the length.
    WriteSound(folder_.Path() / "six.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, SetRate, 6,
               MakeSignal(1000, 6, SetRate));
    folder_.WriteFile("notes.flac", "not a sound");

    // a.wav lasts exactly 1 s, so 0 is its only possible start, hence "między 0 a 0,0 s". A length
    // of 300.5 s is refused by the fixed maximum of 300 s, not by the one second there is.
    struct Case {
        const char* file;
        ExcerptRequest request;
        const char* messagePart;
    };
    const Case cases[] = {
        {"a.mp3", {}, "stratnie"},
        {"six.wav", {}, "6 kanałów"},
        {"notes.flac", {}, "Nie można odczytać"},
        {"missing.wav", {}, "Nie można odczytać"},
        {"a.wav", {5.0, std::nullopt}, "między 0 a 0,0 s"},
        {"a.wav", {0.0, 0.0}, "dodatnia"},
        {"a.wav", {0.0, 0.5}, "trwa tylko 0,50 s"},
        {"a.wav", {0.5, std::nullopt}, "co najmniej 1 s"},
        {"a.wav", {0.0, 300.5}, "najwyżej 300,0 s"},
    };
    for (const Case& c : cases) {
        const auto result = ReadLosslessExcerpt(folder_.Path() / c.file, c.request);
        ASSERT_FALSE(result.Ok()) << c.file;
        EXPECT_NE(result.Error().find(c.messagePart), std::string::npos)
            << c.file << ": " << result.Error();
    }
}

// One rule for the window and the command: a start that leaves the shortest
// excerpt, a length that fits what is left.
TEST(ExcerptRule, RefusesWhatCannotMakeASetAndSaysWhichValueIsWrong) {
    using Field = ExcerptProblem::Field;
    // Comparisons with NaN are false, so a rule that only looked for values too small or too large
    // would let it through. NaN and infinity must be refused like other bad values.
    constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    struct Case {
        ExcerptRequest request;
        // Empty when the request is to be accepted. When both values are wrong the start is named:
        // {60.0, 30.0} expects Field::Start.
        std::optional<Field> refused;
        const char* messagePart;
        // A default length shrinks to what is left, so a start at 40 s gives 20 s and not 30 s. A
        // length that was asked for is not shortened: {40.0, 30.0} is refused. Refused cases leave
        // this at 0, and it is not read.
        double seconds;  // what the request comes to, when accepted
    };
    // A recording of 60 s.
    const Case cases[] = {
        {{0.0, std::nullopt}, std::nullopt, "", 30.0},
        {{40.0, 5.0}, std::nullopt, "", 5.0},
        {{40.0, std::nullopt}, std::nullopt, "", 20.0},
        {{59.0, std::nullopt}, std::nullopt, "", 1.0},
        {{30.0, 30.0}, std::nullopt, "", 30.0},
        {{-5.0, std::nullopt}, Field::Start, "między 0 a 59,0 s", 0},
        {{Nan, std::nullopt}, Field::Start, "między 0 a 59,0 s", 0},
        {{Inf, std::nullopt}, Field::Start, "nagranie trwa 60,0 s", 0},
        {{1e9, 5.0}, Field::Start, "między 0 a 59,0 s", 0},
        {{59.5, std::nullopt}, Field::Start, "co najmniej 1 s", 0},
        {{60.0, 30.0}, Field::Start, "między 0 a 59,0 s", 0},
        {{0.0, -5.0}, Field::Length, "dodatnia", 0},
        {{0.0, Nan}, Field::Length, "dodatnia", 0},
        {{0.0, Inf}, Field::Length, "najwyżej 300,0 s", 0},
        {{0.0, 0.5}, Field::Length, "trwa tylko 0,50 s", 0},
        {{40.0, 30.0}, Field::Length, "najwyżej 20,0 s", 0},
        {{0.0, 1e9}, Field::Length, "najwyżej 300,0 s", 0},
    };
    for (const Case& c : cases) {
        const std::optional<ExcerptProblem> problem = CheckExcerpt(c.request, 60.0);
        // Labels the case in a failure message; -1 stands for a request without a length.
        const std::string asked = std::to_string(c.request.startSeconds) + " + " +
                                  std::to_string(c.request.lengthSeconds.value_or(-1));
        ASSERT_EQ(problem.has_value(), c.refused.has_value()) << asked;
        if (problem) {
            EXPECT_EQ(problem->field, *c.refused) << asked;
            EXPECT_NE(problem->text.find(c.messagePart), std::string::npos)
                << asked << ": " << problem->text;
        } else {
            // Asked only for accepted requests, with the same 60 s that the check was given.
            EXPECT_DOUBLE_EQ(ExcerptSeconds(c.request, 60.0), c.seconds) << asked;
        }
    }
}

}  // namespace
}  // namespace tonarik::maker
