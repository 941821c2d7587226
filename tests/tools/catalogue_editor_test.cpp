/*
 * Runs the catalogue editor on real config.ini files in temporary folders and compares the results
 * byte for byte, so a changed line end, encoding or neighbouring line shows up as a failure. The
 * expected texts are written out by the tests and do not come from the editor's own helpers. Two
 * of the tests also load the edited file through SampleCatalogue, which ties what the editor
 * writes to what the reader accepts. Each table case gets a folder of its own, so no case sees a
 * file left by another.
 */
#include "tools/sample_maker/catalogue_editor.h"

#include <gtest/gtest.h>

#include <fstream>

#include "samples/sample_catalogue.h"
#include "tests/support/temp_folder.h"

namespace tonarik::tools {
namespace {

// Binary mode keeps CR and LF as they are on disk; text mode on Windows would hide the line ends
// these tests check. A file that cannot be opened reads as an empty string.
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
    // In the code page 1250 case the letter b is written as \x62, because a plain b right after
    // \xF3 would be read as another hex digit of the same escape.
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
        // Adding the same name again must succeed and leave the bytes alone, which also proves
        // that the editor finds the entry it has just written, in each of these encodings.
        EXPECT_EQ(AddSetToCatalogue(config, c.name).Error(), "") << c.what;
        EXPECT_EQ(ReadBytes(config), c.after) << c.what << " (second time)";
    }
}

TEST(AddSetToCatalogue, CreatesAMissingFileThatTheProgramReadsBack) {
    testing::TempFolder folder;
    const auto config = folder.Path() / "config.ini";
    ASSERT_EQ(AddSetToCatalogue(config, "Demo").Error(), "");
    // The first call creates the file and this one edits it, so both ways of getting the text are
    // covered before the reader sees it.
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
    EXPECT_FALSE(AddSetToCatalogue(folder.Path() / "config.ini", "日本").Ok());
    // The refusal has to come before anything is written, so the old bytes must still be there.
    EXPECT_EQ(ReadBytes(folder.Path() / "config.ini"), "; Pr\xF3\x62ki\n[SampleFolder]\nPop\n");
}

TEST(AddSetToCatalogue, WritesTheNewLineInTheFilesOwnEncoding) {
    // Builds the file bytes by hand: a byte order mark, then two bytes for each code unit. Ż is
    // U+017B, so it becomes 7B 01 in little-endian and 01 7B in big-endian.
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
    // The bytes CA AF in the last case are ĘŻ in code page 1250 but also form a valid two-byte
    // UTF-8 sequence. Taking the file for UTF-8 would add Żółw in the wrong encoding.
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
        SampleCatalogue catalogue(folder.Path());
        ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded) << c.what;
        EXPECT_EQ(catalogue.SampleSets().back(), "Żółw") << c.what;
    }
}

}  // namespace
}  // namespace tonarik::tools
