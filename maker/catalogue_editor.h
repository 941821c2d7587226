#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "maker/result.h"

namespace tonarik::maker {

// The text of a new config.ini: a Polish comment block that tells how to add
// samples, and the empty section of the catalogue.
[[nodiscard]] std::string NewCatalogueText();

// A catalogue with a set added, ready to be written.
struct CatalogueChange {
    std::string setName;
    bool alreadyListed = false;  // nothing to write
    std::string bytes;           // the whole new file, as planned
};

// What the catalogue `configPath` becomes with `setName` listed, without
// writing anything: refuses a name the file's encoding cannot hold, a name
// the reader would not read back as written, and a damaged UTF-16 file, so
// a caller can ask before doing any work.
[[nodiscard]] Result<CatalogueChange> PlanSetInCatalogue(const std::filesystem::path& configPath,
                                                         std::string_view setName);

// Lists the planned set in the catalogue as it is on disk now (what others
// added since the plan stays), one writer at a time across processes,
// replacing the file in one step.
[[nodiscard]] Result<> ApplyCatalogueChange(const std::filesystem::path& configPath,
                                            const CatalogueChange& change);

// What the catalogue `configPath` becomes with every entry naming `setName`
// (in any letter case) renamed to `newName`, or dropped when there is no
// `newName`, without writing anything. Every other line stays as it was.
// Refuses what `PlanSetInCatalogue` refuses of a new name, and a file that
// would not read back as meant. To be planned and written under the
// catalogue's lock.
[[nodiscard]] Result<std::string> PlanEntryChange(const std::filesystem::path& configPath,
                                                  std::string_view setName,
                                                  std::optional<std::string_view> newName);

// Replaces the catalogue by `bytes` in one step.
[[nodiscard]] Result<> ReplaceCatalogue(const std::filesystem::path& configPath,
                                        std::string_view bytes);

}  // namespace tonarik::maker
