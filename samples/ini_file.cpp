/*
 * Turns the bytes of an initialisation file into sections of entries and answers lookups in them.
 * Load reads the file and hands its bytes to Parse, which decodes them, has the text cut into
 * lines and collects the entries under folded section names. The lookups go through FindSection,
 * so they agree on what counts as the same name.
 */
#include "samples/ini_file.h"

#include <fstream>
#include <iterator>

#include "samples/case_fold.h"
#include "samples/ini_lines.h"
#include "samples/text_encoding.h"

namespace tonarik {

namespace {

// Removes a single pair; the length check leaves a lone quote character as it is, since its front
// and back are the same byte.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// The first `maxCharacters` characters of UTF-8 text, never splitting one.
std::string_view CutToCharacters(std::string_view text, std::size_t maxCharacters) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes (10xxxxxx) are not counted, so the cut falls only where a character
        // starts. With a limit of 1, "ża" (C5 BC 61) is cut at index 2 and keeps both bytes of
        // "ż".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (characters == maxCharacters) {
                return text.substr(0, i);
            }
            ++characters;
        }
    }
    return text;
}

}  // namespace

IniFile IniFile::Parse(std::string_view bytes) {
    const std::string text = DecodeWindowsText(bytes);

    IniFile file;
    // Points into file.sections_, whose elements may move when a section is added, so it is set
    // anew at each section line before use.
    Section* current = nullptr;
    for (const IniLine& scanned : ScanIniLines(text)) {
        const std::string_view line = scanned.text;
        if (scanned.kind == IniLine::Kind::Blank || scanned.kind == IniLine::Kind::Comment) {
            continue;
        }
        if (scanned.kind == IniLine::Kind::Section) {
            const std::string folded = FoldCase(line);
            current = nullptr;
            for (Section& section : file.sections_) {
                if (section.foldedName == folded) {
                    current = &section;
                    break;
                }
            }
            if (current == nullptr) {
                current = &file.sections_.emplace_back(Section{folded, {}});
            }
            continue;
        }
        if (current == nullptr) {
            continue;
        }
        const auto equals = line.find('=');
        const std::string_view key = TrimIniBlanks(line.substr(0, equals));
        if (key.empty()) {
            continue;
        }
        // Blanks go before the quotes, so blanks inside quotes stay, and the quotes do not count
        // towards the length limit. The line "a = b = c" gives the key "a" and the value "b = c".
        const std::string_view value = equals == std::string_view::npos
                                           ? std::string_view{}
                                           : Unquote(TrimIniBlanks(line.substr(equals + 1)));
        // The views point into the local text, so the entry has to own copies.
        current->entries.push_back(
            IniEntry{std::string(key), std::string(CutToCharacters(value, MaxValueLength))});
    }
    return file;
}

std::optional<IniFile> IniFile::Load(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(stream),
                            std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        return std::nullopt;
    }
    return Parse(bytes);
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    const std::string folded = FoldCase(name);
    for (const Section& section : sections_) {
        if (section.foldedName == folded) {
            return &section;
        }
    }
    return nullptr;
}

bool IniFile::SectionExists(std::string_view section) const {
    const Section* found = FindSection(section);
    return found != nullptr && !found->entries.empty();
}

std::vector<IniEntry> IniFile::SectionEntries(std::string_view section) const {
    const Section* found = FindSection(section);
    return found != nullptr ? found->entries : std::vector<IniEntry>{};
}

std::optional<std::string> IniFile::ReadValue(std::string_view section,
                                              std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    // Keys are stored as written, unlike section names, so each is folded for the comparison.
    const std::string folded = FoldCase(key);
    for (const IniEntry& entry : found->entries) {
        if (FoldCase(entry.key) == folded) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace tonarik
