// Sets put together by hand: files that lag or differ in level played lined
// up; those whose files still give a cue besides their compression
// measured, listed as such, left out of a test of all recordings with one
// message, and tested only when chosen and confirmed.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analysis/set_match_checker.h"
#include "app/recordings_dialog.h"
#include "app/results_page.h"
#include "app/settings_page.h"
#include "maker/mp3_encoder.h"
#include "maker/pcm.h"
#include "samples/sample_catalogue.h"
#include "samples/utf8_path.h"
#include "tests/app/window_fixture.h"
#include "tests/support/sound_fixtures.h"
#ifndef _WIN32
#include "tests/support/system_limits.h"
#endif

namespace tonarik::app::testing {
namespace {

using namespace Qt::StringLiterals;
using analysis::SetMatchChecker;
using tonarik::testing::ReadSound;
using tonarik::testing::WriteSound;

// A hand-made set's file made from its own wav.wav.
struct HandMadeSet {
    // Folder name of the set and its line in the catalogue, in UTF-8. It goes through PathFromUtf8
    // wherever it becomes a path.
    const char* name;
    // The one file that make writes over. The set's other files stay as MakeTinySet left them.
    const char* file;
    // Called with the set's wav.wav first and the file to write second. It reads the former, so
    // the set's folder must be filled before it runs.
    std::function<void(const std::filesystem::path& reference, const std::filesystem::path& file)>
        make;
    // Empty for a set that matches or is lined up. A clippedSamples above 0 means "at least one":
    // the exact count is then not compared, and neither is the level.
    std::optional<MismatchedSet> expected;  // figures checked to a tolerance
    // Null when both expected and lined are empty. For a lined-up set it is the whole difference,
    // compared word for word; for a mismatched one it is the beginning of a longer text.
    const char* words;                      // how the list says its file differs
    // Positive frames mean the file is late and is played that much earlier. The gain is what
    // playing applies, so it has the opposite sign to the change made to the file.
    std::optional<decoding::Lining> lined;  // how it plays lined up (gain to 0.05 dB)
};

// Decibels become a factor of 10^(dB/20): 6 dB gives about 1.995, -4 dB about 0.631. The upper
// limit is the largest value 16 bits can hold, so louder peaks flatten at full scale;
// "Przesterowany" is built on that.
std::vector<float> Scaled(std::vector<float> samples, double decibels) {
    const auto gain = static_cast<float>(std::pow(10.0, decibels / 20.0));
    for (float& sample : samples) {
        sample = std::clamp(sample * gain, -1.0f, 32767.0f / 32768.0f);
    }
    return samples;
}

// Replaces whatever the file held. Binary mode keeps line ends as given on Windows too, and an
// empty string leaves a file of zero bytes.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Writes 16-bit stereo WAV at 44100 Hz whatever the extension says, so many of the ".mp3" files
// here hold WAV data. Samples must be interleaved in pairs.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    WriteSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, samples);
}

// Built once and shared by the tests. The order matters: it becomes the order of the catalogue and
// so of the dialog's rows, and the first set must be the matched one, because a test chooses row 0
// to see an empty note.
const std::vector<HandMadeSet>& HandMadeSets() {
    static const std::vector<HandMadeSet> sets = {
        {"Równy", "128.mp3",
         [](const auto& reference, const auto& file) {
             // Encoded by the program's own encoder: lined up and level.
             const auto pcm = maker::QuantiseTo16Bits(ReadSound(reference).samples, false);
             const auto mp3 = maker::EncodeMp3(pcm, 128);
             // A failed assertion leaves only this lambda, not the test, so the file would stay as
             // MakeTinySet made it. ASSERT_TRUE also needs the lambda to return void.
             ASSERT_TRUE(mp3);
             WriteBytes(file, *mp3);
         },
         std::nullopt, nullptr, std::nullopt},
        {"Opóźniony", "128.mp3",
         [](const auto& reference, const auto& file) {
             // An MP3 whose encoder's delay was left in.
             std::vector<float> late(1105 * 2, 0.0f);
             const std::vector<float> music = ReadSound(reference).samples;
             // The last 1105 frames are dropped, so the file is as long as wav.wav and the delay
             // is its only difference besides the encoding. Counts are doubled because samples are
             // interleaved: 1105 frames are 2210 samples, and 1105 / 44100 s is the 25,06 ms of
             // the message.
             late.insert(late.end(), music.begin(), music.end() - 1105 * 2);
             const auto mp3 = maker::EncodeMp3(maker::QuantiseTo16Bits(late, false), 128);
             ASSERT_TRUE(mp3);
             WriteBytes(file, *mp3);
         },
         std::nullopt, "128.mp3 grany o 25,06 ms wcześniej", decoding::Lining{1105, 0.0}},
        {"Głośny", "064.mp3",
         [](const auto& reference, const auto& file) {
             // One decibel louder is still lined up, by playing the file at -1 dB. The 4 dB of
             // "Cichy" below is too much for that and makes a mismatch.
             WriteWav(file, Scaled(ReadSound(reference).samples, 1.0));
         },
         std::nullopt, "064.mp3 grany o 1,00 dB ciszej", decoding::Lining{0, -1.0}},
        {"Daleki", "096.mp3",
         [](const auto& reference, const auto& file) {
             // Another excerpt's start: a second and a half later.
             std::vector<float> late(66150 * 2, 0.0f);
             const std::vector<float> music = ReadSound(reference).samples;
             // The music is kept whole, so this file ends up 1.5 s longer than its original. The
             // 66150 frames of silence at 44100 Hz are the 1500,00 ms of the message, too far to
             // be lined up as the 1105 frames above are.
             late.insert(late.end(), music.begin(), music.end());
             WriteWav(file, late);
         },
         MismatchedSet{"096.mp3", 66150, 0.0, 0}, "096.mp3 opóźniony o 1500,00 ms względem wav.wav",
         std::nullopt},
        {"Cichy", "160.mp3",
         [](const auto& reference, const auto& file) {
             WriteWav(file, Scaled(ReadSound(reference).samples, -4.0));
         },
         MismatchedSet{"160.mp3", 0, -4.0, 0}, "160.mp3 cichszy o 4,00 dB niż wav.wav",
         std::nullopt},
        {"Przesterowany", "032.mp3",
         [](const auto& reference, const auto& file) {
             // The gain nearly doubles each sample, so those beyond about half of full scale are
             // cut flat by Scaled. These are full-scale samples that wav.wav does not have, which
             // is what the message counts.
             WriteWav(file, Scaled(ReadSound(reference).samples, 6.0));
         },
         MismatchedSet{"032.mp3", 0, 0.0, 1},
         "032.mp3 przesterowany (próbek w pełnej skali, których wav.wav nie ma: ", std::nullopt},
        {"Inny", "192.mp3",
         [](const auto&, const auto& file) {
             // Another passage altogether: noise of the same loudness.
             std::vector<float> noise = tonarik::testing::MakeSignal(3 * 44100, 2, 44100, 0.0, 11);
             // Raised by 15 dB, a factor of about 5.6. No shift makes this noise follow the music,
             // so the checker has to report an uncertain lag instead of a figure.
             WriteWav(file, Scaled(std::move(noise), 15.0));
         },
         [] {
             // Built in a lambda to set the flag by name. The other members keep their defaults,
             // and the test compares the measured lag, level and clipping with those as well.
             MismatchedSet uncertain{"192.mp3"};
             uncertain.uncertainLag = true;
             return uncertain;
         }(),
         "192.mp3 nie daje się pewnie wyrównać z wav.wav", std::nullopt},
    };
    return sets;
}

class MismatchedSetsTest : public WindowTest {
  protected:
    // Fills the sample folder and then lists the sets in the catalogue. Call it before Start() or
    // before loading a SampleCatalogue, since both work from what is on disk by then.
    void MakeHandMadeSets() {
        std::string catalogue = "[SampleFolder]\n";
        for (const HandMadeSet& set : HandMadeSets()) {
            MakeTinySet(set.name);
            // The names hold Polish letters, which a path made straight from a narrow string would
            // misread on Windows.
            const auto folder = samples_ / PathFromUtf8(set.name);
            // MakeTinySet has to come first: make reads the wav.wav it wrote and then overwrites
            // one of the files beside it.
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
        // Checked first, so that an empty answer from the two queries below speaks of a set that
        // was measured and not of one still waiting.
        ASSERT_TRUE(Controller().SetChecks().Measured(set.name));
        const std::vector<LinedFile> lined =
            Controller().SetChecks().LinedFilesOf(set.name, Codec::Mp3);
        // A lined-up set has exactly one file to correct and the others have none. This is an
        // assertion because the lines below read lined[0].
        ASSERT_EQ(lined.size(), set.lined ? 1U : 0U);
        if (set.lined) {
            EXPECT_EQ(lined[0].file, set.file);
            EXPECT_EQ(lined[0].alignedFrames, set.lined->frames);
            EXPECT_NEAR(lined[0].gainDecibels, set.lined->gainDecibels, 0.05);
        }
        const std::optional<MismatchedSet> found =
            Controller().SetChecks().MismatchOf(set.name, Codec::Mp3);
        // Must stop the test on a difference: past this point both optionals are read without
        // another check.
        ASSERT_EQ(found.has_value(), set.expected.has_value());
        if (!found) {
            continue;
        }
        EXPECT_EQ(found->file, set.expected->file);
        EXPECT_EQ(found->uncertainLag, set.expected->uncertainLag);
        // Compared exactly, unlike the level: a lag is a whole number of frames and must be found
        // to the frame.
        EXPECT_EQ(found->lagFrames, set.expected->lagFrames);
        // Peaks cut flat no longer carry the full 6 dB, so no level is compared for a clipped
        // file; it is enough that some clipped samples were counted.
        if (set.expected->clippedSamples > 0) {
            EXPECT_GT(found->clippedSamples, 0);
        } else {
            EXPECT_EQ(found->clippedSamples, 0);
            EXPECT_NEAR(found->levelDecibels, set.expected->levelDecibels, 0.05);
        }
    }

    Click("sb_Nagrania");
    auto* dialog = window.findChild<RecordingsDialog*>();
    ASSERT_NE(dialog, nullptr);
    constexpr int MatchColumn = 5;
    // Rows follow the catalogue, which MakeHandMadeSets writes in the order of HandMadeSets, so
    // one index serves both.
    for (std::size_t row = 0; row < HandMadeSets().size(); ++row) {
        const HandMadeSet& set = HandMadeSets()[row];
        SCOPED_TRACE(set.name);
        const QTableWidgetItem* cell = dialog->list->item(static_cast<int>(row), MatchColumn);
        if (set.lined) {
            // Lined up, with what is done to which file in the hint.
            EXPECT_EQ(cell->text(), QStringLiteral("wyrównany"));
            const QString lined =
                QStringLiteral("Pliki tego zestawu są odtwarzane wyrównane z wav.wav: ") +
                QString::fromUtf8(set.words) + u'.';
            EXPECT_EQ(WithoutUnitGlue(cell->toolTip()), lined);
            // The note under the list describes the chosen row, so the row has to be chosen before
            // the note is read.
            dialog->Choose(static_cast<int>(row));
            EXPECT_EQ(WithoutUnitGlue(dialog->note->text()), lined) << "and under the list";
            continue;
        }
        // Neither lined up nor mismatched, which leaves "Równy". Its words are null and must not
        // reach the comparisons below.
        if (!set.expected) {
            EXPECT_EQ(cell->text(), QStringLiteral("dopasowany"));
            continue;
        }
        // The file in the cell, how it differs in its hint and, the set
        // chosen, under the list.
        EXPECT_EQ(cell->text(),
                  QStringLiteral("niedopasowany: ") + QString::fromStdString(set.expected->file));
        const QString words = QString::fromUtf8(set.words);
        // Only the beginning is compared, because the text may go on: for the clipped file the
        // words stop just before the number of samples, which is not fixed here.
        EXPECT_TRUE(WithoutUnitGlue(cell->toolTip()).startsWith(words))
            << cell->toolTip().toStdString();
        dialog->Choose(static_cast<int>(row));
        EXPECT_TRUE(WithoutUnitGlue(dialog->note->text())
                        .startsWith(QStringLiteral("Niedopasowany: ") + words))
            << dialog->note->text().toStdString();
    }
    // The loop left the last row, a mismatched set, chosen with its note showing. Going back to
    // the first row therefore also proves that an old note is cleared.
    dialog->Choose(0);
    EXPECT_EQ(dialog->note->text(), QString()) << "a matched set of the user's own";
    dialog->close();
}

// A set cut short, made over a poorer original, or holding a file without
// sound is listed with its reason from the start, not only when drawn.
TEST_F(MismatchedSetsTest, ListsADegradedSetWithItsReason) {
    // Makes a step that shortens a file to the given seconds. The number is captured by value
    // because the inner lambda runs long after this call has returned.
    const auto cut = [](double seconds) {
        return [seconds](const std::filesystem::path& file) {
            std::vector<float> samples = ReadSound(file).samples;
            // Converted to whole frames before doubling, so a stereo pair is never split: 1.0 s
            // gives 44100 frames, 88200 samples. The full file lasts 3 s, hence the "2,00 s"
            // missing in the message.
            samples.resize(static_cast<std::size_t>(seconds * 44100) * 2);
            WriteWav(file, samples);
        };
    };
    // Two kinds of fault: files that decode but do not fit their set, shown as "niedopasowany",
    // and files without sound, shown as "nieczytelny". The latter are tried both empty and as text
    // that starts like an MP3's ID3 tag. For "Wąski" the original itself is replaced, so the cell
    // names wav.wav.
    const struct {
        const char* name;
        const char* file;
        std::function<void(const std::filesystem::path&)> degrade;
        const char* cell;
        const char* words;  // how the hint begins
    } sets[] = {
        {"Krótki", "032.mp3", cut(1.0), "niedopasowany: 032.mp3",
         "032.mp3 kończy się 2,00 s przed wav.wav"},
        {"Krótki FLAC", "FLAC.flac", cut(2.0), "niedopasowany: FLAC.flac",
         "FLAC.flac kończy się 1,00 s przed wav.wav"},
        {"Wąski", "wav.wav",
         [](const std::filesystem::path& file) {
             // As long as the original it replaces, 3 s, so the length gives no reason of its own.
             // One channel against the two of the set's files is what the hint must name.
             WriteSound(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1,
                        tonarik::testing::MakeSignal(3 * 8000, 1, 8000, 330.0, 7));
         },
         "niedopasowany: wav.wav", "wav.wav ma mniej kanałów (1) niż pliki zestawu (2)"},
        {"Pusty", "128.mp3", [](const std::filesystem::path& file) { WriteBytes(file, ""); },
         "nieczytelny: 128.mp3", "Plik 128.mp3 nie zawiera dźwięku"},
        {"Tekst", "064.mp3",
         [](const std::filesystem::path& file) { WriteBytes(file, "ID3 nothing but text\n"); },
         "nieczytelny: 064.mp3", "Plik 064.mp3 nie zawiera dźwięku"},
    };
    std::string catalogue = "[SampleFolder]\n";
    for (const auto& set : sets) {
        MakeTinySet(set.name);
        // Overwrites a file of the finished set, so this has to follow MakeTinySet and come before
        // the window starts.
        set.degrade(samples_ / PathFromUtf8(set.name) / set.file);
        catalogue += std::string(set.name) + "\n";
    }
    WriteCatalogue(catalogue);
    Tf_MainForm& window = Start();
    // Measuring runs on while the window is up. The dialog is opened after it has ended, so the
    // cells are read with their final texts.
    ASSERT_TRUE(WaitFor([this] { return !Controller().SetChecks().Measuring(); }));
    Click("sb_Nagrania");
    auto* dialog = window.findChild<RecordingsDialog*>();
    ASSERT_NE(dialog, nullptr);
    constexpr int MatchColumn = 5;
    for (std::size_t row = 0; row < std::size(sets); ++row) {
        SCOPED_TRACE(sets[row].name);
        const QTableWidgetItem* cell = dialog->list->item(static_cast<int>(row), MatchColumn);
        EXPECT_EQ(cell->text(), QString::fromUtf8(sets[row].cell));
        EXPECT_TRUE(WithoutUnitGlue(cell->toolTip()).startsWith(QString::fromUtf8(sets[row].words)))
            << cell->toolTip().toStdString();
    }
    dialog->close();

    // Nothing of them can be tested in a test of all recordings: said before
    // it begins, each set with its reason.
    boxes_.boxes.clear();
    Click("sb_START");
    // One box must name the five sets together; a box for each set would fail here.
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    for (const auto& set : sets) {
        EXPECT_TRUE(boxes_.boxes[0].text.contains(QString::fromUtf8(set.name)))
            << boxes_.boxes[0].text.toStdString();
    }
    EXPECT_EQ(window.CurrentSituation(), Tf_MainForm::Situation::Settings) << "not begun";
}

// Each file is measured once: what it came to is kept between runs for as
// long as it and its original keep their contents; a file swapped for
// another of the same size and time is measured again.
TEST_F(MismatchedSetsTest, MeasuresAFileOnceAcrossRunsUntilItsContentsChange) {
    MakeHandMadeSets();
    SampleCatalogue catalogue(samples_);
    ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
    const std::filesystem::path measured = folder_.Path() / "dane" / "dopasowanie.json";
    const auto mismatchedSets = [&] {
        // A new checker on each call stands for a new run of the program: nothing passes from one
        // to the next but the file of kept figures.
        SetMatchChecker checker(measured);
        checker.Measure(catalogue);
        EXPECT_TRUE(WaitFor([&checker] { return !checker.Measuring(); }));
        std::set<std::string> names;
        for (const std::string& name : catalogue.SampleSets()) {
            if (checker.MismatchOf(name, Codec::Mp3)) {
                names.insert(name);
            }
        }
        return names;
    };
    const std::set<std::string> handMade = {"Daleki", "Cichy", "Przesterowany", "Inny"};
    // The first call finds no kept figures that matter and measures the sets for real. Its result
    // is the baseline for the altered files below.
    ASSERT_EQ(mismatchedSets(), handMade);
    ASSERT_TRUE(std::filesystem::exists(measured));

    // A figure kept for the level set's file stands as long as its contents
    // do: it was not measured again.
    QFile file(QString::fromStdString(PathToUtf8(measured)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
    // Closed before WriteBytes rewrites the same path further down.
    file.close();
    QJsonArray files = kept[u"files"_s].toArray();
    // The reference writes through to the array, but toObject gives copies. The changed match must
    // therefore be put back into the object, the object into the entry, and the array into the
    // document.
    for (QJsonValueRef entry : files) {
        QJsonObject object = entry.toObject();
        if (object[u"file"_s].toString().contains(u"Równy"_s)) {
            QJsonObject match = object[u"match"_s].toObject();
            // A false figure, planted to show where the answer comes from. 50000 frames are over a
            // second, enough for a mismatch, while measuring "Równy" again would find it matched.
            // If the set turns up among the mismatched, the kept figure was used.
            match[u"lagFrames"_s] = 50000;
            object[u"match"_s] = match;
            entry = object;
        }
    }
    kept[u"files"_s] = files;
    WriteBytes(measured, QJsonDocument(kept).toJson().toStdString());
    std::set<std::string> withKeptFigure = handMade;
    withKeptFigure.insert("Równy");
    EXPECT_EQ(mismatchedSets(), withKeptFigure);

    // The quiet file made level, of the same size, and its time put back:
    // its contents differ, so it is measured again.
    const std::filesystem::path loud = samples_ / PathFromUtf8("Cichy") / "160.mp3";
    const std::filesystem::path reference = samples_ / PathFromUtf8("Cichy") / "wav.wav";
    const auto time = std::filesystem::last_write_time(loud);
    const auto size = std::filesystem::file_size(loud);
    // As many frames in the same format give a file of the same size, which the next line
    // confirms. With the old time put back as well, only the contents can reveal the change.
    WriteWav(loud, ReadSound(reference).samples);
    ASSERT_EQ(std::filesystem::file_size(loud), size);
    std::filesystem::last_write_time(loud, time);
    // "Cichy" is now level and drops out, while "Równy" stays in by its planted figure: one
    // changed file must not cause the others to be measured again.
    withKeptFigure.erase("Cichy");
    EXPECT_EQ(mismatchedSets(), withKeptFigure);

    // What cannot be read back, or is not a regular file of a sane size, or
    // holds figures no measurement gives, is measured again, at once.
    const auto keptWith = [text = QJsonDocument(kept).toJson().toStdString()](std::string_view from,
                                                                              std::string_view to) {
        std::string changed = text;
        // Replaces the first match only. The text must contain it, written with the spacing of
        // Qt's indented JSON; otherwise find returns npos and replace throws.
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    const std::string absurdLag = keptWith("\"lagFrames\": 50000", "\"lagFrames\": 1000000000000");
    // Slips in a huge level and moves the old number to a new key, giving "levelDecibels": 1e308,
    // "was": followed by the old value. The text stays valid JSON, so only a check of the figure
    // itself can refuse it.
    const std::string absurdLevel =
        keptWith("\"levelDecibels\": ", "\"levelDecibels\": 1e308, \"was\": ");
    const struct {
        const char* what;
        std::function<void()> leave;
    } hostile[] = {
        {"damaged",
         [&] { WriteBytes(measured, "{\"formatVersion\": 2, \"files\": [{\"file\": 7}]}"); }},
        {"an absurd lag", [&] { WriteBytes(measured, absurdLag); }},
        {"an absurd level", [&] { WriteBytes(measured, absurdLevel); }},
        {"larger than any", [&] { WriteBytes(measured, std::string(17 * 1024 * 1024, ' ')); }},
#ifndef _WIN32
        {"a FIFO",
         [&] {
             // The path must be free before a FIFO or a link can be made there.
             std::filesystem::remove(measured);
             ASSERT_TRUE(tonarik::testing::MakeFifo(measured));
         }},
        {"a link to an endless device",
         [&] {
             std::filesystem::remove(measured);
             std::filesystem::create_symlink("/dev/zero", measured);
         }},
#endif
    };
    for (const auto& c : hostile) {
        SCOPED_TRACE(c.what);
        c.leave();
        const auto started = std::chrono::steady_clock::now();
        // "Równy" is gone because its planted figure was not believed, and "Cichy" because its
        // file is level by now. What remains is what a fresh measurement finds.
        EXPECT_EQ(mismatchedSets(), std::set<std::string>({"Daleki", "Przesterowany", "Inny"}));
        // Opening a FIFO that has no writer can block for good, and /dev/zero never comes to an
        // end. The limit catches a checker that is slow over either.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
        // Clears the way for the next case. For a link this removes the link, not the device.
        std::filesystem::remove(measured);
    }
}

// A program closed while a long file is measured does not wait for it: the
// measuring is given up inside the decoding.
TEST_F(MismatchedSetsTest, GivesUpAMeasuringAtOnceWhenTheProgramGoes) {
    MakeTinySet("Długi");
    // 20 s at 384 kHz: seconds of decoding and resampling per file.
    const std::vector<float> music = tonarik::testing::MakeSignal(20 * 384000, 2, 384000, 330.0, 7);
    for (const char* file : {"wav.wav", "032.mp3", "064.mp3"}) {
        WriteSound(samples_ / PathFromUtf8("Długi") / file, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 384000,
                   2, music);
    }
    WriteCatalogue("[SampleFolder]\nDługi\n");
    SampleCatalogue catalogue(samples_);
    ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
    // Held by pointer so that the destructor can be run, and timed, at a chosen moment.
    auto checker = std::make_unique<SetMatchChecker>(folder_.Path() / "dopasowanie.json");
    checker->Measure(catalogue);
    // The condition never holds, so this is a plain pause of 0.3 s, and its result means nothing.
    WaitFor([] { return false; }, 0.3);  // well inside the first file
    // Without this the test would prove nothing on a machine that had already finished measuring.
    ASSERT_TRUE(checker->Measuring());
    const auto asked = std::chrono::steady_clock::now();
    checker.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(200));
}

TEST_F(MismatchedSetsTest, LeavesThemOutOfATestOfAllRecordingsWithOneMessage) {
    MakeHandMadeSets();
    Tf_MainForm& window = Start();
    // With these two settings the test has the 30 trials that the loop below answers; the loop and
    // the setting must change together.
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    Click("sb_START");
    std::set<std::string> drawn;
    for (int trial = 0; trial < 30; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "trial " << trial;
        // Read before answering, because the answer moves the test on to another trial. With three
        // sets drawn evenly and independently, 30 trials would miss one less than once in 50 000
        // runs.
        drawn.insert(Trial().TrialSet());
        AnswerRight();
    }
    ASSERT_TRUE(WaitForSituation(Situation::Results));
    // The lined up are played with the rest.
    EXPECT_EQ(drawn, (std::set<std::string>{"Równy", "Opóźniony", "Głośny"}));
    ASSERT_EQ(boxes_.boxes.size(), 1u) << "one message for every set left out";
    const QString text = WithoutUnitGlue(boxes_.boxes[0].text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Te zestawy pominięto w tym teście")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("„Daleki”: 096.mp3 opóźniony o 1500,00 ms względem wav.wav")));
    EXPECT_TRUE(text.contains(QStringLiteral("„Cichy”: 160.mp3 cichszy o 4,00 dB")));
    EXPECT_TRUE(text.contains(QStringLiteral("„Przesterowany”: 032.mp3 przesterowany")));
    EXPECT_TRUE(text.contains(QStringLiteral("„Inny”: 192.mp3 nie daje się pewnie wyrównać")));
    for (const char* played : {"Równy", "Opóźniony", "Głośny"}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(played))) << played;
    }
    EXPECT_FALSE(Trial().Record().mismatch.has_value());
    // The kept test says what was done to which file.
    const std::vector<LinedFile> lined = Trial().Record().lined;
    // One entry for each corrected file, however many of the 30 trials played it.
    ASSERT_EQ(lined.size(), 2U);
    std::set<std::string> linedSets;
    for (const LinedFile& file : lined) {
        linedSets.insert(file.set);
        EXPECT_EQ(file.file, file.set == "Opóźniony" ? "128.mp3" : "064.mp3");
        EXPECT_EQ(file.alignedFrames, file.set == "Opóźniony" ? 1105 : 0);
        EXPECT_NEAR(file.gainDecibels, file.set == "Opóźniony" ? 0.0 : -1.0, 0.05);
    }
    // The loop alone would accept the same set listed twice; comparing the names rules that out.
    EXPECT_EQ(linedSets, (std::set<std::string>{"Opóźniony", "Głośny"}));
}

TEST_F(MismatchedSetsTest, TestsAChosenMismatchedSetOnlyWhenConfirmedAndMarksTheTest) {
    MakeHandMadeSets();
    Tf_MainForm& window = Start();
    QComboBox* recordings = Named<QComboBox>(window, "cb_Nagrania");
    // Looked up by the data stored with the entry, the set's name, so the wording shown in the box
    // does not matter.
    const int late = recordings->findData(QStringLiteral("Daleki"));
    ASSERT_GE(late, 0);
    recordings->setCurrentIndex(late);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so it is sent by hand.
    Q_EMIT recordings->activated(late);
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);

    // Answers are positions in the box's list of buttons: 1 is "Anuluj" and 0 "Testuj mimo to".
    boxes_.answers = {1};  // Cancel
    Click("sb_START");
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].caption, QStringLiteral("Zestaw niedopasowany"));
    EXPECT_EQ(boxes_.boxes[0].answers,
              (QStringList{QStringLiteral("Testuj mimo to"), QStringLiteral("Anuluj")}));
    // Pressing Enter without reading must not start a test of a mismatched set.
    EXPECT_EQ(boxes_.boxes[0].defaultAnswer, 1);
    EXPECT_EQ(window.CurrentSituation(), Situation::Settings) << "cancelled: no test";

    boxes_.answers = {0};  // all the same
    Click("sb_START");
    ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer));
    EXPECT_EQ(Trial().TrialSet(), "Daleki");
    ASSERT_TRUE(Trial().Record().mismatch.has_value());
    EXPECT_EQ(Trial().Record().mismatch->file, "096.mp3");
    EXPECT_EQ(Trial().Record().mismatch->lagFrames, 66150);
    // The first wait is over at once, since the test already stands at its first question.
    for (int trial = 0; trial < 30; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "trial " << trial;
        AnswerRight();
    }
    ASSERT_TRUE(WaitForSituation(Situation::Results));
    // The kept test and the results page say so.
    EXPECT_TRUE(Trial().Record().mismatch.has_value());
    EXPECT_TRUE(WithoutUnitGlue(Named<QLabel>(window, "lab_Werdykt")->text())
                    .contains(QStringLiteral(
                        "Uwaga: pliki nagrania różnią się czymś więcej niż kompresją (096.mp3 "
                        "opóźniony o 1500,00 ms względem wav.wav)")));
    // A lag of 1.5 s is reported but not corrected, so the record has a mismatch and no lined-up
    // file.
    EXPECT_TRUE(Trial().Record().lined.empty()) << "a file with a cue plays as it is";
}

}  // namespace
}  // namespace tonarik::app::testing
