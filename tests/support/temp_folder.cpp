/*
 * Gives a test its own randomly named folder, and helpers that write files and make folders under
 * it. The constructor creates the folder and the destructor removes it. The overloads taking
 * narrow text turn it into a path through Utf8 and pass it to the path overloads, which do the
 * work.
 */
#include "tests/support/temp_folder.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace tonarik::testing {

TempFolder::TempFolder() {
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Polish letters in every test's paths, as in a folder under
        // C:\Users\Paweł: a path squeezed through a narrow code page breaks.
        path_ = std::filesystem::temp_directory_path() /
                Utf8("tonarik-test-Paweł-" + std::to_string(entropy()));
        // False means the name is already taken, so another number is tried; other failures throw
        // at once.
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made");
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so errors in cleaning up are dropped.
    std::error_code ignored;
    // A test may have taken away the owner's rights to the folder; without them its contents could
    // not be listed or removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::WriteFile(const std::filesystem::path& relative, std::string_view bytes) const {
    const auto target = path_ / relative;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempFolder::MakeFolder(const std::filesystem::path& relative) const {
    std::filesystem::create_directories(path_ / relative);
}

std::filesystem::path TempFolder::Utf8(std::string_view relative) {
    // A path built from char8_t text is read as UTF-8 on every platform.
    return std::filesystem::path(std::u8string(relative.begin(), relative.end()));
}

void TempFolder::WriteFile(const std::string& relative, std::string_view bytes) const {
    WriteFile(Utf8(relative), bytes);
}

void TempFolder::WriteFile(const char* relative, std::string_view bytes) const {
    WriteFile(Utf8(relative), bytes);
}

void TempFolder::MakeFolder(const std::string& relative) const {
    MakeFolder(Utf8(relative));
}

void TempFolder::MakeFolder(const char* relative) const {
    MakeFolder(Utf8(relative));
}

}  // namespace tonarik::testing
