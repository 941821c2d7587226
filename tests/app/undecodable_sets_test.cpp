// A set whose files give no sound is left out of the test, said once, and
// none of its trials is played or scored.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include <functional>

#include "app/settings_page.h"
#include "app/trial_page.h"
#include "samples/utf8_path.h"
#include "tests/app/window_fixture.h"
#include "tests/support/sound_fixtures.h"

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;

// One way of spoiling a set. The file named here has to be the one the window reports, since the
// expected message is built from it; apply gets the folder of a complete set and changes it in
// place.
struct Breakage {
    const char* name;
    const char* file;  // the file of the set "Zły" that gives no sound
    // Breaks it; false when this system cannot (a link without the right).
    std::function<bool(const std::filesystem::path& set)> apply;
};

// GoogleTest finds this by its name and the argument's type, and prints the breakage's name with a
// failure instead of the raw bytes of the struct.
void PrintTo(const Breakage& breakage, std::ostream* out) {
    *out << breakage.name;
}

// Joins the window fixture with the parameter, which TEST_P needs in order to hand each breakage
// to GetParam().
class UndecodableSetTest : public WindowTest, public ::testing::WithParamInterface<Breakage> {};

TEST_P(UndecodableSetTest, SetsTheSetAsideOnceAndNeverScoresIt) {
    const Breakage& breakage = GetParam();
    MakeTinySet("Dobry");
    MakeTinySet("Zły");
    // Spoils the set after it is complete and before the window starts. A system that refuses the
    // breakage skips the case and does not fail it. The folder's name goes through PathFromUtf8
    // because it holds a letter outside ASCII.
    if (!breakage.apply(samples_ / PathFromUtf8("Zły"))) {
        GTEST_SKIP() << "this system cannot make " << breakage.name;
    }
    WriteCatalogue("[SampleFolder]\nZły\nDobry\n");
    Tf_MainForm& window = Start();
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    Click("sb_START");
    // All 30 trials, 3 for each of ten classes, still have to come: the good set must fill the
    // places of the one left out.
    for (int trial = 0; trial < 30; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer))
            << "trial " << trial << ", in situation " << static_cast<int>(window.CurrentSituation())
            << ", boxes: " << BoxesShown();
        AnswerRight();
    }
    ASSERT_TRUE(WaitForSituation(Situation::Results)) << BoxesShown();

    // The ASSERT also guards the index below. By now the whole test has been played, so a message
    // repeated at a later trial would have been counted.
    ASSERT_EQ(boxes_.boxes.size(), 1u)
        << "one message for the set, not one per trial: " << BoxesShown();
    EXPECT_EQ(boxes_.boxes[0].caption, QStringLiteral("UWAGA !!!"));
    EXPECT_EQ(boxes_.boxes[0].text,
              QStringLiteral("Zestaw „Zły” pominięto w tym teście: jego plik %1 nie zawiera "
                             "dźwięku, który program potrafi odczytać.")
                  .arg(QString::fromLatin1(breakage.file)));
    const QDir folder(QString::fromStdString(PathToUtf8(results_)));
    const QStringList kept = folder.entryList({QStringLiteral("tonarik-*.json")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile file(folder.filePath(kept[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray trials =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("trials")).toArray();
    // Qt's JSON calls give empty values for a broken file or a missing key, so without this count
    // the loop below could pass over nothing and prove nothing.
    ASSERT_EQ(trials.size(), 30);
    for (const QJsonValue& trial : trials) {
        EXPECT_EQ(trial.toObject().value(QStringLiteral("set")).toString(),
                  QStringLiteral("Dobry"));
    }
}

// Measured before the test begins, the only set's file without sound is
// said at START, and no test begins only to stall at its first trial.
TEST_F(WindowTest, SaysBeforeBeginningWhenTheOnlySetGivesNoSound) {
    // The set is complete, but its wav.wav is made without sound. Being the only set listed, it
    // leaves nothing to go on with, unlike the case above.
    MakeTinySet("Pop", {}, {"wav.wav"});
    WriteCatalogue("[SampleFolder]\nPop\n");
    Tf_MainForm& window = Start();
    Click("sb_START");
    // The files are measured after START, so the message has to be waited for; the situation is
    // looked at only when it is there.
    ASSERT_TRUE(WaitFor([this] { return !boxes_.boxes.empty(); }));
    EXPECT_EQ(window.CurrentSituation(), Situation::Settings) << "not begun";
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(boxes_.boxes[0].text.contains(
        QStringLiteral("„Pop”: jego plik wav.wav nie zawiera dźwięku, który program potrafi "
                       "odczytać")))
        << boxes_.boxes[0].text.toStdString();
    EXPECT_TRUE(QDir(QString::fromStdString(PathToUtf8(folder_.Path() / "w-toku")))
                    .entryList({QStringLiteral("*.jsonl")}, QDir::Files)
                    .isEmpty())
        << "nothing held for a test that did not begin";
}

// Removes the old file first, so the text lands in a fresh file and is not written through a link
// that stood there. A path that does not exist is no error for remove. The result is true only
// when bytes were written.
bool WriteText(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    QFile file(QString::fromStdString(PathToUtf8(path)));
    return file.open(QIODevice::WriteOnly) && file.write("To nie jest dźwięk.\n") > 0;
}

INSTANTIATE_TEST_SUITE_P(
    Breakages, UndecodableSetTest,
    ::testing::Values(Breakage{"an empty reference", "wav.wav",
                               [](const std::filesystem::path& set) {
                                   // The file stays in place with no bytes, so it is found when
                                   // looked for but gives nothing to decode.
                                   std::filesystem::resize_file(set / "wav.wav", 0);
                                   return true;
                               }},
                      Breakage{"text as MP3s", "032.mp3",
                               [](const std::filesystem::path& set) {
                                   // Every MP3 of the set is spoiled, yet one message is expected,
                                   // naming 032.mp3, the lowest quality.
                                   for (const char* mp3 :
                                        {"032.mp3", "064.mp3", "096.mp3", "128.mp3", "160.mp3",
                                         "192.mp3", "224.mp3", "256.mp3", "320.mp3"}) {
                                       WriteText(set / mp3);
                                   }
                                   return true;
                               }},
                      Breakage{"a link to a text file", "064.mp3",
                               [](const std::filesystem::path& set) {
                                   // The old file has to go first, as a link cannot be created
                                   // over an existing name.
                                   std::filesystem::remove(set / "064.mp3");
                                   std::error_code error;
                                   // The relative target is resolved from the link's own folder,
                                   // so it means the notatki.txt written there just after; a link
                                   // may be made before its target exists. Where links need a
                                   // right the user lacks, the error is set and the case is
                                   // skipped.
                                   std::filesystem::create_symlink("notatki.txt", set / "064.mp3",
                                                                   error);
                                   return !error && WriteText(set / "notatki.txt");
                               }},
                      Breakage{"a FLAC cut short in its header", "FLAC.flac",
                               [](const std::filesystem::path& set) {
                                   tonarik::testing::WriteSound(
                                       set / "FLAC.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100,
                                       2, tonarik::testing::MakeSignal(44100, 2, 44100));
                                   // The first 42 bytes of a FLAC file are its marker and stream
                                   // information, so a file of 60 bytes still begins as FLAC but
                                   // has lost its sound.
                                   std::filesystem::resize_file(set / "FLAC.flac", 60);
                                   return true;
                               }}),
    [](const ::testing::TestParamInfo<Breakage>& breakage) {
        // GoogleTest takes only letters, digits and underscores in such names, so the rest is
        // dropped: "an empty reference" becomes "anemptyreference". What remains has to differ
        // between the breakages.
        std::string name;
        for (const char c : std::string(breakage.param.name)) {
            // The cast matters, as std::isalnum is undefined for a negative char.
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            }
        }
        return name;
    });

}  // namespace
}  // namespace tonarik::app::testing
