#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tonarik {

// Turns the bytes of a text file written on Windows into UTF-8.
//
// Such files come either in UTF-8 or in the Central European code page 1250.
// They are told apart like this:
//   - a UTF-8 byte-order mark (EF BB BF) means UTF-8; the mark is dropped;
//   - otherwise, bytes that form valid UTF-8 throughout are taken as UTF-8;
//   - anything else is code page 1250.
// Polish text in code page 1250 practically never forms valid UTF-8: its
// letters with diacritics are single bytes >= 0x80 followed by plain letters,
// which UTF-8 forbids. Pure ASCII reads the same either way.
[[nodiscard]] std::string DecodeWindowsText(std::string_view bytes);

[[nodiscard]] bool IsValidUtf8(std::string_view bytes);

// Every byte of `bytes` as a code page 1250 character, written in UTF-8.
[[nodiscard]] std::string Cp1250ToUtf8(std::string_view bytes);

// UTF-8 text in code page 1250; nothing when it is not valid UTF-8 or holds a
// character the code page lacks.
[[nodiscard]] std::optional<std::string> Utf8ToCp1250(std::string_view utf8);

}  // namespace tonarik
