#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tonarik {

// Turns the bytes of a text file written on Windows into UTF-8.
//
// Such files come in UTF-16 (with its byte-order mark), in UTF-8 (with or
// without a mark) or in the Central European code page 1250, and a file
// edited by hand may mix the last two line by line. They are told apart so:
//   - a UTF-16 mark (FF FE little-endian, FE FF big-endian) means UTF-16 for
//     the whole file;
//   - a UTF-8 mark (EF BB BF) is dropped; then each line is decided alone:
//   - a line that is not valid UTF-8 is code page 1250;
//   - a line that is valid UTF-8 is code page 1250 all the same when, read as
//     UTF-8, one of its words mixes Latin letters with letters of another
//     script (IPA, Cyrillic, Greek...) or control characters. Combining marks
//     (a decomposed "ż"), emoji, joiners and variation selectors are no
//     script of their own. Polish capitals
//     in code page 1250 do that: "KSIĘŻYC" (CA AF) would read as "KSIʯYC",
//     "PÓŁNOC" (D3 A3) as "PӣNOC". A word wholly in another script
//     ("Музыка") is real UTF-8;
//   - any other line is UTF-8. Pure ASCII reads the same either way.
[[nodiscard]] std::string DecodeWindowsText(std::string_view bytes);

// The encodings a catalogue line can be written in.
enum class TextEncoding { Utf8, Cp1250, Utf16Le, Utf16Be };

// The encoding a new line added to the file `bytes` should have: UTF-16 or
// UTF-8 as the file's mark says; without a mark, code page 1250 when any
// line is code page 1250 by the rules above, otherwise UTF-8.
[[nodiscard]] TextEncoding NewLineEncoding(std::string_view bytes);

// `utf8` as the bytes of `encoding` (no mark); nothing when the encoding
// cannot hold one of its characters.
[[nodiscard]] std::optional<std::string> EncodeText(std::string_view utf8, TextEncoding encoding);

// The code points of UTF-8 text; nothing when `bytes` are not UTF-8 (a
// broken or overlong sequence, a surrogate, a value past U+10FFFF).
[[nodiscard]] std::optional<std::u32string> DecodeUtf8(std::string_view bytes);
[[nodiscard]] bool IsValidUtf8(std::string_view bytes);

// Appends `codePoint` to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// Every byte of `bytes` as a code page 1250 character, written in UTF-8.
[[nodiscard]] std::string Cp1250ToUtf8(std::string_view bytes);

// UTF-8 text in code page 1250; nothing when it is not valid UTF-8 or holds a
// character the code page lacks.
[[nodiscard]] std::optional<std::string> Utf8ToCp1250(std::string_view utf8);

}  // namespace tonarik
