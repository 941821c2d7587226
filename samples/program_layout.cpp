/*
 * Decides where samples, help and results lie by one check for Sample/config.ini beside the
 * program, and derives the folders to read from that choice.
 */
#include "samples/program_layout.h"

#include <system_error>

#include "samples/utf8_path.h"

namespace tonarik {

std::vector<std::filesystem::path> ProgramLayout::SampleFolders() const {
    // In a portable layout from ChooseLayout both are the same folder, which would otherwise be
    // read twice.
    if (portable) {
        return {userSamples};
    }
    return {userSamples, ShippedSamples()};
}

std::filesystem::path ProgramLayout::HelpFile(std::string_view fileName) const {
    return dataFolder / "help" / PathFromUtf8(fileName);
}

ProgramLayout ChooseLayout(const std::filesystem::path& programFolder,
                           const std::filesystem::path& userDataFolder) {
    const std::filesystem::path kept = userDataFolder / "wyniki";
    const std::filesystem::path inProgress = userDataFolder / "w-toku";
    const std::filesystem::path measured = userDataFolder / "dopasowanie.json";
    std::error_code error;
    // A check that ends in an error counts as no file, and so as installed.
    if (std::filesystem::is_regular_file(programFolder / "Sample" / "config.ini", error)) {
        // The values follow the order of the struct's fields; paths swapped here would still
        // compile.
        return {true, programFolder, programFolder / "Sample", kept, inProgress, measured};
    }
    return {false,
            (programFolder / PathFromUtf8(TONARIK_DATA_FROM_PROGRAMS)).lexically_normal(),
            userDataFolder / "Sample",
            kept,
            inProgress,
            measured};
}

}  // namespace tonarik
