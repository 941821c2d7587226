/*
 * Writes real files in a temporary folder and reads them back, to hold WriteWholeFile to one rule:
 * the target ends up either whole and new, or as it was. The folder's entries are counted
 * afterwards, so a helper file left behind shows up.
 */
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_folder.h"

namespace tonarik::platform {
namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Nothing of a writer's own may stay beside the file it writes.
std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

TEST(WriteWholeFile, ReplacesTheFileWholeAndLeavesNothingElseBeside) {
    const testing::TempFolder folder;
    folder.WriteFile("config.ini", "old catalogue, longer than the new one");
    const std::filesystem::path path = folder.Path() / "config.ini";

    // The length is given because the text holds a zero byte: 3 + 1 + 5 = 9. Without it the string
    // would end after "new".
    EXPECT_EQ(WriteWholeFile(path, std::string("new\0bytes", 9)), WholeFileWrite::Written);

    EXPECT_EQ(Contents(path), std::string("new\0bytes", 9));
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(WriteWholeFile, SaysWhatFailedAndLeavesTheOldFileAndNoTemporaryOne) {
    const testing::TempFolder folder;
    folder.WriteFile("kept.json", "as it was");
    // A file cannot take the place of a folder that holds something.
    folder.WriteFile("wyniki/a.json", "");

    EXPECT_EQ(WriteWholeFile(folder.Path() / "missing" / "a.json", "x"),
              WholeFileWrite::NotWritten);
    // Unlike the missing parent folder above, here there is room to write, and only taking over
    // the name fails.
    EXPECT_EQ(WriteWholeFile(folder.Path() / "wyniki", "x"), WholeFileWrite::NotReplaced);

    EXPECT_EQ(Contents(folder.Path() / "kept.json"), "as it was");
    EXPECT_EQ(EntriesIn(folder.Path()), 2u);
    EXPECT_EQ(EntriesIn(folder.Path() / "wyniki"), 1u);
}

}  // namespace
}  // namespace tonarik::platform
