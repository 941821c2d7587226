/*
 * Checks how text of unknown encoding becomes UTF-8 and how names are then made comparable. Bytes
 * are decoded line by line, a new line is encoded to suit the file it joins, and composing and
 * case folding are compared byte for byte with literals. The tests share no state. Composing
 * leaves bytes that are not UTF-8 as they are, while folding still lowers the ASCII letters among
 * them.
 */
#include "samples/text_encoding.h"

#include <gtest/gtest.h>

#include "samples/case_fold.h"
#include "samples/composed_form.h"

namespace tonarik {
namespace {

// Well-formed UTF-8 is not proof enough. In KSIĘŻYC the code page bytes CA AF also read as U+02AF,
// and in PÓŁNOC the bytes D3 A3 read as Cyrillic U+04E3; a letter so out of place in its word
// sends the line to code page 1250. Музыка stays UTF-8 because its word keeps to one script.
TEST(DecodeWindowsText, TellsUtf8FromCodePage1250) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string utf8;
    };
    // The UTF-16 cases give their length, 14 and 8, because a std::string made from the literal
    // alone would end at its first zero byte. In the second, D834 DD1E is a surrogate pair for
    // U+1D11E.
    const Case cases[] = {
        {"ASCII", "Pop", "Pop"},
        {"UTF-8 without a mark", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "Zażółć"},
        {"UTF-8 with a mark", "\xEF\xBB\xBFG\xC4\x99\xC5\x9Bl", "Gęśl"},
        {"code page 1250", "Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1", "Zażółć gęślą jaźń"},
        {"code page 1250 capitals", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF", "ĄĆĘŁŃÓŚŹŻ"},
        {"a lone continuation byte", "\x80", "€"},
        {"an overlong form is not UTF-8", "\xC0\xAF", "ŔŻ"},
        // Code page 1250 capitals that happen to form UTF-8.
        {"KSIĘŻYC in code page 1250", "KSI\xCA\xAFYC", "KSIĘŻYC"},
        {"PÓŁNOC in code page 1250", "P\xD3\xA3NOC", "PÓŁNOC"},
        {"CIĘŻKI ROCK in code page 1250", "CI\xCA\xAFKI ROCK", "CIĘŻKI ROCK"},
        {"a word wholly in Cyrillic", "\xD0\x9C\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0", "Музыка"},
        {"Greek and Latin in words of their own",
         "Pop \xCE\x9A\xCF\x8E\xCF\x83\xCF\x84\xCE\xB1\xCF\x82", "Pop Κώστας"},
        {"UTF-8 Polish capitals", "KSI\xC4\x98\xC5\xBBYC", "KSIĘŻYC"},
        // What real names hold besides letters does not make a line foreign.
        {"decomposed letters, as macOS names files", "Zaz\u0307o\u0301\u0142c\u0301",
         "Zaz\u0307o\u0301\u0142c\u0301"},
        {"an emoji inside a word", "Chill\xF0\x9F\x8E\xA7Mix", "Chill🎧Mix"},
        {"an emoji sequence with a joiner and a selector",
         "Rock\xE2\x9D\xA4\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x94\xA5Live",
         "Rock❤️\u200d🔥Live"},
        {"lines decided one by one",
         "\xEF\xBB\xBF[SampleFolder]\r\nZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n"
         "P\xD3\xA3NOC\r\nG\xEA\x9Cl\r\n",
         "[SampleFolder]\r\nZażółć\r\nPÓŁNOC\r\nGęśl\r\n"},
        {"UTF-16 little-endian", std::string("\xFF\xFEP\0\xD3\0\x41\x01N\0\r\0\n\0", 14),
         "PÓŁN\r\n"},
        {"UTF-16 big-endian with a pair", std::string("\xFE\xFF\0M\xD8\x34\xDD\x1E", 8),
         "M\xF0\x9D\x84\x9E"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeWindowsText(c.bytes), c.utf8) << c.what;
    }
}

// A mark at the start settles the encoding, even over a line that decodes as code page 1250.
// Without one, the KSIĘŻYC line makes the file Cp1250, though its bytes could pass for UTF-8.
TEST(NewLineEncoding, WritesANewLineAsTheFileIsWritten) {
    struct Case {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"ASCII", "[SampleFolder]\nPop\n", TextEncoding::Utf8},
        {"UTF-8", "[SampleFolder]\nZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\n", TextEncoding::Utf8},
        {"UTF-8 with a mark and a code page line", "\xEF\xBB\xBFP\xD3\xA3NOC\n",
         TextEncoding::Utf8},
        {"code page 1250 capitals", "[SampleFolder]\r\nKSI\xCA\xAFYC\r\n", TextEncoding::Cp1250},
        {"UTF-16 LE", std::string("\xFF\xFE[\0", 4), TextEncoding::Utf16Le},
        {"UTF-16 BE", std::string("\xFE\xFF\0[", 4), TextEncoding::Utf16Be},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NewLineEncoding(c.bytes), c.encoding) << c.what;
    }
    // Code page 1250 has no Cyrillic, so the text is refused with nullopt instead of being written
    // with substitutes.
    EXPECT_EQ(EncodeText("Музыка", TextEncoding::Cp1250), std::nullopt);
    // Eight bytes for four letters: Ł is U+0141, written low byte first as 41 01, and no mark is
    // put in front.
    EXPECT_EQ(EncodeText("Łąka", TextEncoding::Utf16Le), std::string("\x41\x01\x05\x01k\0a\0", 8));
}

TEST(ComposedForm, ComposesLatinLettersWrittenAsBaseAndMarks) {
    const struct {
        const char* decomposed;
        const char* composed;
    } cases[] = {
        {"Zaz\u0307o\u0301\u0142c\u0301 ge\u0328s\u0301la\u0328", "Zażółć gęślą"},
        {"Ce\u0301line Dion", "Céline Dion"},
        {"u\u0308\u0304", "ǖ"},  // a composed letter takes a second mark
        {"Zażółć", "Zażółć"},
        {"\u0301alone", "\u0301alone"},  // nothing to compose with
        {"Музыка", "Музыка"},
        {"\u0438\u0306", "й"},  // every script, not only Latin
        {"ﬁ", "ﬁ"},             // no compatibility mapping
        // Not UTF-8 (a broken sequence, code page 1250 bytes): left alone.
        {"e\xCC\x81\xC3", "e\xCC\x81\xC3"},
        {"Za\xBF\xF3\xB3\xE6"
         "e\xCC\x81",
         "Za\xBF\xF3\xB3\xE6"
         "e\xCC\x81"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComposedForm(c.decomposed), c.composed) << c.composed;
    }
}

// Names compare ignoring case character for character, as file systems
// compare them: a letter never turns into two.
TEST(FoldCase, LowersEveryLetterOneForOneAndLeavesWhatIsNotUtf8) {
    // One for one counts characters, not bytes: ẞ takes three bytes in UTF-8 and ß two, so a
    // folded string can be shorter than its source.
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "zażółć gęślą jaźń"},
        {"Céline DION", "céline dion"},
        {"МУЗЫКА", "музыка"},
        {"STRAẞE Straße", "straße straße"},
        {"Ÿ", "ÿ"},
        {"Pop 2 & co.", "pop 2 & co."},
        {"ZA\xAF\xD3\xA3\xC6", "za\xAF\xD3\xA3\xC6"},  // code page 1250 bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoldCase(c.text), c.folded) << c.text;
    }
    EXPECT_TRUE(EqualsIgnoringCase("Łąka", "ŁĄKA"));
    EXPECT_FALSE(EqualsIgnoringCase("Strasse", "Straße"));
}

}  // namespace
}  // namespace tonarik
