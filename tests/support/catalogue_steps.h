#pragma once

#include <filesystem>
#include <string_view>

#include "maker/catalogue_editor.h"

namespace tonarik::testing {

// Plans `setName` into the catalogue `configPath` and writes it there: what
// making a set does to the catalogue, for tests of the catalogue alone.
[[nodiscard]] inline maker::Result<> AddSetToCatalogue(const std::filesystem::path& configPath,
                                                       std::string_view setName) {
    maker::Result<maker::CatalogueChange> change = maker::PlanSetInCatalogue(configPath, setName);
    if (!change) {
        return maker::Failure{change.Error()};
    }
    return maker::ApplyCatalogueChange(configPath, *change);
}

}  // namespace tonarik::testing
