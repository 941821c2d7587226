#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tonarik::testing {

// The files of a zip archive (a workbook) by name, inflated; nothing when
// the bytes are not a zip archive this reader understands (stored or
// deflated entries, no ZIP64).
[[nodiscard]] std::optional<std::map<std::string, std::string>> ZipEntries(
    std::string_view archive);

}  // namespace tonarik::testing
