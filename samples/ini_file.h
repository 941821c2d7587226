#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tonarik {

struct IniEntry {
    std::string key;
    std::string value;
};

// A Windows-style initialisation file, read the way the Windows profile reader
// reads one:
//   - "[name]" starts a section; section and key names compare without
//     regard to case;
//   - lines starting with ";" and blank lines are ignored, as is everything
//     before the first section;
//   - "key=value" is an entry, split at the first "="; key and value are
//     trimmed of blanks, and a value wrapped in matching quotes loses them;
//   - a line without "=" is a key with an empty value;
//   - values are cut to MaxValueLength characters;
//   - entries keep their file order, duplicates included;
//   - a section name that appears again continues the same section.
// Every entry of a section is kept, however large the file (the Windows reader
// cuts the list of key names at 16 KB).
// Text is UTF-8 or code page 1250 (see DecodeWindowsText) with CRLF or LF line
// ends; everything this class returns is UTF-8.
class IniFile final {
  public:
    static constexpr std::size_t MaxValueLength = 2047;

    [[nodiscard]] static IniFile Parse(std::string_view bytes);

    // Reads and parses a file; nothing when it cannot be read.
    [[nodiscard]] static std::optional<IniFile> Load(const std::filesystem::path& path);

    // True when the section exists and holds at least one entry.
    [[nodiscard]] bool SectionExists(std::string_view section) const;

    // The entries of a section in file order; empty when there is none.
    [[nodiscard]] std::vector<IniEntry> SectionEntries(std::string_view section) const;

    // The value of the first entry named `key` in `section`, if there is one.
    [[nodiscard]] std::optional<std::string> ReadValue(std::string_view section,
                                                       std::string_view key) const;

  private:
    struct Section {
        std::string foldedName;
        std::vector<IniEntry> entries;
    };

    [[nodiscard]] const Section* FindSection(std::string_view name) const;

    std::vector<Section> sections_;
};

}  // namespace tonarik
