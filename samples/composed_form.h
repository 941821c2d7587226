#pragma once

#include <string>
#include <string_view>

namespace tonarik {

// UTF-8 text in Unicode's composed form (NFC, utf8proc's): a letter written
// as a base and combining marks (as macOS names files: "z" + U+0307) becomes
// its one character ("ż"). Text that is not UTF-8 comes back as it was.
[[nodiscard]] std::string ComposedForm(std::string_view utf8);

}  // namespace tonarik
