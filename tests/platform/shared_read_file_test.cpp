// A file being read stays the user's: it can be renamed and deleted while
// the program reads it, and what was opened reads to its end.

#include "platform/shared_read_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace tonarik::platform {
namespace {

TEST(SharedReadFile, LetsTheUserRenameAndDeleteAFileWhileItIsRead) {
    tonarik::testing::TempFolder folder;
    const std::string bytes = "RIFF and then some sound, far longer than one read";
    folder.WriteFile(tonarik::testing::TempFolder::Utf8("nagranie ąę.wav"), bytes);
    const auto path = folder.Path() / tonarik::testing::TempFolder::Utf8("nagranie ąę.wav");
    const auto moved = folder.Path() / tonarik::testing::TempFolder::Utf8("przeniesione.wav");

    std::unique_ptr<SharedReadFile> file = SharedReadFile::Open(path);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Length(), static_cast<std::int64_t>(bytes.size()));
    std::string start(4, '\0');
    ASSERT_EQ(file->Read(start.data(), 4), 4);
    EXPECT_EQ(start, "RIFF");

    std::error_code error;
    std::filesystem::rename(path, moved, error);
    EXPECT_FALSE(error) << "renamed while open: " << error.message();
    std::filesystem::remove(error ? path : moved, error);
    EXPECT_FALSE(error) << "deleted while open: " << error.message();

    // What was opened still reads, and seeks, to the end.
    EXPECT_EQ(file->Seek(-4, SharedReadFile::From::End),
              static_cast<std::int64_t>(bytes.size()) - 4);
    std::string end(16, '\0');
    EXPECT_EQ(file->Read(end.data(), 16), 4);
    EXPECT_EQ(end.substr(0, 4), "read");
    EXPECT_EQ(file->Tell(), static_cast<std::int64_t>(bytes.size()));
    EXPECT_EQ(SharedReadFile::Open(path), nullptr) << "gone for anyone who opens it now";
}

}  // namespace
}  // namespace tonarik::platform
