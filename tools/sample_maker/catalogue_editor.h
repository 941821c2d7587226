#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/sample_maker/result.h"

namespace tonarik::tools {

// The text of a new config.ini: a Polish comment block that tells how to add
// samples, and the empty section of the catalogue.
[[nodiscard]] std::string NewCatalogueText();

// Lists `setName` in the catalogue `configPath`, creating the file when it is
// missing. Every other line of an existing file stays as it was (its encoding
// and line ends included), and a name already listed is not added again. The
// file is replaced in one step, so it is never seen half written.
[[nodiscard]] Result<> AddSetToCatalogue(const std::filesystem::path& configPath,
                                         std::string_view setName);

}  // namespace tonarik::tools
