#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tonarik {

// One line of an initialisation file, as its reader (IniFile) and the
// catalogue's editor both see it. Lines end at "\n" (a "\r" before it is
// not part of the text); a UTF-8 byte order mark before the first is not
// part of it either.
struct IniLine {
    enum class Kind {
        Blank,
        Comment,  // starts with ";"
        Section,  // "[name]"
        Entry,    // anything else: "key=value", or a key alone
    };
    Kind kind = Kind::Blank;
    std::size_t start = 0;  // where the line begins in the scanned bytes
    std::size_t end = 0;    // where its text ends, before the line end
    std::size_t next = 0;   // where the next line begins
    // The line without the blanks around it; for a section, the name between
    // the brackets without the blanks around it (to the line's end when "]"
    // is missing).
    std::string_view text;
};

// The lines of `bytes` in order. The scan looks at ASCII bytes only, so it
// reads UTF-8 and code page 1250 alike.
[[nodiscard]] std::vector<IniLine> ScanIniLines(std::string_view bytes);

// `text` without the blanks (space, tab, CR, LF, VT, FF) around it.
[[nodiscard]] std::string_view TrimIniBlanks(std::string_view text);

}  // namespace tonarik
