/*
 * Checks how a sample set is renamed or removed, which has to change its folder and its line in
 * config.ini together. PlanEntryChange is tested alone first: it returns the new catalogue text
 * and writes nothing. RenameSampleSet and RemoveSampleSet are then run on a real folder with two
 * sets, and the result is compared as the catalogue reads it, as directory entries and as raw
 * bytes. The last test covers the lock that keeps two editors of one catalogue apart.
 */
#include "maker/set_editing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "maker/catalogue_editor.h"
#include "maker/catalogue_lock.h"
#include "samples/sample_catalogue.h"
#include "samples/utf8_path.h"
#include "tests/support/temp_folder.h"

namespace tonarik::maker {
namespace {

// Binary mode keeps \r\n as it is on Windows too, so line ends can be compared.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Loads the catalogue afresh from disk at each call, so it shows what was written and not what an
// editor holds in memory. The load result is dropped because tests compare the list itself, which
// may rightly be empty.
std::vector<std::string> Listed(const std::filesystem::path& samples) {
    SampleCatalogue catalogue(samples);
    (void)catalogue.LoadSampleConfig();
    return catalogue.SampleSets();
}

// What the folder holds at its top, hidden entries included.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(PathToUtf8(entry.path().filename()));
    }
    // Directory order is unspecified. Sorting goes by bytes, so capitals precede small letters and
    // config.ini comes after Pop and Jazz in the expected lists.
    std::ranges::sort(names);
    return names;
}

TEST(PlanEntryChange, RenamesOrDropsEveryEntryOfTheSetAndKeepsTheRest) {
    struct Case {
        const char* what;
        std::string before;
        std::string set;
        std::optional<std::string> newName;
        std::string after;
    };
    // Entries count only inside [SampleFolder], so Pop under [Other] stays. Section and set names
    // match in any letter case, and "DEMO=" is an entry as well. Line ends and a missing final one
    // are kept. In the code page 1250 row the new name is written in that code page too. The b
    // there is spelt \x62 because a plain b would be read as one more hex digit of \xF3.
    const Case cases[] = {
        {"renames in place", "; a\n[SampleFolder]\nPop\nRock\n\n[Other]\nPop\n", "Pop", "Jazz",
         "; a\n[SampleFolder]\nJazz\nRock\n\n[Other]\nPop\n"},
        {"drops the line", "[SampleFolder]\r\nPop\r\nRock\r\n", "Pop", std::nullopt,
         "[SampleFolder]\r\nRock\r\n"},
        {"any letter case, an empty value, a repeated section",
         "[SampleFolder]\n  demo  \nRock\n[x]\n[samplefolder]\nDEMO=\n", "Demo", std::nullopt,
         "[SampleFolder]\nRock\n[x]\n[samplefolder]\n"},
        {"a last line without a line end", "[SampleFolder]\nRock\nPop", "Pop", "Żółw",
         "[SampleFolder]\nRock\nŻółw"},
        {"a code page 1250 file keeps its code page", "; Pr\xF3\x62ki\n[SampleFolder]\nPop\n",
         "Pop", "Żółw", "; Pr\xF3\x62ki\n[SampleFolder]\n\xAF\xF3\xB3w\n"},
        {"a comment naming the set stays", "[SampleFolder]\n;Pop\nPop\n", "Pop", std::nullopt,
         "[SampleFolder]\n;Pop\n"},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        folder.WriteFile("config.ini", c.before);
        const Result<std::string> planned =
            PlanEntryChange(folder.Path() / "config.ini", c.set,
                            c.newName ? std::optional<std::string_view>(*c.newName) : std::nullopt);
        ASSERT_TRUE(planned.Ok()) << c.what << ": " << planned.Error();
        EXPECT_EQ(*planned, c.after) << c.what;
        // The plan is just text; the file must still hold its old bytes.
        EXPECT_EQ(ReadBytes(folder.Path() / "config.ini"), c.before)
            << c.what << ": nothing written";
    }
}

// Starts each test with two listed sets, a comment line and \r\n line ends, so that an edit which
// loses any of these shows. Each wav.wav holds the name of its own set, which tells after a rename
// whose folder it was.
class SetEditingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.WriteFile("config.ini", "; moje\r\n[SampleFolder]\r\nPop\r\nJazz\r\n");
        for (const char* set : {"Pop", "Jazz"}) {
            folder_.WriteFile(std::string(set) + "/wav.wav", set);
        }
    }
    [[nodiscard]] std::filesystem::path Samples() const { return folder_.Path(); }

    testing::TempFolder folder_;
};

TEST_F(SetEditingTest, RenamingMovesTheFolderAndTheEntryTogether) {
    // Comparing Error() with an empty string, and not testing Ok(), makes a failed run print the
    // reason.
    ASSERT_EQ(RenameSampleSet(Samples(), "Pop", "Muzyka pop").Error(), "");
    EXPECT_EQ(Listed(Samples()), (std::vector<std::string>{"Muzyka pop", "Jazz"}));
    EXPECT_EQ(Entries(Samples()), (std::vector<std::string>{"Jazz", "Muzyka pop", "config.ini"}));
    EXPECT_EQ(ReadBytes(Samples() / "Muzyka pop" / "wav.wav"), "Pop");
    EXPECT_EQ(ReadBytes(Samples() / "config.ini"),
              "; moje\r\n[SampleFolder]\r\nMuzyka pop\r\nJazz\r\n");

    // Only the letter case: where names ignore case the folder moves too.
    ASSERT_EQ(RenameSampleSet(Samples(), "Muzyka pop", "Muzyka Pop").Error(), "");
    // Where names ignore case, the new name finds the set's own folder. That must not count as a
    // name in use, as it does for another set.
    EXPECT_EQ(Listed(Samples()), (std::vector<std::string>{"Muzyka Pop", "Jazz"}));
    EXPECT_EQ(Entries(Samples()), (std::vector<std::string>{"Jazz", "Muzyka Pop", "config.ini"}));
}

TEST_F(SetEditingTest, RenamingRefusesANameInUseABadNameAndAGoneSetAndChangesNothing) {
    // A name is in use when a folder has it, listed or not, and in any letter case: "rock" is
    // refused because of this folder.
    folder_.MakeFolder("Rock");  // a folder the catalogue does not list
    const struct {
        const char* set;
        const char* newName;
        const char* messagePart;
    } cases[] = {
        {"Pop", "JAZZ", "już istnieje"}, {"Pop", "rock", "już istnieje"},
        {"Pop", "CON", "zastrzeżona"},   {"Pop", "", "nie może być pusta"},
        {"Blues", "Soul", "nie ma już"},
    };
    const std::string catalogue = ReadBytes(Samples() / "config.ini");
    // The rows share one folder, so each relies on the refusals before it having changed nothing.
    // CON is a device name reserved by Windows.
    for (const auto& c : cases) {
        const Result<> renamed = RenameSampleSet(Samples(), c.set, c.newName);
        ASSERT_FALSE(renamed.Ok()) << c.newName;
        EXPECT_NE(renamed.Error().find(c.messagePart), std::string::npos) << renamed.Error();
        EXPECT_EQ(ReadBytes(Samples() / "config.ini"), catalogue) << c.newName;
        EXPECT_EQ(Entries(Samples()),
                  (std::vector<std::string>{"Jazz", "Pop", "Rock", "config.ini"}));
    }
}

TEST_F(SetEditingTest, RemovingDeletesTheFolderAndTheEntryAndNothingElse) {
    // The set is asked for as "pop" and found as "Pop".
    ASSERT_EQ(RemoveSampleSet(Samples(), "pop").Error(), "");
    EXPECT_EQ(Listed(Samples()), (std::vector<std::string>{"Jazz"}));
    EXPECT_EQ(Entries(Samples()), (std::vector<std::string>{"Jazz", "config.ini"}));
    EXPECT_EQ(ReadBytes(Samples() / "config.ini"), "; moje\r\n[SampleFolder]\r\nJazz\r\n");

    // A listed set whose folder is already gone loses its entry.
    std::filesystem::remove_all(Samples() / "Jazz");
    // Success here lets the user clear an entry that points nowhere. Once the entry is gone too,
    // the same call has nothing left to remove and fails.
    ASSERT_EQ(RemoveSampleSet(Samples(), "Jazz").Error(), "");
    EXPECT_TRUE(Listed(Samples()).empty());
    EXPECT_FALSE(RemoveSampleSet(Samples(), "Jazz").Ok()) << "no longer listed";
}

TEST_F(SetEditingTest, WaitsForAnotherEditorAndChangesNothingWhenTheLockCannotBeHad) {
    {
        // Held through a pointer so that the thread can let the lock go by resetting it. The
        // thread is declared after the pointer and so is joined before the pointer is destroyed.
        auto other = std::make_unique<CatalogueLock>(Samples() / "config.ini");
        ASSERT_TRUE(other->Held());
        std::jthread release([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.reset();
        });
        EXPECT_EQ(RemoveSampleSet(Samples(), "Jazz").Error(), "") << "waits for the other editor";
    }
    // Something that is not a lock in the lock's place: no editor can start.
    folder_.WriteFile("config.ini.lock", "");
    // A plain file now sits where the lock would be made. It never goes away by itself, so both
    // edits must give up with a message instead of waiting for ever.
    const Result<> removed = RemoveSampleSet(Samples(), "Pop");
    ASSERT_FALSE(removed.Ok());
    EXPECT_NE(removed.Error().find("zajęty"), std::string::npos) << removed.Error();
    EXPECT_FALSE(RenameSampleSet(Samples(), "Pop", "Soul").Ok());
    // Jazz was removed in the first half, so Pop is the one set left to keep.
    EXPECT_EQ(Listed(Samples()), (std::vector<std::string>{"Pop"}));
    EXPECT_TRUE(std::filesystem::exists(Samples() / "Pop" / "wav.wav"));
}

}  // namespace
}  // namespace tonarik::maker
