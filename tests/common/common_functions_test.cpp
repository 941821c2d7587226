#include <gtest/gtest.h>

#include "common/U_WspolneFunkcje.h"
#include "common/file_version.h"

namespace tonarik::common {
namespace {

TEST(FormatFileVersion, WritesTheFourPartsOfTheTwoWords) {
    struct Case {
        std::optional<FileVersionWords> words;
        const char* text;
    };
    const Case cases[] = {
        {FileVersionWords{0x00010000, 0x0000000B}, "1.0.0.11"},
        {FileVersionWords{0x0002000A, 0x012CFFFF}, "2.10.300.65535"},
        {FileVersionWords{0xFFFFFFFF, 0x00000000}, "65535.65535.0.0"},
        {std::nullopt, "0.0.0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFileVersion(c.words), QString::fromLatin1(c.text));
    }
}

// On Windows read from the executable's version resource: the same version
// as the rest of the program.
TEST(GetFileVersionString, GivesTheVersionTheBuildGaveTheProgram) {
    EXPECT_EQ(GetFileVersionString(), QStringLiteral(TONARIK_PROJECT_VERSION));
}

}  // namespace
}  // namespace tonarik::common
