/*
 * Cuts text into lines and tells their kind by the first character that is not a blank. The lines
 * hold views into the scanned bytes, which must outlive them, and offsets counted from the start
 * of those bytes.
 */
#include "samples/ini_lines.h"

namespace tonarik {

std::string_view TrimIniBlanks(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<IniLine> ScanIniLines(std::string_view bytes) {
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    std::vector<IniLine> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t newline = bytes.find('\n', start);
        IniLine line;
        line.start = start;
        line.end = newline == std::string_view::npos ? bytes.size() : newline;
        // For "a\r\nb" the first line has next 3, and end 1 once the "\r" is dropped.
        line.next = newline == std::string_view::npos ? bytes.size() : newline + 1;
        if (line.end > start && bytes[line.end - 1] == '\r') {
            --line.end;
        }
        std::string_view text = bytes.substr(start, line.end - start);
        // Only the text loses the mark; start stays 0, so the offsets still count its three bytes.
        if (start == 0 && text.starts_with(Bom)) {
            text.remove_prefix(Bom.size());
        }
        text = TrimIniBlanks(text);
        if (text.empty()) {
            line.kind = IniLine::Kind::Blank;
        } else if (text.front() == ';') {
            line.kind = IniLine::Kind::Comment;
        } else if (text.front() == '[') {
            line.kind = IniLine::Kind::Section;
            // In "[ab]" the closing bracket is at 3, giving a length of 2; without one, the huge
            // length is clipped to the line's end.
            text = TrimIniBlanks(text.substr(1, text.find(']') - 1));
        } else {
            line.kind = IniLine::Kind::Entry;
        }
        line.text = text;
        lines.push_back(line);
        start = line.next;
    }
    return lines;
}

}  // namespace tonarik
