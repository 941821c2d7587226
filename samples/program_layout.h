#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace tonarik {

// Where the program finds what it ships and where it keeps what the user
// makes. The one place that decides it:
//   - portable (a build folder, the Windows zip): the executable's folder
//     holds Sample/config.ini; everything is read and written there, as the
//     program always has;
//   - installed (the Debian package, the Windows installer): the shipped sets
//     and help lie in the data folder the install rules use (by default
//     <prefix>/share/tonarik beside <prefix>/bin), read only; the user's own
//     sets go to Sample in the user's data folder.
//   Either way, finished tests are kept in "wyniki" and tests under way in
//   "w-toku" in the user's data folder, and how each set's files line up with
//   their originals, once measured, in "dopasowanie.json" there.
struct ProgramLayout {
    bool portable = true;
    std::filesystem::path dataFolder;         // holds the shipped Sample/ and help/
    std::filesystem::path userSamples;        // where new sets are made
    std::filesystem::path keptTests{};        // finished tests
    std::filesystem::path testsInProgress{};  // tests under way, to be continued
    std::filesystem::path setMeasurements{};  // what the sets' files measured

    // The samples folders to read, the user's first (its sets win over
    // shipped ones of the same name); one folder when portable.
    [[nodiscard]] std::vector<std::filesystem::path> SampleFolders() const;
    [[nodiscard]] std::filesystem::path ShippedSamples() const { return dataFolder / "Sample"; }
    [[nodiscard]] std::filesystem::path HelpFile(std::string_view fileName = "tonarik.html") const;
};

// The layout for an executable in `programFolder`; `userDataFolder` is the
// user's data folder for this program (where kept results live too).
[[nodiscard]] ProgramLayout ChooseLayout(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& userDataFolder);

}  // namespace tonarik
