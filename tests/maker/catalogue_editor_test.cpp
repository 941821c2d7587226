/*
 * Checks that adding a set name to config.ini changes as little of the file as possible and that
 * the program can read the name back. Most tests write a file byte for byte, call
 * AddSetToCatalogue, then compare the raw bytes or load the folder through SampleCatalogue. Line
 * ends, byte order mark and encoding must survive, and a refused name must leave the file
 * untouched. CheckSetName is tested at the end for reserved names and the length limit.
 */
#include "maker/catalogue_editor.h"
#include "tests/support/catalogue_steps.h"

#include <gtest/gtest.h>

#include <fstream>

#include "maker/set_name.h"
#include "samples/sample_catalogue.h"
#include "tests/support/temp_folder.h"

namespace tonarik::maker {
namespace {

using tonarik::testing::AddSetToCatalogue;

// Binary mode keeps Windows from turning CRLF into LF, which would hide a changed line end. A file
// that cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(AddSetToCatalogue, EditsOnlyTheCatalogueSectionAndKeepsEverythingElse) {
    struct Case {
        const char* what;
        std::string before;
        std::string name;
        std::string after;
    };
    // The new name goes straight after the last entry, ahead of any comment or blank line that
    // follows it. The section is found whatever its letter case, and "Pop=" counts as the name
    // Pop. In the byte strings b is written \x62 because a hex escape would otherwise swallow the
    // letter as one more digit.
    const Case cases[] = {
        {"appends after the last entry", "; notes\n[SampleFolder]\nPop\n; Jazz\n\n[Other]\nx=1\n",
         "Rock", "; notes\n[SampleFolder]\nPop\nRock\n; Jazz\n\n[Other]\nx=1\n"},
        {"keeps CRLF line ends", "[SampleFolder]\r\nPop\r\n", "Rock",
         "[SampleFolder]\r\nPop\r\nRock\r\n"},
        {"an empty section gets its first entry", "[samplefolder]\n; nic\n[B]\ny\n", "Pop",
         "[samplefolder]\nPop\n; nic\n[B]\ny\n"},
        {"a missing section is added at the end", "; only a comment", "Pop",
         "; only a comment\n\n[SampleFolder]\nPop\n"},
        {"a last line without a line end", "[SampleFolder]\nPop", "Rock",
         "[SampleFolder]\nPop\nRock\n"},
        {"a listed name is not added twice", "[SampleFolder]\nPop=\nRock\n", "Pop",
         "[SampleFolder]\nPop=\nRock\n"},
        {"a section right after a byte order mark", "\xEF\xBB\xBF[SampleFolder]\nPop\n", "Rock",
         "\xEF\xBB\xBF[SampleFolder]\nPop\nRock\n"},
        {"a code page 1250 file gets the name in code page 1250",
         "; Pr\xF3\x62ki\n[SampleFolder]\nPop\n", "Żółw",
         "; Pr\xF3\x62ki\n[SampleFolder]\nPop\n\xAF\xF3\xB3w\n"},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        folder.WriteFile("config.ini", c.before);
        const auto config = folder.Path() / "config.ini";
        EXPECT_EQ(AddSetToCatalogue(config, c.name).Error(), "") << c.what;
        EXPECT_EQ(ReadBytes(config), c.after) << c.what;
        // Adding the same name again must succeed and leave the bytes alone, so a caller can
        // repeat the step without making a double entry.
        EXPECT_EQ(AddSetToCatalogue(config, c.name).Error(), "") << c.what;
        EXPECT_EQ(ReadBytes(config), c.after) << c.what << " (second time)";
    }
}

TEST(AddSetToCatalogue, CreatesAMissingFileThatTheProgramReadsBack) {
    testing::TempFolder folder;
    const auto config = folder.Path() / "config.ini";
    ASSERT_EQ(AddSetToCatalogue(config, "Demo").Error(), "");
    // The first call has to create the file with its section; this one has to append to what the
    // first wrote, with a name holding a space and a Polish letter.
    ASSERT_EQ(AddSetToCatalogue(config, "Muzyka poważna").Error(), "");
    const std::string text = ReadBytes(config);
    EXPECT_NE(text.find("tonarik-zestaw"), std::string::npos) << "explains how to add samples";

    SampleCatalogue catalogue(folder.Path());
    ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
    EXPECT_EQ(catalogue.SampleSets(), (std::vector<std::string>{"Demo", "Muzyka poważna"}));
}

TEST(AddSetToCatalogue, RefusesANameTheFilesCodePageCannotHold) {
    testing::TempFolder folder;
    folder.WriteFile("config.ini", "; Pr\xF3\x62ki\n[SampleFolder]\nPop\n");
    // The byte F3 followed by a plain b is not valid UTF-8, so the file counts as code page 1250,
    // which has no Japanese characters. The name is refused and the file stays as it was.
    EXPECT_FALSE(AddSetToCatalogue(folder.Path() / "config.ini", "日本").Ok());
    EXPECT_EQ(ReadBytes(folder.Path() / "config.ini"), "; Pr\xF3\x62ki\n[SampleFolder]\nPop\n");
}

TEST(AddSetToCatalogue, WritesTheNewLineInTheFilesOwnEncoding) {
    // Builds the raw file: the byte order mark, then two bytes for each code unit, high byte first
    // in big-endian order and low byte first otherwise.
    const auto utf16 = [](std::u16string_view text, bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t c : text) {
            const char high = static_cast<char>(c >> 8);
            const char low = static_cast<char>(c & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        return bytes;
    };
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    // The bytes CA AF form a valid UTF-8 pair but mean ĘŻ in code page 1250, so validity alone
    // would pick the wrong encoding. The added name must come out as the single-byte AF F3 B3 w.
    const Case cases[] = {
        {"UTF-16 little-endian", utf16(u"; Próbki\r\n[SampleFolder]\r\nPop\r\n", false),
         utf16(u"; Próbki\r\n[SampleFolder]\r\nPop\r\nŻółw\r\n", false)},
        {"UTF-16 big-endian", utf16(u"[SampleFolder]\r\nPop\r\n", true),
         utf16(u"[SampleFolder]\r\nPop\r\nŻółw\r\n", true)},
        {"code page 1250 that looks like UTF-8", "[SampleFolder]\r\nKSI\xCA\xAFYC\r\n",
         "[SampleFolder]\r\nKSI\xCA\xAFYC\r\n\xAF\xF3\xB3w\r\n"},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        folder.WriteFile("config.ini", c.before);
        ASSERT_EQ(AddSetToCatalogue(folder.Path() / "config.ini", "Żółw").Error(), "") << c.what;
        EXPECT_EQ(ReadBytes(folder.Path() / "config.ini"), c.after) << c.what;
        // Loading through the catalogue's own reader shows that writer and reader settle on the
        // same encoding, which the byte comparison alone cannot tell.
        SampleCatalogue catalogue(folder.Path());
        ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded) << c.what;
        EXPECT_EQ(catalogue.SampleSets().back(), "Żółw") << c.what;
    }
}

// The maker never announces a set the catalogue's reader would not find,
// and never rewrites a UTF-16 file it cannot bring back whole.
TEST(AddSetToCatalogue, RefusesWhatWouldNotReadBackAndLeavesTheFileAsItWas) {
    // The lengths are passed explicitly because the zero bytes would end a plain C string. The
    // bytes 00 D8 are D800, the first half of a surrogate pair, and a line end follows in place of
    // the second half.
    const std::string lone =
        std::string("\xFF\xFE[\0S\0a\0m\0p\0l\0e\0F\0o\0l\0d\0e\0r\0]\0\r\0\n\0", 32) +
        std::string("P\0\x00\xD8\r\0\n\0", 8);
    struct Case {
        const char* what;
        std::string before;
        std::string name;
        const char* messagePart;
    };
    // The first two names mix alphabets within one word, which is what gets them refused; a
    // separate Cyrillic word is accepted in the next test. The UTF-16 cases have an ordinary name,
    // so the damage in the file is the reason there.
    const Case cases[] = {
        {"Cyrillic inside a Latin word", "[SampleFolder]\nPop\n", "abc\u0416", "nie odczytałby"},
        {"Greek inside a Latin word", "[SampleFolder]\nPop\n", "\u03A9mega", "nie odczytałby"},
        {"UTF-16 with an odd last byte",
         std::string("\xFF\xFE[\0S\0a\0m\0p\0l\0e\0F\0o\0l\0d\0e\0r\0]\0\r\0\n\0P\0", 34) + "x",
         "Rock", "uszkodzony zapis UTF-16"},
        {"UTF-16 with half a pair", lone, "Rock", "uszkodzony zapis UTF-16"},
    };
    for (const Case& c : cases) {
        testing::TempFolder folder;
        folder.WriteFile("config.ini", c.before);
        const Result<> added = AddSetToCatalogue(folder.Path() / "config.ini", c.name);
        ASSERT_FALSE(added.Ok()) << c.what;
        // Matching part of the message ties the refusal to its expected cause; a failure for some
        // other reason, such as a file that cannot be opened, would not pass.
        EXPECT_NE(added.Error().find(c.messagePart), std::string::npos)
            << c.what << ": " << added.Error();
        EXPECT_EQ(ReadBytes(folder.Path() / "config.ini"), c.before) << c.what;
    }
}

TEST(AddSetToCatalogue, ListsNamesWithEmojiAndForeignWordsAsTheyAre) {
    // An emoji between Latin letters and a whole word in Cyrillic are both fine, so the refusal of
    // mixed alphabets must not grow into a ban on characters outside Latin.
    for (const std::string name :
         {"Chill\U0001F3A7Mix", "Pop \u041C\u0443\u0437\u044B\u043A\u0430", "Zażółć gęślą"}) {
        testing::TempFolder folder;
        folder.WriteFile("config.ini", "[SampleFolder]\nPop\n");
        ASSERT_EQ(AddSetToCatalogue(folder.Path() / "config.ini", name).Error(), "") << name;
        SampleCatalogue catalogue(folder.Path());
        ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded) << name;
        EXPECT_EQ(catalogue.SampleSets().back(), name);
    }
}

// Paths with Polish letters: on Windows a narrow path is the ANSI code page.
TEST(AddSetToCatalogue, WritesTheCatalogueInAFolderNamedWithPolishLetters) {
    testing::TempFolder folder;
    folder.MakeFolder("Próbki Paweł");
    const auto config = folder.Path() / testing::TempFolder::Utf8("Próbki Paweł/config.ini");
    ASSERT_EQ(AddSetToCatalogue(config, "Żółw").Error(), "");
    SampleCatalogue catalogue(folder.Path() / testing::TempFolder::Utf8("Próbki Paweł"));
    ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
    EXPECT_EQ(catalogue.SampleSets(), (std::vector<std::string>{"Żółw"}));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(config.parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "nothing beside config.ini: no temporary file, no lock";
}

TEST(CheckSetName, RefusesNamesWindowsKeepsAndNamesTooLongForItsPaths) {
    // Reserved device names match in any letter case, and also with an extension or a trailing
    // space. COM0, LPT10 and words that merely begin with such a name are allowed. The limit of 64
    // counts characters, not bytes: Ż with 63 letters takes 65 bytes in UTF-8 and passes, while 64
    // letters with ż make 65 characters and fail.
    const struct {
        std::string name;
        bool ok;
    } cases[] = {
        {"CON", false},
        {"con", false},
        {"Nul.txt", false},
        {"COM1", false},
        {"lpt9.mp3", false},
        {"AUX ", false},
        {"COM0", true},
        {"CONCERT", true},
        {"Console", true},
        {"LPT10", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {std::string(64, 'a') + "ż", false},
        {"Ż" + std::string(63, 'a'), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckSetName(c.name).Ok(), c.ok) << c.name;
    }
}

}  // namespace
}  // namespace tonarik::maker
