#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "maker/set_origin.h"
#include "samples/program_layout.h"

namespace tonarik::maker {

// A sample set as the catalogue lists it, with what can be told of it.
struct ListedSet {
    std::string name;  // as listed
    std::filesystem::path samplesFolder;
    std::filesystem::path folder;
    std::optional<double> seconds;  // the reference's length; none when it does not read
    std::optional<SetOrigin> origin;
    // When it was made: kept by the maker, or else the reference's time stamp.
    std::optional<std::chrono::sys_seconds> made;
    bool shipped = false;   // came with the program
    bool readOnly = false;  // a shipped set of an installed program
};

// Every set the program's catalogues list, in the order a test sees them
// (the user's first), one entry per name.
[[nodiscard]] std::vector<ListedSet> ListSampleSets(const ProgramLayout& layout);

}  // namespace tonarik::maker
