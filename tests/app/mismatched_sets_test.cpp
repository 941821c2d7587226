// Sets put together by hand whose files give a cue besides their
// compression: measured, listed as such, left out of a test of all
// recordings with one message, and tested only when chosen and confirmed.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/recordings_dialog.h"
#include "app/results_page.h"
#include "app/set_match_checker.h"
#include "app/settings_page.h"
#include "maker/mp3_encoder.h"
#include "maker/pcm.h"
#include "samples/sample_catalogue.h"
#include "samples/utf8_path.h"
#include "tests/app/window_fixture.h"
#include "tests/support/sound_fixtures.h"

namespace tonarik::app::testing {
namespace {

using tonarik::testing::ReadSound;
using tonarik::testing::WriteSound;

// A hand-made set's file made from its own wav.wav.
struct HandMadeSet {
    // The set's folder under the samples folder, its line in the catalogue and the key the checker
    // is asked by, so one spelling has to serve all three, Polish letters included.
    const char* name;
    const char* file;
    // Gets the path of the set's own wav.wav and the path to write. It returns nothing because the
    // ASSERT macros inside some makers need a void function; a failed one leaves that maker only,
    // and the loop over the sets goes on.
    std::function<void(const std::filesystem::path& reference, const std::filesystem::path& file)>
        make;
    // Empty for a set that must come out as matched. Where clipped samples are expected, their
    // number only has to be above zero and the level is not compared.
    std::optional<MismatchedSet> expected;  // figures checked to a tolerance
    // Compared as the beginning of the shown text, so wording that ends in a measured count can
    // stop before the number. Null where nothing is expected, and read only when there is an
    // expected mismatch.
    const char* words;                      // how the list says its file differs
};

// Decibels become a factor by 10^(dB/20): 1 dB gives about 1.122, 6 dB about 1.995. The vector is
// taken by value, so the caller's samples stay as they were.
std::vector<float> Scaled(std::vector<float> samples, double decibels) {
    const auto gain = static_cast<float>(std::pow(10.0, decibels / 20.0));
    for (float& sample : samples) {
        // Held to what 16 bits can store, from -1 to 32767/32768. At 6 dB every sample beyond
        // about 0.501 either way ends at the limit, which is how the clipped set gets its
        // full-scale samples; at 1 dB that takes a sample beyond about 0.891.
        sample = std::clamp(sample * gain, -1.0f, 32767.0f / 32768.0f);
    }
    return samples;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // Binary, so that no byte of an MP3 is translated as a line ending, and truncating, so that
    // nothing of a longer earlier file is left behind the new bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    // The path's extension plays no part: a file named 064.mp3 gets WAV contents here. Samples are
    // interleaved, two to a frame, and the same number of them gives a file of the same size,
    // which the test of kept measurements relies on.
    WriteSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, samples);
}

const std::vector<HandMadeSet>& HandMadeSets() {
    // Built once and then shared by all tests. The order matters: the catalogue is written in it,
    // and the test of the list takes a set's index here as its row there.
    static const std::vector<HandMadeSet> sets = {
        {"Równy", "128.mp3",
         [](const auto& reference, const auto& file) {
             // Encoded by the program's own encoder: lined up and level.
             const auto pcm = maker::QuantiseTo16Bits(ReadSound(reference).samples, false);
             const auto mp3 = maker::EncodeMp3(pcm, 128);
             ASSERT_TRUE(mp3);
             WriteBytes(file, *mp3);
         },
         std::nullopt, nullptr},
        {"Opóźniony", "128.mp3",
         [](const auto& reference, const auto& file) {
             // An MP3 whose encoder's delay was left in.
             std::vector<float> late(1105 * 2, 0.0f);
             // 1105 frames of two channels are 2210 zeros put before the music; at 44100 frames a
             // second that is 1105 / 44100 = 25.06 ms, the figure in the expected words.
             const std::vector<float> music = ReadSound(reference).samples;
             // As many samples are dropped from the end as were put in front, so the late version
             // is as long as its original and differs by the shift alone before it is encoded.
             late.insert(late.end(), music.begin(), music.end() - 1105 * 2);
             const auto mp3 = maker::EncodeMp3(maker::QuantiseTo16Bits(late, false), 128);
             ASSERT_TRUE(mp3);
             WriteBytes(file, *mp3);
         },
         MismatchedSet{"128.mp3", 1105, 0.0, 0}, "128.mp3 opóźniony o 25,06 ms względem wav.wav"},
        {"Głośny", "064.mp3",
         [](const auto& reference, const auto& file) {
             // No encoder is involved, so the gain is the only change and the lag must be exactly
             // 0. The expected count of no clipped samples needs music whose peaks leave room for
             // 1 dB.
             WriteWav(file, Scaled(ReadSound(reference).samples, 1.0));
         },
         MismatchedSet{"064.mp3", 0, 1.0, 0}, "064.mp3 głośniejszy o 1,00 dB niż wav.wav"},
        {"Przesterowany", "032.mp3",
         [](const auto& reference, const auto& file) {
             // Clamping takes away part of the 6 dB, so the level actually gained depends on the
             // music. The 0.0 in the expected figures is therefore a filler that no check reads.
             WriteWav(file, Scaled(ReadSound(reference).samples, 6.0));
         },
         MismatchedSet{"032.mp3", 0, 0.0, 1},
         "032.mp3 przesterowany (próbek w pełnej skali, których wav.wav nie ma: "},
    };
    return sets;
}

class MismatchedSetsTest : public WindowTest {
  protected:
    // Each window test calls this before Start(), so that the window finds the sets and their
    // catalogue already on disk.
    void MakeHandMadeSets() {
        std::string catalogue = "[SampleFolder]\n";
        for (const HandMadeSet& set : HandMadeSets()) {
            // First, because the maker reads the wav.wav this puts in the folder.
            MakeTinySet(set.name);
            const auto folder = samples_ / PathFromUtf8(set.name);
            set.make(folder / "wav.wav", folder / set.file);
            catalogue += std::string(set.name) + "\n";
        }
        WriteCatalogue(catalogue);
    }
};

TEST_F(MismatchedSetsTest, MeasuresEachSetAndListsThoseWhoseFilesGiveACue) {
    MakeHandMadeSets();
    Tf_MainForm& window = Start();
    for (const HandMadeSet& set : HandMadeSets()) {
        SCOPED_TRACE(set.name);
        // Asked before the mismatch, since an empty answer from MismatchOf would otherwise look
        // the same for a matched set as for one not measured yet.
        ASSERT_TRUE(window.SetMatch().Measured(set.name));
        const std::optional<MismatchedSet> found = window.SetMatch().MismatchOf(set.name);
        // Must stop the test on a difference: below, both optionals are read on the strength of
        // either one having a value.
        ASSERT_EQ(found.has_value(), set.expected.has_value());
        if (!found) {
            continue;
        }
        EXPECT_EQ(found->file, set.expected->file);
        EXPECT_EQ(found->lagFrames, set.expected->lagFrames);
        if (set.expected->clippedSamples > 0) {
            EXPECT_GT(found->clippedSamples, 0);
        } else {
            EXPECT_EQ(found->clippedSamples, 0);
            // A lossy encoding shifts the level a little, so 0.05 dB is allowed either way; the
            // lag above has to match to the frame.
            EXPECT_NEAR(found->levelDecibels, set.expected->levelDecibels, 0.05);
        }
    }

    Click("sb_Nagrania");
    auto* dialog = window.findChild<RecordingsDialog*>();
    ASSERT_NE(dialog, nullptr);
    constexpr int MatchColumn = 5;
    for (std::size_t row = 0; row < HandMadeSets().size(); ++row) {
        const HandMadeSet& set = HandMadeSets()[row];
        SCOPED_TRACE(set.name);
        const QTableWidgetItem* cell = dialog->list->item(static_cast<int>(row), MatchColumn);
        if (!set.expected) {
            EXPECT_EQ(cell->text(), QStringLiteral("dopasowany"));
            continue;
        }
        // The file in the cell, how it differs in its hint and, the set
        // chosen, under the list.
        EXPECT_EQ(cell->text(),
                  QStringLiteral("niedopasowany: ") + QString::fromStdString(set.expected->file));
        const QString words = QString::fromUtf8(set.words);
        // Only the beginning is compared, as the clipped set's hint goes on with a count that is
        // not fixed here.
        EXPECT_TRUE(WithoutUnitGlue(cell->toolTip()).startsWith(words))
            << cell->toolTip().toStdString();
        dialog->Choose(static_cast<int>(row));
        EXPECT_TRUE(WithoutUnitGlue(dialog->note->text())
                        .startsWith(QStringLiteral("Niedopasowany: ") + words))
            << dialog->note->text().toStdString();
    }
    // Row 0 is the matched set. Chosen after a mismatched one, it also shows that the earlier note
    // is cleared and not left standing.
    dialog->Choose(0);
    EXPECT_EQ(dialog->note->text(), QString()) << "a matched set of the user's own";
    dialog->close();
}

// Each file is measured once: what it came to is kept between runs for as
// long as it and its original keep their time and size.
TEST_F(MismatchedSetsTest, MeasuresAFileOnceAcrossRunsUntilItChanges) {
    MakeHandMadeSets();
    SampleCatalogue catalogue(samples_);
    ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
    const std::filesystem::path measured = folder_.Path() / "dane" / "dopasowanie.json";
    // Each call builds a new checker on the same file, as a new run of the program would, so
    // anything remembered from one call to the next has come through that file.
    const auto mismatchedSets = [&] {
        SetMatchChecker checker(measured);
        checker.Measure(catalogue);
        // Measuring goes on after Measure() returns, so the names are read only once it has ended.
        EXPECT_TRUE(WaitFor([&checker] { return !checker.Measuring(); }));
        std::set<std::string> names;
        for (const auto& [name, mismatch] : checker.Mismatched()) {
            names.insert(name);
        }
        return names;
    };
    const std::set<std::string> handMade = {"Opóźniony", "Głośny", "Przesterowany"};
    ASSERT_EQ(mismatchedSets(), handMade);
    ASSERT_TRUE(std::filesystem::exists(measured));

    // The loud file made level, of the same size, and its time put back:
    // what was measured stands, so the file was not measured again.
    const std::filesystem::path loud = samples_ / PathFromUtf8("Głośny") / "064.mp3";
    const std::filesystem::path reference = samples_ / PathFromUtf8("Głośny") / "wav.wav";
    // Both are taken before the file is rewritten: the time to be put back, the size to prove that
    // the rewrite kept it.
    const auto time = std::filesystem::last_write_time(loud);
    const auto size = std::filesystem::file_size(loud);
    WriteWav(loud, ReadSound(reference).samples);
    ASSERT_EQ(std::filesystem::file_size(loud), size);
    std::filesystem::last_write_time(loud, time);
    // The file is level by now, so a fresh measurement would drop "Głośny" from the names. Its
    // presence shows that the kept figure was used.
    EXPECT_EQ(mismatchedSets(), handMade);

    // What cannot be read back is measured again.
    WriteBytes(measured, "{\"formatVersion\": 1, \"files\": [{\"file\": 7}]}");
    // With the kept figures unreadable the files themselves decide, and the loud one, made level
    // above, is no longer among the mismatched.
    EXPECT_EQ(mismatchedSets(), std::set<std::string>({"Opóźniony", "Przesterowany"}));

    // A file changed since is measured again, now loud.
    WriteWav(loud, Scaled(ReadSound(reference).samples, 1.0));
    // The size is again the same, so the time alone has to give the change away. Five seconds
    // ahead keeps it different from the kept one, however quickly the test runs or coarsely the
    // file system stores times.
    std::filesystem::last_write_time(loud, time + std::chrono::seconds(5));
    EXPECT_EQ(mismatchedSets(), handMade);
}

TEST_F(MismatchedSetsTest, LeavesThemOutOfATestOfAllRecordingsWithOneMessage) {
    MakeHandMadeSets();
    Tf_MainForm& window = Start();
    // With these two settings the test has 30 trials, the number answered below before the results
    // appear.
    window.ts_Start->sbar_IleProbek->setValue(3);
    window.ts_Start->sbar_CzasUtworu->setValue(1);
    Click("sb_START");
    std::set<std::string> drawn;
    for (int trial = 0; trial < 30; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "trial " << trial;
        // Read while the trial waits for its answer, as answering moves the session on.
        drawn.insert(window.Session().TrialSet());
        AnswerRight();
    }
    ASSERT_TRUE(WaitForSituation(Situation::Results));
    // All 30 draws came from the one matched set. A mismatched set let in by mistake would show up
    // here as soon as it was drawn once.
    EXPECT_EQ(drawn, std::set<std::string>{"Równy"});
    ASSERT_EQ(boxes_.boxes.size(), 1u) << "one message for every set left out";
    const QString text = WithoutUnitGlue(boxes_.boxes[0].text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Te zestawy pominięto w tym teście")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("„Opóźniony”: 128.mp3 opóźniony o 25,06 ms względem wav.wav")));
    EXPECT_TRUE(text.contains(QStringLiteral("„Głośny”: 064.mp3 głośniejszy o 1,00 dB")));
    EXPECT_TRUE(text.contains(QStringLiteral("„Przesterowany”: 032.mp3 przesterowany")));
    EXPECT_FALSE(text.contains(QStringLiteral("Równy")));
    // The sets left out must not mark the test: what was played was matched.
    EXPECT_FALSE(window.Session().Record().mismatch.has_value());
}

TEST_F(MismatchedSetsTest, TestsAChosenMismatchedSetOnlyWhenConfirmedAndMarksTheTest) {
    MakeHandMadeSets();
    Tf_MainForm& window = Start();
    QComboBox* recordings = window.ts_Start->cb_Nagrania;
    const int late = recordings->findData(QStringLiteral("Opóźniony"));
    ASSERT_GE(late, 0);
    recordings->setCurrentIndex(late);
    // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user, so the signal is sent by hand.
    Q_EMIT recordings->activated(late);
    window.ts_Start->sbar_IleProbek->setValue(3);
    window.ts_Start->sbar_CzasUtworu->setValue(1);

    // An answer is the index of a button in the order the box lists them: 0 tests all the same, 1
    // cancels.
    boxes_.answers = {1};  // Cancel
    Click("sb_START");
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].caption, QStringLiteral("Zestaw niedopasowany"));
    EXPECT_EQ(boxes_.boxes[0].answers,
              (QStringList{QStringLiteral("Testuj mimo to"), QStringLiteral("Anuluj")}));
    // The default is the cancelling button, so pressing Enter without reading starts no test.
    EXPECT_EQ(boxes_.boxes[0].defaultAnswer, 1);
    EXPECT_EQ(window.CurrentSituation(), Situation::Settings) << "cancelled: no test";

    boxes_.answers = {0};  // all the same
    Click("sb_START");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    EXPECT_EQ(window.Session().TrialSet(), "Opóźniony");
    // The mark is in the record from the first trial on, before any answer, and is looked for
    // again once the test has ended.
    ASSERT_TRUE(window.Session().Record().mismatch.has_value());
    EXPECT_EQ(window.Session().Record().mismatch->file, "128.mp3");
    EXPECT_EQ(window.Session().Record().mismatch->lagFrames, 1105);
    for (int trial = 0; trial < 30; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "trial " << trial;
        AnswerRight();
    }
    ASSERT_TRUE(WaitForSituation(Situation::Results));
    // The kept test and the results page say so.
    EXPECT_TRUE(window.Session().Record().mismatch.has_value());
    EXPECT_TRUE(WithoutUnitGlue(window.ts_Finish->lab_Werdykt->text())
                    .contains(QStringLiteral(
                        "Uwaga: pliki nagrania różnią się czymś więcej niż kompresją (128.mp3 "
                        "opóźniony o 25,06 ms względem wav.wav)")));
}

}  // namespace
}  // namespace tonarik::app::testing
