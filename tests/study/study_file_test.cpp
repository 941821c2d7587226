// A study file: what it holds is what it reads back as, anything else is no
// study, and a listener's sets are told from the organiser's by their
// sound files' contents alone.

#include "study/study_file.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/quality_classes.h"
#include "study/set_hashes.h"
#include "tests/support/temp_folder.h"

namespace tonarik::study {
namespace {

// The hash strings are runs of a single letter, 64 long as a SHA-256 in hex is, and each file has
// its own letter. The refusal cases can therefore find and alter one file's hash without touching
// another's.
Study MadeStudy() {
    Study study;
    study.id = "0b6f5c3e-4a57-4b63-9c1e-7d0f2a3b4c5d";
    study.name = "Czy słychać AAC 256?";
    // The line break can stand in a JSON string only escaped, so the round trip covers escaping as
    // well as the Polish letters.
    study.description = "Słuchaj w słuchawkach.\nNie spiesz się.";
    study.settings = {20, 5, true, false, Codec::Aac};
    study.sets = {{"Demo", {{"wav.wav", std::string(64, 'a')}, {"064.m4a", std::string(64, 'b')}}},
                  {"Jazz", {{"wav.wav", std::string(64, 'c')}}}};
    // The values alternate so that both words a rule can be written with, excluded and kept, turn
    // up in the text.
    study.exclusions = {true, false, true, false};
    return study;
}

TEST(StudyFile, ReadsBackWhatItHolds) {
    const Study study = MadeStudy();
    const std::optional<std::string> text = StudyToJson(study);
    ASSERT_TRUE(text.has_value());
    // The whole study is compared, so a field that is written but not read back, or the other way
    // round, fails here.
    EXPECT_EQ(StudyFromJson(*text), study);
    EXPECT_NE(text->find("\"flacWarning\": \"excluded\""), std::string::npos);
    EXPECT_NE(text->find("\"mismatch\": \"kept\""), std::string::npos);
    EXPECT_NE(NewStudyId(), NewStudyId());
}

// Each case but the first starts from text that reads back properly and changes one thing, so a
// refusal can only come from that change.
TEST(StudyFile, ReadsNothingButAStudyItCanHoldATestTo) {
    const std::string good = *StudyToJson(MadeStudy());
    // Replaces the first occurrence only. The searched text must match the writer's spacing
    // exactly. If it is absent, the expectation names it and replace then throws
    // std::out_of_range, so a case can't pass by leaving the study unchanged.
    const auto with = [&good](const std::string& from, const std::string& to) {
        std::string changed = good;
        const std::size_t at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return changed.replace(at, from.size(), to);
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "study"},
        {"another format", with("tonarik-badanie", "tonarik-wyniki")},
        {"a newer version", with("\"formatVersion\": 1", "\"formatVersion\": 2")},
        {"too few trials", with("\"trialsPerClass\": 20", "\"trialsPerClass\": 2")},
        {"too many trials", with("\"trialsPerClass\": 20", "\"trialsPerClass\": 101")},
        {"no play time", with("\"playSeconds\": 5", "\"playSeconds\": 0")},
        {"an unknown codec", with("\"codec\": \"aac\"", "\"codec\": \"wma\"")},
        {"a search said in words",
         with("\"thresholdSearch\": true", "\"thresholdSearch\": \"yes\"")},
        {"a hash that is no SHA-256", with(std::string(64, 'a'), std::string(63, 'a'))},
        {"a hash in capitals", with(std::string(64, 'a'), std::string(64, 'A'))},
        {"one set twice", with("\"name\": \"Jazz\"", "\"name\": \"Demo\"")},
        {"no name", with("\"name\": \"Czy słychać AAC 256?\"", "\"name\": \"\"")},
        {"a rule neither way", with("\"mismatch\": \"kept\"", "\"mismatch\": \"maybe\"")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(StudyFromJson(c.text).has_value()) << c.what;
    }
}

// The catalogue object is made before any sample file exists; SetUp writes the files first and
// loads the configuration last.
class SetHashesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.WriteFile("Sample/config.ini", "[SampleFolder]\nDemo\n");
        folder_.WriteFile("Sample/Demo/wav.wav", "the original");
        // Each class file gets different bytes, so no two share a hash. With wav.wav the ten MP3
        // classes make the 11 files counted in the test below.
        for (int i = 0; i < ClassCountOf(Codec::Mp3); ++i) {
            folder_.WriteFile("Sample/Demo/" + ClassFileOf(Codec::Mp3, i),
                              "class " + std::to_string(i));
        }
        folder_.WriteFile("Sample/Demo/set.ini", "[Set]\nCreated=2027-01-05T10:00:00Z\n");
        // A fatal failure here keeps the test body from running on a catalogue that isn't loaded.
        ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);
    }
    // Must stay declared before catalogue_, whose initialiser calls folder_.Path(): members are
    // built in the order of declaration.
    tonarik::testing::TempFolder folder_;
    SampleCatalogue catalogue_{folder_.Path() / "Sample"};
};

TEST_F(SetHashesTest, KnowsASetByItsSoundFilesAloneAndNamesTheFirstThatDiffers) {
    // As sha256sum says it.
    EXPECT_EQ(Sha256Of(folder_.Path() / "Sample/Demo/wav.wav"),
              "65892be10983370462badce4d0fa9c9dee0cf6f5173e07f5ea53d763c818b826");
    std::string missing;
    // On failure the result is empty and missing names the file that stopped it, which is why the
    // assertion prints it.
    const std::optional<HashedSet> hashed = HashSet(catalogue_, "Demo", Codec::Mp3, missing);
    ASSERT_TRUE(hashed.has_value()) << missing;
    ASSERT_EQ(hashed->files.size(), 11U);
    EXPECT_EQ(hashed->files.front().file, "wav.wav");
    EXPECT_EQ(hashed->files.back().file, "FLAC.flac");
    EXPECT_EQ(FirstDifferingFile(catalogue_, *hashed), std::nullopt);

    // The set made again elsewhere: another time in set.ini, the same set.
    folder_.WriteFile("Sample/Demo/set.ini", "[Set]\nCreated=2027-02-01T08:00:00Z\n");
    EXPECT_EQ(FirstDifferingFile(catalogue_, *hashed), std::nullopt);

    folder_.WriteFile("Sample/Demo/096.mp3", "encoded otherwise");
    EXPECT_EQ(FirstDifferingFile(catalogue_, *hashed), "Demo/096.mp3");
    // 096.mp3 is still changed, so two files now differ. Naming 032.mp3 shows that an absent file
    // counts as differing and that the earlier one is reported.
    std::filesystem::remove(folder_.Path() / "Sample/Demo/032.mp3");
    EXPECT_EQ(FirstDifferingFile(catalogue_, *hashed), "Demo/032.mp3");
    // The comparison above copes with an absent file, but hashing a set afresh needs all of them:
    // there is no partial result.
    EXPECT_FALSE(HashSet(catalogue_, "Demo", Codec::Mp3, missing).has_value());
    EXPECT_EQ(missing, "Demo/032.mp3");
    EXPECT_FALSE(HashSet(catalogue_, "Demo", Codec::Opus, missing).has_value())
        << "no Opus ladder in it";
}

}  // namespace
}  // namespace tonarik::study
