/*
 * Makes whole sample sets in a temporary folder and checks what ends up on disk: the sound files,
 * the catalogue config.ini and set.ini. A set goes through two stages that MakeSampleSet runs
 * together and some tests drive apart: PlanSampleSet refuses bad requests before any encoding, and
 * MakePlannedSet encodes and puts the set in place. The catalogue change carried by the plan can
 * also be applied by itself, which lets several threads list their sets at once. The failure tests
 * compare the folder before and after, as a cancelled, refused or failed run must leave it as it
 * was.
 */
#include "maker/set_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "decoding/file_match.h"
#include "engine/quality_classes.h"
#include "maker/memory_sound_file.h"
#include "maker/mp3_encoder.h"
#include "maker/pcm.h"
#include "maker/set_origin.h"
#include "samples/sample_catalogue.h"
#include "samples/utf8_path.h"
#include "tests/support/catalogue_steps.h"
#include "tests/support/file_matching.h"
#include "tests/support/file_times.h"
#include "tests/support/maker_steps.h"
#include "tests/support/sound_fixtures.h"
#ifndef _WIN32
#include "tests/support/system_limits.h"
#endif
#include "tests/support/temp_folder.h"

namespace tonarik::maker {
namespace {

using tonarik::testing::AddSetToCatalogue;
using tonarik::testing::MakeSampleSet;

using tonarik::testing::ReadSound;
using tonarik::testing::Sound;

// The lag (in frames, -maxLag..maxLag) at which `candidate` best matches
// `reference`, by normalised cross-correlation of the left channel.
int BestLag(const Sound& reference, const Sound& candidate, int maxLag) {
    // Two seconds of music are plenty to find the peak.
    const long from = maxLag;
    // Stopping maxLag short of the shorter sound, as `from` starts maxLag in, keeps i + lag inside
    // both for each lag tried. If too little sound is left the inner loop does not run, all scores
    // are 0 and the result is -maxLag, so a caller expecting 0 fails.
    const long to = std::min({reference.Frames(), candidate.Frames(), 2 * 44100L}) - maxLag;
    int best = 0;
    // Below the lowest possible correlation of -1, so the first lag is always taken.
    double bestScore = -2;
    for (int lag = -maxLag; lag <= maxLag; ++lag) {
        double cross = 0;
        double energyA = 0;
        double energyB = 0;
        // A fifth of the frames is enough to place the peak and matters for the time taken: a
        // maxLag of 3000 means 6001 lags. The lag itself still moves by single frames.
        for (long i = from; i < to; i += 5) {
            const double a = reference.samples[static_cast<std::size_t>(2 * i)];
            // A positive lag means that the candidate runs late: its frame i + lag is set against
            // frame i of the reference.
            const double b = candidate.samples[static_cast<std::size_t>(2 * (i + lag))];
            cross += a * b;
            energyA += a * a;
            energyB += b * b;
        }
        // The small term keeps silence from dividing zero by zero; the score is then 0 instead of
        // NaN, which would lose each comparison.
        const double score = cross / std::sqrt(energyA * energyB + 1e-30);
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

// Bitrates (kb/s) of every frame of an MP3, read from the frame headers.
std::vector<int> FrameBitrates(const std::filesystem::path& path) {
    // Indexed by the upper four bits of the third header byte. The first and last entries hold 0,
    // and a 0 ends the walk below, since no frame length can be worked out from it.
    static constexpr int Kbps[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                     112, 128, 160, 192, 224, 256, 320, 0};
    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::vector<int> rates;
    std::size_t at = 0;
    // Goes from header to header by computed length, so it works only on a file that starts with a
    // frame. A tag in front, such as one beginning "ID3", ends the loop at 0.
    while (at + 4 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
        // Made unsigned before shifting: as a signed char a byte from 0x80 up would turn negative
        // and index before the table.
        const auto b2 = static_cast<unsigned char>(bytes[at + 2]);
        const int kbps = Kbps[b2 >> 4];
        rates.push_back(kbps);
        if (kbps == 0 || ((b2 >> 2) & 3) != 0) {
            break;  // not a 44100 Hz MPEG-1 frame: stop and let the test see it
        }
        // Frame length in bytes, rounded down, plus the padding bit. At 128 kb/s, 144 * 128000 /
        // 44100 is 417, or 418 with padding.
        at += static_cast<std::size_t>(144 * kbps * 1000 / 44100 + ((b2 >> 1) & 1));
    }
    // The walk must land exactly on the end. Data after the last frame, a cut frame or the early
    // break above all leave `at` somewhere else.
    EXPECT_EQ(at, bytes.size()) << path << " holds something besides MP3 frames";
    return rates;
}

class SetMakerTest : public ::testing::Test {
  protected:
    // Built on first use and then shared by the tests of this process, so it is const; a test that
    // needs another length changes its own copy.
    static const Pcm16& Reference() {
        static const Pcm16 reference = QuantiseTo16Bits(
            tonarik::testing::MakeSignal(4 * SetRate, 2, SetRate, 330.0, 3), false);
        return reference;
    }

    // Must stay declared before samples_, whose initialiser uses it. samples_ is only a path:
    // tests that put something there first create the folder themselves, and the others leave that
    // to the maker.
    tonarik::testing::TempFolder folder_;
    std::filesystem::path samples_ = folder_.Path() / "Sample";
};

TEST_F(SetMakerTest, MakesElevenFilesThatDecodeAlignedWithTheReferenceAtItsLevel) {
    ASSERT_EQ(MakeSampleSet({samples_, "Próba"}, Reference()).Error(), "");
    const auto set = samples_ / PathFromUtf8("Próba");
    const Sound wav = ReadSound(set / "wav.wav");
    EXPECT_EQ(wav.rate, 44100);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.Frames(), Reference().Frames());

    // In the order of the first nine entries of ClassFiles; the loop pairs the two by index.
    const int bitrates[] = {32, 64, 96, 128, 160, 192, 224, 256, 320};
    for (int i = 0; i < 9; ++i) {
        const auto path = set / std::string(ClassFiles[static_cast<std::size_t>(i)]);
        const Sound mp3 = ReadSound(path);
        EXPECT_EQ(mp3.rate, 44100) << path;
        EXPECT_EQ(mp3.Frames(), wav.Frames()) << path;
        // Searches 3000 frames, about 68 ms, either way, so an encoder delay that was not taken
        // out shows up as a number and not just as a poor match.
        EXPECT_EQ(BestLag(wav, mp3, 3000), 0) << path;
        // LAME lowers its input by up to 0.45 dB at these rates unless told.
        const auto match = tonarik::testing::MatchFiles(set / "wav.wav", path);
        ASSERT_TRUE(match) << path;
        EXPECT_TRUE(decoding::LinesUpAsItIs(*match))
            << path << ": " << match->lagFrames << " frames, " << match->levelDecibels << " dB, "
            << match->clippedSamples << " clipped";
        for (const int kbps : FrameBitrates(path)) {
            ASSERT_EQ(kbps, bitrates[i]) << path;
        }
    }
    const Sound flac = ReadSound(set / "FLAC.flac");
    EXPECT_TRUE(flac.samples == wav.samples) << "FLAC.flac must decode to wav.wav exactly";

    // Reads the catalogue afresh from disk, which proves that making the set also listed it.
    SampleCatalogue catalogue(samples_);
    ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
    EXPECT_EQ(catalogue.SampleSets(), std::vector<std::string>{"Próba"});
    // With one set listed, the draw has a single possible answer, so the seed does not matter. A
    // class file missing from the set would make the pick for that class differ.
    RandomGenerator generator(1);
    for (int classIndex = 0; classIndex < ClassCount; ++classIndex) {
        EXPECT_EQ(catalogue.PickSampleSet(ClassFiles[classIndex], generator), "Próba");
    }
}

// Every ladder asked for, lowered as one: no class of any codec clips.
TEST_F(SetMakerTest, LowersALoudMasterSoThatNoClassOfAnyLadderClipsWhenDecoded) {
    // A square wave at full scale: every lossy class rings past it once
    // decoded.
    std::vector<float> loud(2 * SetRate * 2);
    for (std::size_t i = 0; i < loud.size(); ++i) {
        // 50 frames up and 50 down make a 441 Hz square wave. 32767/32768 is the highest value 16
        // bits hold and -1.0 the lowest, so there is no headroom at all.
        loud[i] = (i / 2) % 100 < 50 ? 32767.0f / 32768.0f : -1.0f;
    }
    SetRequest request{samples_, "Głośny"};
    request.codecs = {Codec::Mp3, Codec::Aac, Codec::Opus, Codec::Vorbis};
    request.sourceRate = SetRate;
    request.sourceChannels = 2;
    int total = 0;
    // Keeps the total of the last step reported, to compare with the number of files below.
    const auto made = MakeSampleSet(request, QuantiseTo16Bits(loud, false),
                                    [&total](const SetProgress& step) { total = step.total; });
    ASSERT_TRUE(made.Ok()) << made.Error();
    EXPECT_LT(made->loweredDecibels, -0.1);
    const auto set = samples_ / PathFromUtf8("Głośny");
    const Sound wav = ReadSound(set / "wav.wav");
    // The projection only ranks by size: what comes back is the sample itself, which may be
    // negative, hence the second abs in the next check. As the source peaked at 0 dBFS, the peak
    // of wav.wav in decibels is the very amount it was lowered by.
    const float peak = std::ranges::max(wav.samples, {}, [](float s) { return std::abs(s); });
    EXPECT_NEAR(20.0 * std::log10(std::abs(peak)), made->loweredDecibels, 0.05);
    // wav.wav is left out: it is the reference of the matches below and does not count as a
    // progress step.
    std::vector<std::string> files{"FLAC.flac"};
    for (const CodecLadder& ladder : CodecLadders()) {
        for (const int kilobits : ladder.kilobits) {
            files.push_back(LadderFile(ladder, kilobits));
        }
    }
    EXPECT_EQ(total, static_cast<int>(files.size()));
    // set.ini names what made each ladder.
    const std::optional<SetOrigin> origin = ReadSetOrigin(set);
    ASSERT_TRUE(origin.has_value());
    // Must stop the test on a mismatch, since the lines below index the four entries. Their order
    // is mp3, aac, opus, vorbis, as in the request.
    ASSERT_EQ(origin->encoders.size(), 4u);
    EXPECT_EQ(origin->encoders[0].first, "mp3");
    EXPECT_TRUE(origin->encoders[0].second.starts_with("LAME 3.")) << origin->encoders[0].second;
    EXPECT_TRUE(origin->encoders[1].second.starts_with("FFmpeg ")) << origin->encoders[1].second;
    EXPECT_NE(origin->encoders[2].second.find("libopus"), std::string::npos);
    EXPECT_NE(origin->encoders[3].second.find("Vorbis"), std::string::npos);
    for (const std::string& file : files) {
        const auto path = set / file;
        const auto match = tonarik::testing::MatchFiles(set / "wav.wav", path);
        ASSERT_TRUE(match) << path;
        EXPECT_EQ(match->clippedSamples, 0) << path;
        EXPECT_TRUE(decoding::LinesUpAsItIs(*match))
            << path << ": " << match->levelDecibels << " dB";
    }
}

TEST_F(SetMakerTest, LeavesNothingBehindWhenCancelledOrRefused) {
    std::filesystem::create_directories(samples_);
    // Lists what lies in the samples folder at the time of the call, so hidden staging folders
    // count as leftovers too.
    const auto untouched = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(samples_)) {
            names.push_back(PathToUtf8(entry.path().filename()));
        }
        return names;
    };
    int progressCalls = 0;
    const auto failure = MakeSampleSet(
        {samples_, "Przerwany"}, Reference(), [&](const SetProgress&) { ++progressCalls; },
        [&] { return progressCalls >= 3; });
    EXPECT_FALSE(failure.Ok());
    EXPECT_TRUE(untouched().empty()) << "a cancelled run left " << untouched().size() << " entries";

    // The names would leave the samples folder, nest a folder, be empty or hidden, or split at the
    // equals sign of an ini line. "../Poza" would land beside the samples folder, where the check
    // of untouched() cannot see it, so it is looked for by itself.
    for (const std::string name : {"..", "../Poza", "a/b", "a\\b", "", ".ukryty", "x=y"}) {
        EXPECT_FALSE(MakeSampleSet({samples_, name}, Reference()).Ok()) << name;
    }
    EXPECT_TRUE(untouched().empty());
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "Poza"));
}

// What a worker thread throws (memory running out, say) is that set's one
// failure, not the end of the program, and leaves nothing behind.
TEST_F(SetMakerTest, TurnsWhatAWorkerThrowsIntoItsFailure) {
    std::filesystem::create_directories(samples_);
    // The progress callback stands in for a failing worker. An exception that leaves a thread's
    // function ends the whole process, so the maker has to catch it there and carry it back as a
    // Result.
    const auto failure = MakeSampleSet({samples_, "Pamięć"}, Reference(),
                                       [](const SetProgress&) { throw std::bad_alloc(); });
    ASSERT_FALSE(failure.Ok());
    EXPECT_NE(failure.Error().find("Zabrakło pamięci"), std::string::npos) << failure.Error();
    EXPECT_TRUE(std::filesystem::is_empty(samples_));
}

// A cancel is heard inside one long encoding, not only between files.
TEST_F(SetMakerTest, StopsInsideAnEncodingWhenCancelled) {
    const Pcm16 minute =
        QuantiseTo16Bits(tonarik::testing::MakeSignal(60 * SetRate, 2, SetRate, 330.0, 3), false);
    int asked = 0;
    // Says no three times and yes from the fourth call on. Both encoders share the counter, so it
    // is set back to 0 between them; otherwise the second would stop at its first question.
    const CancelCheck cancelled = [&asked] { return ++asked > 3; };
    const Result<std::string> mp3 = EncodeMp3(minute, 128, cancelled);
    ASSERT_FALSE(mp3.Ok());
    EXPECT_EQ(mp3.Error(), Cancelled());
    // Leaves room for one more question after the yes, but not for encoding on through the
    // remaining blocks.
    EXPECT_LT(asked, 6) << "stopped at the first of 323 blocks after the cancel";
    asked = 0;
    const Result<std::string> flac =
        EncodeSoundFile(minute, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, cancelled);
    ASSERT_FALSE(flac.Ok());
    EXPECT_EQ(flac.Error(), Cancelled());
    EXPECT_LT(asked, 6) << "stopped at the first of 60 one-second blocks after the cancel";
}

// Every file below `folder` with its bytes, to tell whether anything changed.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    // Keyed by relative path and sorted, so two snapshots compare equal whatever order the
    // directory is listed in.
    std::map<std::string, std::string> files;
    std::error_code error;
    // The error_code forms do not throw: a folder that is missing or cannot be listed ends the
    // walk with what was gathered so far, which may be nothing.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // Folders get an entry of their own, so an empty one that appears or vanishes changes the
        // snapshot too.
        std::string bytes = "(folder)";
        if (it->is_regular_file()) {
            std::ifstream in(it->path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        files[std::filesystem::relative(it->path(), folder).generic_string()] = bytes;
    }
    return files;
}

TEST_F(SetMakerTest, RefusesBeforeAnyWorkAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::string name;
        std::string messagePart;
    };
    const auto write = [&](const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories((samples_ / relative).parent_path());
        std::ofstream(samples_ / relative, std::ios::binary) << bytes;
    };
    const Case cases[] = {
        {"a name with a separator", [] {}, "a/b", "folderu"},
        {"a Cyrillic name for a code-page-1250 catalogue",
         [&] { write("config.ini", "[SampleFolder]\r\nKSI\xCA\xAFYC\r\n"); }, "Музыка",
         "stronie kodowej"},
        {"a set of that name in other letters", [&] { write("Demo/wav.wav", "x"); }, "demo",
         "już istnieje"},
        {"a samples folder that cannot be made", [&] { write("plik", "x"); }, "Nowy",
         "Nie można zapisywać"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty samples folder, so what one case prepared cannot cause
        // the refusal of the next.
        std::filesystem::remove_all(samples_);
        std::filesystem::create_directories(samples_);
        c.prepare();
        // Taken from the parent of the samples folder, so that a file made beside it would be
        // noticed too.
        const auto before = Snapshot(folder_.Path());
        SetRequest request{samples_, c.name};
        // Recognised by the start of its description, so rewording that case would quietly send it
        // to the ordinary folder. Its target lies below "plik", a plain file, where no folder can
        // be created.
        if (std::string(c.what).starts_with("a samples folder")) {
            request.samplesFolder = samples_ / "plik" / "Sample";
        }
        // Only the plan is made and no sound is handed over, so these refusals come before any
        // encoding.
        const Result<SetPlan> plan = PlanSampleSet(request);
        ASSERT_FALSE(plan.Ok()) << c.what;
        EXPECT_NE(plan.Error().find(c.messagePart), std::string::npos)
            << c.what << ": " << plan.Error();
        EXPECT_EQ(Snapshot(folder_.Path()), before) << c.what;
    }
}

TEST_F(SetMakerTest, PutsEverythingBackWhenTheCatalogueCannotBeWritten) {
    // A lock no maker can take: the catalogue cannot be written.
    std::filesystem::create_directories(samples_);
    std::ofstream(samples_ / "config.ini.lock", std::ios::binary) << "not a lock folder";
    std::ofstream(samples_ / "config.ini", std::ios::binary) << "[SampleFolder]\r\nPop\r\n";
    std::filesystem::create_directories(samples_ / "Jazz");
    std::ofstream(samples_ / "Jazz" / "wav.wav", std::ios::binary) << "the old set";
    const auto before = Snapshot(samples_);
    // Two ways to fail late: a new set must vanish again, and a replaced one must come back with
    // its old bytes. The snapshot also holds the lock file, which must survive because it is not
    // the maker's own.
    for (const bool replace : {false, true}) {
        const auto made =
            MakeSampleSet({samples_, replace ? "Jazz" : "Nowy", replace}, Reference());
        EXPECT_FALSE(made.Ok()) << "replace " << replace;
        EXPECT_EQ(Snapshot(samples_), before) << "replace " << replace;
    }
}

TEST_F(SetMakerTest, RefusesAnExistingSetUnlessAskedToReplaceIt) {
    ASSERT_EQ(MakeSampleSet({samples_, "Jazz"}, Reference()).Error(), "");
    const auto again = MakeSampleSet({samples_, "Jazz"}, Reference());
    ASSERT_FALSE(again.Ok());
    EXPECT_NE(again.Error().find("już istnieje"), std::string::npos) << again.Error();

    // Replaced by its own name and by the same name in another case alike.
    Pcm16 shorter = Reference();
    for (const char* name : {"Jazz", "JAZZ"}) {
        // Halved each time, from 4 s to 2 s and then 1 s, so the length of wav.wav tells which run
        // wrote it. An even sample count keeps the stereo pairs whole.
        shorter.samples.resize(shorter.samples.size() / 2);
        ASSERT_EQ(MakeSampleSet({samples_, name, /*replace=*/true}, shorter).Error(), "") << name;
        // Read through "Jazz" after the run for "JAZZ" as well: the folder and the catalogue line
        // keep the spelling they had.
        EXPECT_EQ(ReadSound(samples_ / "Jazz" / "wav.wav").Frames(), shorter.Frames()) << name;

        SampleCatalogue catalogue(samples_);
        ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
        EXPECT_EQ(catalogue.SampleSets(), std::vector<std::string>{"Jazz"})
            << name << ": listed once, as it was";
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(samples_)) {
            ++entries;
        }
        // A staging folder or a copy of the old set that stayed behind would raise the count.
        EXPECT_EQ(entries, 2u) << name << ": only config.ini and the set";
    }
}

#ifndef _WIN32  // a full disk is brought about only on POSIX
// A disk that fills while the catalogue is written leaves it as it was and
// no temporary file beside it.
TEST_F(SetMakerTest, LeavesTheCatalogueWholeWhenTheDiskFillsWritingIt) {
    std::filesystem::create_directories(samples_);
    // Over 20000 bytes, twice the limit set below, so rewriting the catalogue must fail partway
    // and not at the start.
    const std::string big = "[SampleFolder]\r\nPop\r\n" + std::string(20000, ';') + "\r\n";
    std::ofstream(samples_ / "config.ini", std::ios::binary) << big;
    {
        // Holds only to the end of this block, so the checks after it run without the limit.
        const tonarik::testing::FileSizeLimit limit(10000);
        const Result<> added = AddSetToCatalogue(samples_ / "config.ini", "Rock");
        ASSERT_FALSE(added.Ok());
        EXPECT_NE(added.Error().find("brak miejsca"), std::string::npos) << added.Error();
    }
    std::ifstream in(samples_ / "config.ini", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), big);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(samples_), {}), 1)
        << "only config.ini";
}
#endif

// Two makers finishing together both end up listed: each lists its set in
// the catalogue as it is on disk then, one at a time.
TEST_F(SetMakerTest, ListsEverySetWhenMakersFinishTogether) {
    std::filesystem::create_directories(samples_);
    std::ofstream(samples_ / "config.ini", std::ios::binary) << "[SampleFolder]\r\nPop\r\n";
    std::vector<Result<SetPlan>> plans;
    for (int i = 0; i < 8; ++i) {
        // All eight plans are made while only Pop is listed. If applying one wrote back the
        // catalogue as it was at planning time, it would drop the sets listed since.
        plans.push_back(PlanSampleSet({samples_, "Zestaw " + std::to_string(i)}));
        ASSERT_TRUE(plans.back().Ok());
    }
    {
        // The jthreads join when this block ends, before the catalogue is read. The plans are
        // declared outside it because the threads hold references to them, and the vector must not
        // grow while they run.
        std::vector<std::jthread> makers;
        for (const Result<SetPlan>& plan : plans) {
            makers.emplace_back([&plan, this] {
                EXPECT_TRUE(ApplyCatalogueChange(samples_ / "config.ini", plan->catalogue).Ok());
            });
        }
    }
    SampleCatalogue catalogue(samples_);
    (void)catalogue.LoadSampleConfig();
    // Pop and the eight new sets; a lost update would leave fewer.
    EXPECT_EQ(catalogue.SampleSets().size(), 9u);
    EXPECT_FALSE(std::filesystem::exists(samples_ / "config.ini.lock"));
}

// A folder of the set's name that appears while the set is encoded (another
// maker, a hand copy) is not replaced unless replacing was asked for.
TEST_F(SetMakerTest, RefusesAFolderOfTheSameNameThatAppearedMeanwhile) {
    std::filesystem::create_directories(samples_);
    const Result<SetPlan> plan = PlanSampleSet({samples_, "Nowy"});
    ASSERT_TRUE(plan.Ok());
    // Appears after the plan was accepted and differs from it in case, so the check has to be made
    // again when the set is put in place, and without regard to case.
    std::filesystem::create_directories(samples_ / "nowy");
    std::ofstream(samples_ / "nowy" / "wav.wav", std::ios::binary) << "made by hand";
    const auto made = MakePlannedSet(*plan, Reference());
    ASSERT_FALSE(made.Ok());
    EXPECT_NE(made.Error().find("powstał w międzyczasie"), std::string::npos) << made.Error();
    std::ifstream in(samples_ / "nowy" / "wav.wav", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "made by hand");
    // The folder made by hand is the one entry allowed; the encoded files must be gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(samples_), {}), 1)
        << "no staging folder left";
}

// What a killed maker left behind goes the next time a set is made; a fresh
// one may be another maker's at work and stays.
TEST_F(SetMakerTest, RemovesStagingFoldersLeftByAKilledMaker) {
    std::filesystem::create_directories(samples_ / ".Stary.new-123456");
    std::ofstream(samples_ / ".Stary.new-123456" / "032.mp3", std::ios::binary) << "half";
    // Set after the file was written, since adding a file renews the folder's time. Two hours
    // count as abandoned, while .Inny.new-654321 has the same form of name but is fresh, so it
    // must stay.
    tonarik::testing::SetLastChangedAgo(samples_ / ".Stary.new-123456", std::chrono::hours(2));
    std::filesystem::create_directories(samples_ / ".Inny.new-654321");
    // As old as the abandoned one and hidden as well, but without the ".new-" and digits: age
    // alone must not get a user's folder removed.
    std::filesystem::create_directories(samples_ / ".moje notatki");
    tonarik::testing::SetLastChangedAgo(samples_ / ".moje notatki", std::chrono::hours(2));
    ASSERT_TRUE(MakeSampleSet({samples_, "Nowy"}, Reference()).Ok());
    EXPECT_FALSE(std::filesystem::exists(samples_ / ".Stary.new-123456"));
    EXPECT_TRUE(std::filesystem::exists(samples_ / ".Inny.new-654321"));
    EXPECT_TRUE(std::filesystem::exists(samples_ / ".moje notatki"));
}

// A name written as base letters and marks (as macOS names files) makes a
// set folder and a catalogue line in the one composed form.
TEST_F(SetMakerTest, StoresADecomposedNameComposed) {
    // Each mark follows its base letter, as z and U+0307 for ż. The letter ł has no such split
    // form and is written as the single U+0142.
    const std::string decomposed = "Zaz\u0307o\u0301\u0142c\u0301 ge\u0328s\u0301la\u0328";
    ASSERT_EQ(MakeSampleSet({samples_, decomposed}, Reference()).Error(), "");
    EXPECT_TRUE(std::filesystem::is_directory(samples_ / PathFromUtf8("Zażółć gęślą")));
    SampleCatalogue catalogue(samples_);
    (void)catalogue.LoadSampleConfig();
    // Compared as bytes, so a line stored in the split form would fail although it looks the same
    // when shown.
    EXPECT_EQ(catalogue.SampleSets(), (std::vector<std::string>{"Zażółć gęślą"}));
}

}  // namespace
}  // namespace tonarik::maker
