/*
 * Adds a set name to config.ini in two stages: planning works out the complete new bytes in
 * memory, and applying writes them. Planning reads the file or starts from a template, stops early
 * when the name is listed, encodes the name for the file, and lets WithLine place it where
 * InsertionPoint says. Applying goes through a temporary file and a rename. A refusal while
 * planning therefore leaves the disk untouched.
 */
#include "tools/sample_maker/catalogue_editor.h"

#include <fstream>
#include <iterator>

#include "samples/case_fold.h"
#include "samples/ini_file.h"
#include "samples/sample_catalogue.h"
#include "samples/text_encoding.h"
#include "samples/utf8_path.h"

namespace tonarik::tools {

namespace {

// Looks the name up through the INI parser and SetNameOf instead of searching the text, so an
// entry written as "Pop=" still matches Pop. The comparison itself is exact, letter case included.
bool IsListed(std::string_view bytes, std::string_view setName) {
    for (const IniEntry& entry : IniFile::Parse(bytes).SectionEntries(CatalogueSection)) {
        if (SetNameOf(entry) == setName) {
            return true;
        }
    }
    return false;
}

// Returns a view into the caller's text, valid only as long as that text. The early return for
// blank input also guarantees that find_last_not_of finds a character below.
std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Where a new entry goes: after the last entry of the first catalogue
// section, or right after its header. Nothing when there is no such section.
std::optional<std::size_t> InsertionPoint(std::string_view bytes) {
    std::optional<std::size_t> point;
    bool inSection = false;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        // Each pass covers a line with its line end, so next is always past start and the loop
        // ends. In "[SampleFolder]\nPop" the header gives 15, and Pop, which has no line end,
        // gives 18, the size of the text.
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        const std::string_view line = TrimBlanks(bytes.substr(start, next - start));
        if (line.starts_with('[')) {
            // The next header of any name closes the section, so a second catalogue section
            // further down never receives the entry.
            if (inSection) {
                break;
            }
            // For "[B]" the bracket is at 2, which leaves a count of 1 and the name B. Without a
            // closing bracket the count is huge and substr stops at the end of the line.
            const std::string name = DecodeWindowsText(line.substr(1, line.find(']') - 1));
            if (EqualsIgnoringCase(TrimBlanks(name), CatalogueSection)) {
                inSection = true;
                point = next;
            }
        } else if (inSection && !line.empty() && !line.starts_with(';')) {
            // Comments and blank lines do not move the point, so in "Pop\n; Jazz\n" the new name
            // goes between the two and the trailing comment stays below the entries.
            point = next;
        }
        start = next;
    }
    return point;
}

// `text` with `line` added as the catalogue's last entry (a new section at
// the end when there is none), in the file's line ends.
std::string WithLine(std::string text, std::string_view line) {
    // A single CRLF anywhere selects CRLF for the added lines; a text without one, even an empty
    // text, gets plain LF.
    const std::string newline = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    if (const std::optional<std::size_t> point = InsertionPoint(text)) {
        std::string insertion = std::string(line) + newline;
        // With "[SampleFolder]\nPop" the point is 18 and the character before it is p. Without the
        // extra line end the result would be the single entry PopRock.
        if (*point > 0 && text[*point - 1] != '\n') {
            insertion = newline + insertion;  // the section's last line had no line end
        }
        text.insert(*point, insertion);
    } else {
        if (!text.empty() && !text.ends_with('\n')) {
            text += newline;
        }
        // The leading line end leaves an empty line between the old text and the new section
        // header.
        text += newline + "[" + std::string(CatalogueSection) + "]" + newline + std::string(line) +
                newline;
    }
    return text;
}

Result<> WriteReplacing(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, since Windows does not normally
        // rename a file that is still open. Flushing inside it reports a failed write, such as a
        // full disk, while the target is still intact.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            return Failure{"Nie można zapisać pliku " + PathToUtf8(temporary)};
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return Failure{"Nie można zapisać pliku " + PathToUtf8(path)};
    }
    return Done{};
}

}  // namespace

// The section header must stay the last line and match CatalogueSection: InsertionPoint then puts
// the first name right below it, where otherwise WithLine would append a second section. The CRLF
// line ends here also decide those of the added names.
std::string NewCatalogueText() {
    return "; Tonarik - Test słuchu: katalog próbek\r\n"
           ";\r\n"
           "; Każda próbka to folder obok tego pliku, w którym leży ten sam fragment\r\n"
           "; muzyki zapisany w jedenastu plikach:\r\n"
           ";   wav.wav   - oryginał (WAV, 16 bitów, 44100 Hz, stereo),\r\n"
           ";   032.mp3, 064.mp3, 096.mp3, 128.mp3, 160.mp3, 192.mp3, 224.mp3, 256.mp3\r\n"
           ";   i 320.mp3 - MP3 o podanej przepływności w kb/s,\r\n"
           ";   FLAC.flac - zapis bezstratny FLAC.\r\n"
           ";\r\n"
           "; Najprościej przygotować taki folder programem tonarik-zestaw, który leży\r\n"
           "; obok programu Tonarik, podając mu własne nagranie bezstratne, np.:\r\n"
           ";   tonarik-zestaw moje_nagranie.flac --nazwa \"Moja próbka\"\r\n"
           "; Program zapisze wszystkie pliki i sam dopisze nazwę folderu poniżej.\r\n"
           ";\r\n"
           "; Można też przygotować pliki samodzielnie: utwórz folder obok tego pliku,\r\n"
           "; umieść w nim pliki o powyższych nazwach i dopisz nazwę folderu w sekcji\r\n"
           "; [SampleFolder], jedną nazwę w wierszu. Folder bez pliku wav.wav jest\r\n"
           "; pomijany; jeśli brak pliku danej jakości, folder nie jest losowany dla\r\n"
           "; tej jakości.\r\n"
           "\r\n"
           "[SampleFolder]\r\n";
}

Result<CatalogueChange> PlanSetInCatalogue(const std::filesystem::path& configPath,
                                           std::string_view setName) {
    CatalogueChange change;
    std::error_code error;
    if (std::filesystem::exists(configPath, error)) {
        std::ifstream in(configPath, std::ios::binary);
        if (!in) {
            return Failure{"Nie można odczytać pliku " + PathToUtf8(configPath)};
        }
        change.bytes.assign(std::istreambuf_iterator<char>(in), {});
    } else {
        // The byte order mark marks the new file as UTF-8, so the Polish text is not taken for a
        // Windows code page.
        change.bytes = "\xEF\xBB\xBF" + NewCatalogueText();
    }
    if (IsListed(change.bytes, setName)) {
        change.alreadyListed = true;
        return change;
    }

    const TextEncoding encoding = NewLineEncoding(change.bytes);
    // Encoding the name comes before any edit, so a name the file's code page lacks is refused
    // instead of being stored with replaced letters.
    const std::optional<std::string> line = EncodeText(setName, encoding);
    if (!line) {
        return Failure{"Nazwy \"" + std::string(setName) +
                       "\" nie da się zapisać w stronie kodowej pliku " + PathToUtf8(configPath) +
                       ". Wybierz nazwę z polskich lub łacińskich liter."};
    }
    if (encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be) {
        // Edited as UTF-8 text and written back whole; UTF-16 keeps every
        // character, so the other lines come back as they were.
        const std::string edited = WithLine(DecodeWindowsText(change.bytes), setName);
        change.bytes = std::string(encoding == TextEncoding::Utf16Le ? "\xFF\xFE" : "\xFE\xFF") +
                       *EncodeText(edited, encoding);
    } else {
        // Only the name was converted, so the existing bytes are never decoded and stay identical
        // even where they are not valid text.
        change.bytes = WithLine(change.bytes, *line);
    }
    return change;
}

Result<> ApplyCatalogueChange(const std::filesystem::path& configPath,
                              const CatalogueChange& change) {
    // Skipping the write leaves a file that already lists the name wholly untouched, its
    // modification time included.
    if (change.alreadyListed) {
        return Done{};
    }
    return WriteReplacing(configPath, change.bytes);
}

Result<> AddSetToCatalogue(const std::filesystem::path& configPath, std::string_view setName) {
    Result<CatalogueChange> change = PlanSetInCatalogue(configPath, setName);
    if (!change) {
        return Failure{change.Error()};
    }
    return ApplyCatalogueChange(configPath, *change);
}

}  // namespace tonarik::tools
