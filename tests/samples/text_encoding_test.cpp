#include "samples/text_encoding.h"

#include <gtest/gtest.h>

namespace tonarik {
namespace {

TEST(DecodeWindowsText, TellsUtf8FromCodePage1250) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"ASCII", "Pop", "Pop"},
        {"UTF-8 without a mark", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "Zażółć"},
        {"UTF-8 with a mark", "\xEF\xBB\xBFG\xC4\x99\xC5\x9Bl", "Gęśl"},
        {"code page 1250", "Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1", "Zażółć gęślą jaźń"},
        {"code page 1250 capitals", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF", "ĄĆĘŁŃÓŚŹŻ"},
        {"a lone continuation byte", "\x80", "€"},
        {"an overlong form is not UTF-8", "\xC0\xAF", "ŔŻ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeWindowsText(c.bytes), c.utf8) << c.what;
    }
}

}  // namespace
}  // namespace tonarik
