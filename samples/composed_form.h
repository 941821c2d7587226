#pragma once

#include <string>
#include <string_view>

namespace tonarik {

// UTF-8 text with every Latin letter written as a base and combining marks
// (as macOS names files: "z" + U+0307) composed into its one character
// ("ż"), as Unicode's composed form (NFC) has it for Latin letters. Other
// text comes back as it was.
[[nodiscard]] std::string ComposedForm(std::string_view utf8);

}  // namespace tonarik
