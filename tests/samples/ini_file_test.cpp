/*
 * Feeds small catalogue texts to the INI reader and checks what comes out at two levels. IniFile
 * parses a text, or loads a file, and answers questions about sections and keys without regard to
 * letter case. ScanIniLines works one level lower and reports where each line lies in the raw
 * bytes. Most inputs are built in memory; only the loading test needs a folder on disk.
 */
#include "samples/ini_file.h"
#include "samples/ini_lines.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace tonarik {
namespace {

std::vector<std::string> Lines(const std::vector<IniEntry>& entries) {
    std::vector<std::string> lines;
    for (const IniEntry& entry : entries) {
        // A bare name has an empty value, so "Pop" and "Pop=" both come out as "Pop=" and the
        // expected lists need only one form.
        lines.push_back(entry.key + "=" + entry.value);
    }
    return lines;
}

TEST(IniFile, ReadsSectionEntriesTheWayTheWindowsReaderDoes) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"bare name, empty value, value",
         "[S]\nPop\nJazz=\nRock=live\n",
         {"Pop=", "Jazz=", "Rock=live"}},
        {"CRLF line ends and blanks", "[S]\r\n  Pop  \r\n Jazz = x y \r\n", {"Pop=", "Jazz=x y"}},
        {"comments and blank lines", "; intro\n[S]\n;Pop\n\n  ; Jazz\nRock\n", {"Rock="}},
        {"section name without regard to case", "[s]\nPop\n", {"Pop="}},
        {"other sections are not mixed in", "[A]\nx\n[S]\nPop\n[B]\ny\n", {"Pop="}},
        {"duplicates kept in file order", "[S]\nB\nA\nB\n", {"B=", "A=", "B="}},
        {"a repeated section continues", "[S]\nA\n[T]\nx\n[S]\nB\n", {"A=", "B="}},
        {"lines before any section are ignored", "Pop\n[S]\nJazz\n", {"Jazz="}},
        {"split at the first equals sign", "[S]\na=b=c\n", {"a=b=c"}},
        {"quotes around a value are dropped",
         "[S]\na=\"x y\"\nb='z'\nc=\"q\n",
         {"a=x y", "b=z", "c=\"q"}},
        {"a line with an empty key is skipped", "[S]\n=x\nPop\n", {"Pop="}},
        {"no final line end", "[S]\nPop", {"Pop="}},
        {"header with blanks inside the brackets", "[ S ]\nPop\n", {"Pop="}},
    };
    // Every case asks for "S", so the "[s]" and "[ S ]" texts show that neither the header's case
    // nor its inner blanks matter. Quotes go only as a pair: c="q keeps its single one.
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(IniFile::Parse(c.text).SectionEntries("S")), c.entries) << c.what;
    }
}

TEST(IniFile, CountsASectionOnlyWhenItHoldsAnEntry) {
    const IniFile file = IniFile::Parse("[Empty]\n; nothing\n[Full]\nx\n");
    EXPECT_FALSE(file.SectionExists("Empty"));
    EXPECT_TRUE(file.SectionExists("FULL"));
    EXPECT_FALSE(file.SectionExists("Missing"));
}

// These letters take more than one byte in UTF-8, so folding the case of ASCII letters alone would
// not match them.
TEST(IniFile, ComparesPolishSectionAndKeyNamesWithoutRegardToCase) {
    const IniFile file = IniFile::Parse("[Próbki]\nŻÓŁW=tak\n");
    EXPECT_TRUE(file.SectionExists("PRÓBKI"));
    EXPECT_EQ(file.ReadValue("próbki", "żółw"), "tak");
}

TEST(IniFile, ReadsTheFirstValueOfAKey) {
    const IniFile file = IniFile::Parse("[dane]\nversion=1\nVERSION=2\n");
    EXPECT_EQ(file.ReadValue("DANE", "Version"), "1");
    EXPECT_EQ(file.ReadValue("dane", "url"), std::nullopt);
    EXPECT_EQ(file.ReadValue("other", "version"), std::nullopt);
}

TEST(IniFile, CutsValuesTo2047Characters) {
    const std::string polish = "ż";
    std::string longValue;
    for (int i = 0; i < 3000; ++i) {
        longValue += polish;
    }
    const IniFile file = IniFile::Parse("[S]\nkey=" + longValue + "\n");
    const std::string value = file.ReadValue("S", "key").value();
    // The limit counts characters, not bytes: with a two-byte "ż", the 3000 letters are cut to
    // 2047, which is 4094 bytes.
    EXPECT_EQ(value.size(), 2047 * polish.size());
}

TEST(IniFile, ReadsEveryEntryOfACatalogueFarLargerThan16Kilobytes) {
    std::string text = "[SampleFolder]\n";
    for (int i = 0; i < 5000; ++i) {
        text += "Sample set number " + std::to_string(i) + "\n";
    }
    ASSERT_GT(text.size(), 16384u * 4);
    const auto entries = IniFile::Parse(text).SectionEntries("SampleFolder");
    ASSERT_EQ(entries.size(), 5000u);
    EXPECT_EQ(entries.back().key, "Sample set number 4999");
}

TEST(IniFile, SurvivesBinaryAndHugeInput) {
    std::string binary;
    for (int i = 0; i < 65536; ++i) {
        // 7919 is odd, so each run of 256 steps yields every byte value once, among them zero,
        // line ends and brackets. The largest product, 65535 * 7919, still fits a 32-bit int.
        binary += static_cast<char>((i * 7919) & 0xFF);
    }
    (void)IniFile::Parse(binary);

    const std::string hugeLine = "[S]\n" + std::string(10 * 1024 * 1024, 'x') + "\nPop\n";
    const auto entries = IniFile::Parse(hugeLine).SectionEntries("S");
    ASSERT_EQ(entries.size(), 2u);
    // The 2047 character limit on values read does not apply to keys listed here, and the line
    // after the huge one must still be found.
    EXPECT_EQ(entries[0].key.size(), 10u * 1024 * 1024);
    EXPECT_EQ(entries[1].key, "Pop");
}

TEST(IniFile, LoadsAFileAndReportsOneThatCannotBeRead) {
    testing::TempFolder folder;
    // The file opens with a UTF-8 byte order mark. Unless it is skipped, the first line does not
    // begin with "[" and the section is lost.
    folder.WriteFile("a.ini", "\xEF\xBB\xBF[S]\r\nG\xC4\x99\xC5\x9Bl\r\n");
    const auto file = IniFile::Load(folder.Path() / "a.ini");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->SectionEntries("S").at(0).key, "Gęśl");
    EXPECT_FALSE(IniFile::Load(folder.Path() / "missing.ini").has_value());
}

// The editor changes the catalogue in place by these positions: a line's
// text ends before "\r\n", the next line starts after it, and the byte order
// mark belongs to no line's text.
TEST(ScanIniLines, FindsEachLinesKindTextAndPlaceInTheBytes) {
    const std::string bytes = "\xEF\xBB\xBF[ Sample ]\r\n;note\r\n  a = 1 \r\n\v\n[open";
    struct Expected {
        IniLine::Kind kind;
        const char* text;
        std::size_t start, end, next;
    };
    // Start and end span the raw line, blanks included, while the text is trimmed: "  a = 1 "
    // fills bytes 22 to 30 but reads "a = 1". The first line starts at 0, before the three mark
    // bytes. The last has no line end, so its end and next are both 39, and its missing bracket
    // does not stop it from being a section.
    const Expected expected[] = {
        {IniLine::Kind::Section, "Sample", 0, 13, 15},
        {IniLine::Kind::Comment, ";note", 15, 20, 22},
        {IniLine::Kind::Entry, "a = 1", 22, 30, 32},
        {IniLine::Kind::Blank, "", 32, 33, 34},
        {IniLine::Kind::Section, "open", 34, 39, 39},
    };
    const std::vector<IniLine> lines = ScanIniLines(bytes);
    // Stops the test on a wrong count, since the loop below uses the same index for both lists.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].kind, expected[i].kind) << i;
        EXPECT_EQ(lines[i].text, expected[i].text) << i;
        EXPECT_EQ(lines[i].start, expected[i].start) << i;
        EXPECT_EQ(lines[i].end, expected[i].end) << i;
        EXPECT_EQ(lines[i].next, expected[i].next) << i;
    }
}

}  // namespace
}  // namespace tonarik
