/*
 * Checks how sample sets listed in config.ini are read, matched to folders on disk and drawn at
 * random for a quality class. A typical test writes config.ini and the set folders, calls
 * LoadSampleConfig, then draws with PickSampleSet or asks SetFile for a path. Loading reports on
 * the listed names alone. A draw compares them with the disk and drops entries whose folder is
 * missing, so SampleSets() can be shorter after a draw than before it. The last test leaves the
 * catalogue aside and checks which folders ChooseLayout gives a portable and an installed program.
 */
#include "samples/sample_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>

#include "engine/quality_classes.h"
#include "samples/program_layout.h"
#include "samples/utf8_path.h"
#include "tests/support/temp_folder.h"

namespace tonarik {
namespace {

// Gives each test its own folder, catalogue and generator. The catalogue is built while the folder
// is still empty, so a test must write config.ini before it calls LoadSampleConfig. folder_ has to
// stay declared above catalogue_, because members are initialised in that order and catalogue_
// takes folder_.Path(). The fixed seed makes the draws the same on every run.
class SampleCatalogueTest : public ::testing::Test {
  protected:
    // A set folder holding "wav.wav" and the files of the given classes.
    void MakeSet(const std::string& name, std::initializer_list<int> classes,
                 bool withReference = true) const {
        folder_.MakeFolder(name);
        for (const int classIndex : classes) {
            // One letter is enough as content: a set counts as usable by the files it holds, not
            // by whether they contain sound.
            folder_.WriteFile(name + "/" + std::string(ClassFiles[classIndex]), "x");
        }
        if (withReference) {
            folder_.WriteFile(name + "/wav.wav", "x");
        }
    }
    void MakeFullSet(const std::string& name) const {
        MakeSet(name, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    void WriteConfig(std::string_view text) const { folder_.WriteFile("config.ini", text); }

    testing::TempFolder folder_;
    SampleCatalogue catalogue_{folder_.Path()};
    RandomGenerator generator_{2024};
};

TEST_F(SampleCatalogueTest, LoadsBareNamesNamesWithEqualsAndNamesWithValues) {
    // "Jazz=" has nothing after the equals sign and becomes "Jazz", while "Rock=live" stays whole
    // as one name. The comment line and the entry under [Other] must not appear in the list.
    WriteConfig("; How to add samples\n[SampleFolder]\nPop\nJazz=\nRock=live\n[Other]\nx\n");
    EXPECT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);
    EXPECT_EQ(catalogue_.SampleSets(), (std::vector<std::string>{"Pop", "Jazz", "Rock=live"}));
}

TEST_F(SampleCatalogueTest, ReportsAMissingFileAndAMissingOrEmptySection) {
    struct Case {
        const char* what;
        // nullopt writes no config.ini at all, while an empty string writes an empty one. The two
        // must give different results, FileMissing and NoEntries.
        std::optional<std::string> config;
        CatalogueLoad expected;
    };
    // The binary case passes its length, 8, because its first byte is zero and a plain C string
    // would end there, turning it into a second empty file.
    const Case cases[] = {
        {"no config.ini", std::nullopt, CatalogueLoad::FileMissing},
        {"no such section", "[Other]\nPop\n", CatalogueLoad::NoEntries},
        {"an empty section", "[SampleFolder]\n; Pop\n\n[Other]\nx\n", CatalogueLoad::NoEntries},
        {"an empty file", "", CatalogueLoad::NoEntries},
        {"binary junk", std::string("\x00\xFF\xFE[\x01\n\x80=", 8), CatalogueLoad::NoEntries},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that a config.ini from the case before cannot be found.
        testing::TempFolder folder;
        if (c.config) {
            folder.WriteFile("config.ini", *c.config);
        }
        SampleCatalogue catalogue(folder.Path());
        EXPECT_EQ(catalogue.LoadSampleConfig(), c.expected) << c.what;
        EXPECT_TRUE(catalogue.SampleSets().empty()) << c.what;
    }
}

TEST_F(SampleCatalogueTest, ReadsCodePage1250NamesAndFindsTheirFolders) {
    // The escape ends at "k", which is no hex digit, so one byte, EA, stands for the letter. That
    // byte followed by "k" is not valid UTF-8, yet the name has to come out as UTF-8 and match the
    // folder made below.
    WriteConfig("[SampleFolder]\r\nPi\xEAkne\r\n");  // "Piękne" in code page 1250
    MakeFullSet("Piękne");
    ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);
    EXPECT_EQ(catalogue_.SampleSets(), std::vector<std::string>{"Piękne"});
    EXPECT_EQ(catalogue_.PickSampleSet(ClassFiles[0], generator_), "Piękne");
}

TEST_F(SampleCatalogueTest, ReadsEveryEntryOfACatalogueLargerThan16Kilobytes) {
    std::string config = "[SampleFolder]\n";
    for (int i = 0; i < 2000; ++i) {
        config += "set-with-a-rather-long-name-" + std::to_string(i) + "\n";
    }
    // The text comes to 64905 bytes, so it stays above three times 16384 and cannot fit in a
    // single 16-kilobyte read.
    ASSERT_GT(config.size(), 16384u * 3);
    WriteConfig(config);
    // Only the last entry gets a folder, so drawing it shows that the end of the file was read.
    // The other 1999 must not count towards the 500 candidates a search may examine, or the draw
    // would mostly fail.
    MakeFullSet("set-with-a-rather-long-name-1999");
    ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);
    // Counted before the draw below, which removes the entries without a folder.
    EXPECT_EQ(catalogue_.SampleSets().size(), 2000u);
    EXPECT_EQ(catalogue_.PickSampleSet(ClassFiles[5], generator_),
              "set-with-a-rather-long-name-1999");
}

TEST_F(SampleCatalogueTest, PrunesMissingFoldersForGood) {
    WriteConfig("[SampleFolder]\nA\nGone\nB\n");
    MakeFullSet("A");
    MakeFullSet("B");
    ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);
    // "Gone" is still listed here, since loading does not drop entries without a folder. The first
    // draw does, whichever set it returns.
    ASSERT_EQ(catalogue_.SampleSets().size(), 3u);

    EXPECT_FALSE(catalogue_.PickSampleSet(ClassFiles[0], generator_).empty());
    EXPECT_EQ(catalogue_.SampleSets(), (std::vector<std::string>{"A", "B"}));

    MakeFullSet("Gone");  // appearing later does not bring it back
    EXPECT_FALSE(catalogue_.PickSampleSet(ClassFiles[0], generator_).empty());
    EXPECT_EQ(catalogue_.SampleSets(), (std::vector<std::string>{"A", "B"}));

    std::filesystem::remove_all(folder_.Path() / "B");  // vanishing between draws
    EXPECT_EQ(catalogue_.PickSampleSet(ClassFiles[0], generator_), "A");
    EXPECT_EQ(catalogue_.SampleSets(), (std::vector<std::string>{"A"}));
}

TEST_F(SampleCatalogueTest, PrunesASetRemovedWhileTheFoldersTimeStampStaysTheSame) {
    WriteConfig("[SampleFolder]\nA\nB\n");
    MakeFullSet("A");
    MakeFullSet("B");
    ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);
    // This draw lets the catalogue see both folders before one goes. If it then relied on the
    // parent folder's time stamp to notice changes, it would go on listing "B".
    ASSERT_FALSE(catalogue_.PickSampleSet(ClassFiles[0], generator_).empty());
    // Coarse or network file systems may not move the stamp: put it back.
    const auto stamp = std::filesystem::last_write_time(folder_.Path());
    std::filesystem::remove_all(folder_.Path() / "B");
    std::error_code error;
    std::filesystem::last_write_time(folder_.Path(), stamp, error);
    if (error) {
        GTEST_SKIP() << "this file system does not let a folder's time stamp be set";
    }
    // Were "B" still drawn as often as "A", twenty draws would all give "A" about once in a
    // million runs.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(catalogue_.PickSampleSet(ClassFiles[0], generator_), "A");
    }
    EXPECT_EQ(catalogue_.SampleSets(), (std::vector<std::string>{"A"}));
}

TEST_F(SampleCatalogueTest, MatchesFolderAndFileNamesWithoutRegardToLetterCase) {
    // entry is the name as config.ini has it, the other names are those on disk. Each case differs
    // between the two in letter case only, apart from the backslash in the nested one.
    struct Case {
        const char* what;
        std::string entry;
        std::string folder;
        std::string reference;
        std::string classFile;  // of class 3
    };
    const Case cases[] = {
        {"entry in other letters", "demo", "Demo", "wav.wav", "128.mp3"},
        {"files in capitals", "Rock", "Rock", "WAV.WAV", "128.MP3"},
        {"Polish capitals", "żółw", "ŻÓŁW", "Wav.Wav", "128.Mp3"},
        {"nested, every step", "pop\\live", "Pop/LIVE", "wav.WAV", "128.mp3"},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        folder.WriteFile("config.ini", "[SampleFolder]\n" + c.entry + "\n");
        folder.MakeFolder(c.folder);
        folder.WriteFile(c.folder + "/" + c.reference, "x");
        folder.WriteFile(c.folder + "/" + c.classFile, "x");
        SampleCatalogue catalogue(folder.Path());
        ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded) << c.what;
        // The draw returns the entry as config.ini spells it, so "demo" comes back although the
        // folder is "Demo".
        EXPECT_EQ(catalogue.PickSampleSet(ClassFiles[3], generator_), c.entry) << c.what;
        EXPECT_EQ(catalogue.PickSampleSet(ClassFiles[4], generator_), "")
            << c.what << ": no 160.mp3";
        // The same file (on file systems that ignore case, also by another name).
        const auto reference = catalogue.SetFile(c.entry, "wav.wav");
        ASSERT_TRUE(reference) << c.what;
        // Compares the files themselves, not the spelling of their paths, which may differ in case
        // between file systems.
        EXPECT_TRUE(std::filesystem::equivalent(
            *reference, folder.Path() / testing::TempFolder::Utf8(c.folder) / c.reference))
            << c.what;
    }
}

TEST_F(SampleCatalogueTest, PrefersTheExactNameWhereNamesDifferOnlyInCase) {
    WriteConfig("[SampleFolder]\nDemo\n");
    MakeFullSet("Demo");
    // "DEMO" stays empty, so matching the entry to it instead of "Demo" would leave the draw
    // without a usable set. Where case is ignored this is the same folder and nothing is added.
    MakeSet("DEMO", {}, false);  // only on file systems that tell case apart
    folder_.WriteFile("Demo/WAV.WAV", "y");
    ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);
    EXPECT_EQ(catalogue_.PickSampleSet(ClassFiles[0], generator_), "Demo");
    // Here the spelling of the path counts, unlike in the test above: "WAV.WAV" lies in the same
    // folder and must not be chosen.
    EXPECT_EQ(catalogue_.SetFile("Demo", "wav.wav"), folder_.Path() / "Demo" / "wav.wav");
}

TEST_F(SampleCatalogueTest, ReadsAUtf16Catalogue) {
    for (const bool bigEndian : {false, true}) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t c : std::u16string(u"[SampleFolder]\r\nŁąka\r\n")) {
            // Splits each UTF-16 unit into bytes and writes them in the order the mark announces.
            // "Ł" is U+0141, so it becomes 01 41 in big-endian and 41 01 in little-endian.
            const char high = static_cast<char>(c >> 8);
            const char low = static_cast<char>(c & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        // The second round replaces the file and loads it into the same catalogue, whose list must
        // still hold one entry.
        WriteConfig(bytes);
        MakeFullSet("Łąka");
        ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded) << bigEndian;
        EXPECT_EQ(catalogue_.SampleSets(), std::vector<std::string>{"Łąka"}) << bigEndian;
    }
}

TEST_F(SampleCatalogueTest, DrawsOnlySetsHoldingTheClassFileAndTheReference) {
    WriteConfig("[SampleFolder]\nFull\nNo096\nNoReference\n");
    MakeFullSet("Full");
    MakeSet("No096", {0, 1, 3, 4, 5, 6, 7, 8, 9});
    MakeSet("NoReference", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, /*withReference=*/false);
    ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);

    std::set<std::string> drawnForClass0;
    for (int i = 0; i < 200; ++i) {
        // An unsuitable set is passed over and another drawn, so class 2 gives "Full" each time.
        // "No096" must stay listed all the same, because it can still serve class 0 in the next
        // draw.
        const std::string forClass2 = catalogue_.PickSampleSet(ClassFiles[2], generator_);
        EXPECT_EQ(forClass2, "Full");
        drawnForClass0.insert(catalogue_.PickSampleSet(ClassFiles[0], generator_));
    }
    EXPECT_EQ(drawnForClass0, (std::set<std::string>{"Full", "No096"}));
}

TEST_F(SampleCatalogueTest, GivesUpAfter500CandidatesWithoutAUsableSet) {
    WriteConfig("[SampleFolder]\nOnly\n");
    // Class 2 is left out, so the folder exists and is not pruned, yet the search for that class
    // can never succeed.
    MakeSet("Only", {0, 1, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);

    EXPECT_EQ(catalogue_.PickSampleSet(ClassFiles[2], generator_), "");
    // The failed search must not remove the set, which is still usable for other classes.
    EXPECT_EQ(catalogue_.PickSampleSet(ClassFiles[3], generator_), "Only");

    // 500 candidates are examined and the 501st is drawn, not examined: the
    // failed search takes exactly 501 draws from the generator.
    RandomGenerator used(5);
    // Both generators start from the same seed, and the 1 passed to DrawIndex below matches the
    // single entry in the list.
    RandomGenerator expected(5);
    EXPECT_EQ(catalogue_.PickSampleSet(ClassFiles[2], used), "");
    for (int i = 0; i < 501; ++i) {
        (void)DrawIndex(expected, 1);
    }
    // The next values agree when both generators have moved on equally far. A change in how many
    // draws the search takes fails here, even if it still returns nothing.
    EXPECT_EQ(used(), expected());
}

TEST_F(SampleCatalogueTest, ReturnsNothingWhenNoListedFolderExists) {
    WriteConfig("[SampleFolder]\nA\nB\n");
    ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);
    EXPECT_EQ(catalogue_.PickSampleSet(ClassFiles[0], generator_), "");
    EXPECT_TRUE(catalogue_.SampleSets().empty());
}

TEST_F(SampleCatalogueTest, ReadsBackslashedEntriesAsNestedFoldersInsideTheSampleFolder) {
    // The second entry starts with a backslash, which must not lead to the root of a drive: "Jazz"
    // is looked for below the samples folder.
    WriteConfig("[SampleFolder]\nRock\\Live\n\\Jazz\n");
    MakeFullSet("Rock/Live");
    MakeFullSet("Jazz");
    ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);
    std::set<std::string> drawn;
    for (int i = 0; i < 50; ++i) {
        drawn.insert(catalogue_.PickSampleSet(ClassFiles[9], generator_));
    }
    // Names keep their backslashes as written in config.ini. Only SetFile turns them into a path
    // with separate folders.
    EXPECT_EQ(drawn, (std::set<std::string>{"Rock\\Live", "\\Jazz"}));
    EXPECT_EQ(catalogue_.SetFile("Rock\\Live", "wav.wav"),
              folder_.Path() / "Rock" / "Live" / "wav.wav");
}

TEST(SampleCatalogueBounds, RefusesEntriesLeadingOutOfTheSamplesFolder) {
    // Every entry below names a usable set outside "Sample"; only "Inside" is
    // inside it.
    testing::TempFolder folder;
    for (const char* set : {"outside-set", "Sample/Inside"}) {
        for (const std::string_view file : ClassFiles) {
            folder.WriteFile(std::string(set) + "/" + std::string(file), "x");
        }
    }
    // The entries try both kinds of slash, a climb that starts in a real folder, a drive prefix
    // and an absolute path. "Inside\..\..\outside-set" goes into "Inside", back to "Sample" and
    // then one step above it.
    folder.WriteFile(
        "Sample/config.ini",
        "[SampleFolder]\n..\\outside-set\n../outside-set\nInside\\..\\..\\outside-set\n"
        "C:outside-set\n" +
            PathToUtf8(folder.Path()) + "/outside-set\nInside\n");
    // The catalogue gets "Sample" and not the temporary folder, which makes "outside-set" a
    // neighbour it must not reach.
    SampleCatalogue catalogue(folder.Path() / "Sample");
    ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
    RandomGenerator generator(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 50; ++i) {
        drawn.insert(catalogue.PickSampleSet(ClassFiles[0], generator));
    }
    // An absolute name is read below the samples folder, where nothing is.
    EXPECT_EQ(drawn, (std::set<std::string>{"Inside"}));
}

TEST_F(SampleCatalogueTest, DrawsOnWithoutCrashingPastAnUnreadableSetFolder) {
    WriteConfig("[SampleFolder]\nLocked\nOpen\n");
    MakeFullSet("Locked");
    MakeFullSet("Open");
    std::filesystem::permissions(folder_.Path() / "Locked", std::filesystem::perms::none);
    ASSERT_EQ(catalogue_.LoadSampleConfig(), CatalogueLoad::Loaded);
    for (int i = 0; i < 20; ++i) {
        const std::string drawn = catalogue_.PickSampleSet(ClassFiles[1], generator_);
        // Root reads any folder; anyone else cannot look inside "Locked".
        EXPECT_TRUE(drawn == "Open" || drawn == "Locked") << drawn;
    }
    // Without these rights a user other than root could not delete the files in "Locked". The loop
    // uses EXPECT, so a wrong draw does not keep this line from running.
    std::filesystem::permissions(folder_.Path() / "Locked", std::filesystem::perms::owner_all);
}

// An installed program reads its shipped sets and the user's own as one
// catalogue; the user's set wins over a shipped one of the same name.
TEST(SampleCatalogueFolders, ReadsTheUsersAndTheShippedSetsAsOneCatalogue) {
    testing::TempFolder folder;
    // The mark becomes the content of the files, so reading one back tells which of the two
    // folders it came from. The reference and the file of class 0 are all that the draws below
    // need.
    const auto set = [&](const std::string& where, const std::string& name, const char* mark) {
        folder.WriteFile(where + "/" + name + "/wav.wav", mark);
        folder.WriteFile(where + "/" + name + "/032.mp3", mark);
    };
    folder.WriteFile("user/config.ini", "[SampleFolder]\nMoje\ndemo\n");
    folder.WriteFile("shipped/config.ini", "[SampleFolder]\nDemo\nJazz\n");
    set("user", "Moje", "user");
    set("user", "demo", "user");
    set("shipped", "Demo", "shipped");
    set("shipped", "Jazz", "shipped");
    // The order of the folders decides which one wins, so the user's comes first.
    SampleCatalogue catalogue({folder.Path() / "user", folder.Path() / "shipped"});
    ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
    // The user's entries come first, then the shipped ones not yet listed. "Demo" and "demo" count
    // as one name, so four entries give three.
    EXPECT_EQ(catalogue.SampleSets(), (std::vector<std::string>{"Moje", "demo", "Jazz"}));
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(*catalogue.SetFile("demo", "wav.wav")), "user");
    EXPECT_EQ(read(*catalogue.SetFile("Jazz", "032.mp3")), "shipped");
    RandomGenerator generator(7);
    std::set<std::string> drawn;
    // With three sets drawn evenly, the chance that 200 draws miss one of them is negligible.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(catalogue.PickSampleSet(ClassFiles[0], generator));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Moje", "demo", "Jazz"}));
}

TEST(SampleCatalogueFolders, NeedsACatalogueInOneOfTheFoldersOnly) {
    struct Case {
        const char* what;
        std::optional<std::string> user;
        std::optional<std::string> shipped;
        CatalogueLoad load;
    };
    // A missing file matters only when both are missing. Once one of them exists the result
    // depends on the entries, so two files without any give NoEntries, not FileMissing.
    const Case cases[] = {
        {"neither", std::nullopt, std::nullopt, CatalogueLoad::FileMissing},
        {"no user's folder yet", std::nullopt, "[SampleFolder]\nDemo\n", CatalogueLoad::Loaded},
        {"the user's alone", "[SampleFolder]\nMoje\n", std::nullopt, CatalogueLoad::Loaded},
        {"both empty", "[SampleFolder]\n", "; nic\n", CatalogueLoad::NoEntries},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        if (c.user) {
            folder.WriteFile("user/config.ini", *c.user);
        }
        if (c.shipped) {
            folder.WriteFile("shipped/config.ini", *c.shipped);
        }
        SampleCatalogue catalogue({folder.Path() / "user", folder.Path() / "shipped"});
        EXPECT_EQ(catalogue.LoadSampleConfig(), c.load) << c.what;
    }
}

TEST(ChooseLayout, KeepsEverythingBesideAPortableProgramAndTheUsersSetsApartWhenInstalled) {
    testing::TempFolder folder;
    // This file beside the program is what sets the portable case apart: the programs folder made
    // further down has no "Sample" in it. An empty section is enough, as the list of sets plays no
    // part in the choice.
    folder.WriteFile("portable/Sample/config.ini", "[SampleFolder]\n");
    const ProgramLayout portable = ChooseLayout(folder.Path() / "portable", folder.Path() / "home");
    EXPECT_TRUE(portable.portable);
    EXPECT_EQ(portable.SampleFolders(),
              (std::vector<std::filesystem::path>{folder.Path() / "portable" / "Sample"}));
    EXPECT_EQ(portable.HelpFile(), folder.Path() / "portable" / "help" / "tonarik.html");
    // What the user's program writes goes to the user's folder either way.
    EXPECT_EQ(portable.setMeasurements, folder.Path() / "home" / "dopasowanie.json");

    // Where this build's install rules put the programs and their data.
    const std::filesystem::path programs = folder.Path() / "usr" / TONARIK_INSTALL_BINDIR;
    const std::filesystem::path data = folder.Path() / "usr" / TONARIK_INSTALL_DATADIR / "tonarik";
    // Only the programs folder is created. The data folder and "home" do not exist, so the paths
    // expected below are worked out without needing them on disk.
    std::filesystem::create_directories(programs);
    const ProgramLayout installed = ChooseLayout(programs, folder.Path() / "home");
    EXPECT_FALSE(installed.portable);
    EXPECT_EQ(installed.userSamples, folder.Path() / "home" / "Sample");
    // The user's folder stands before the shipped one, the order in which a catalogue lets the
    // user's set win.
    EXPECT_EQ(installed.SampleFolders(), (std::vector<std::filesystem::path>{
                                             folder.Path() / "home" / "Sample", data / "Sample"}));
    EXPECT_EQ(installed.HelpFile(), data / "help" / "tonarik.html");
    EXPECT_EQ(installed.setMeasurements, folder.Path() / "home" / "dopasowanie.json");
}

}  // namespace
}  // namespace tonarik
