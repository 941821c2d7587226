#pragma once

#include <cstdint>
#include <optional>

#include <QString>

namespace tonarik::common {

// The two 32-bit words of a fixed file version, as Windows stores them.
struct FileVersionWords {
    std::uint32_t mostSignificant = 0;
    std::uint32_t leastSignificant = 0;
};

// "MS.high.MS.low.LS.high.LS.low", each part unsigned decimal; "0.0.0.0" for
// no version.
[[nodiscard]] QString FormatFileVersion(std::optional<FileVersionWords> words);

// The fixed file version of the running executable: on Windows from its
// version resource, elsewhere from the version the build embedded.
[[nodiscard]] std::optional<FileVersionWords> ReadExecutableVersion();

}  // namespace tonarik::common
