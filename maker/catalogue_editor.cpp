#include "maker/catalogue_editor.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "maker/catalogue_lock.h"
#include "platform/whole_file.h"
#include "samples/case_fold.h"
#include "samples/ini_file.h"
#include "samples/ini_lines.h"
#include "samples/sample_catalogue.h"
#include "samples/text_encoding.h"
#include "samples/utf8_path.h"

namespace tonarik::maker {

namespace {

bool IsListed(std::string_view bytes, std::string_view setName) {
    for (const IniEntry& entry : IniFile::Parse(bytes).SectionEntries(CatalogueSection)) {
        if (SetNameOf(entry) == setName) {
            return true;
        }
    }
    return false;
}

// One line of the file: where it starts, where its text ends (before the
// line end) and where the next begins, and in which catalogue section it
// lies (a section named again continues the catalogue, as the reader reads it).
struct Line {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool inCatalogue = false;
    bool inFirstCatalogue = false;  // where new entries go
    bool isEntry = false;           // neither blank, a comment nor a section header
};

std::vector<Line> LinesOf(std::string_view bytes) {
    std::vector<Line> lines;
    bool inSection = false;
    int sectionsSeen = 0;
    for (const IniLine& line : ScanIniLines(bytes)) {
        if (line.kind == IniLine::Kind::Section) {
            inSection = EqualsIgnoringCase(DecodeWindowsText(line.text), CatalogueSection);
            sectionsSeen += inSection ? 1 : 0;
        }
        lines.push_back({line.start, line.end, line.next, inSection, inSection && sectionsSeen == 1,
                         line.kind == IniLine::Kind::Entry});
    }
    return lines;
}

// Where a new entry goes: after the last entry of the first catalogue
// section, or right after its header. Nothing when there is no such section.
std::optional<std::size_t> InsertionPoint(std::string_view bytes) {
    std::optional<std::size_t> point;
    for (const Line& line : LinesOf(bytes)) {
        if (line.inFirstCatalogue && (!point || line.isEntry)) {
            point = line.next;
        }
    }
    return point;
}

// Whether a catalogue line (UTF-8 or code page 1250) names `setName`, in
// any letter case, read as the catalogue's reader reads it.
bool NamesSet(std::string_view line, std::string_view setName) {
    const std::vector<IniEntry> entries =
        IniFile::Parse("[" + std::string(CatalogueSection) + "]\n" + std::string(line))
            .SectionEntries(CatalogueSection);
    return entries.size() == 1 && EqualsIgnoringCase(SetNameOf(entries.front()), setName);
}

// `bytes` with every catalogue entry naming `setName` replaced by `line`, or
// dropped with its line end when there is no `line`.
std::string WithEntryChanged(std::string_view bytes, std::string_view setName,
                             std::optional<std::string_view> line) {
    std::string text;
    std::size_t copied = 0;
    for (const Line& at : LinesOf(bytes)) {
        if (at.inCatalogue && at.isEntry &&
            NamesSet(bytes.substr(at.start, at.end - at.start), setName)) {
            text += bytes.substr(copied, at.start - copied);
            if (line) {
                text += *line;
                copied = at.end;
            } else {
                copied = at.next;
            }
        }
    }
    text += bytes.substr(copied);
    return text;
}

// `text` with `line` added as the catalogue's last entry (a new section at
// the end when there is none), in the file's line ends.
std::string WithLine(std::string text, std::string_view line) {
    const std::string newline = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    if (const std::optional<std::size_t> point = InsertionPoint(text)) {
        std::string insertion = std::string(line) + newline;
        if (*point > 0 && text[*point - 1] != '\n') {
            insertion = newline + insertion;  // the section's last line had no line end
        }
        text.insert(*point, insertion);
    } else {
        if (!text.empty() && !text.ends_with('\n')) {
            text += newline;
        }
        text += newline + "[" + std::string(CatalogueSection) + "]" + newline + std::string(line) +
                newline;
    }
    return text;
}

Result<> WriteReplacing(const std::filesystem::path& path, std::string_view bytes) {
    switch (platform::WriteWholeFile(path, bytes)) {
        case platform::WholeFileWrite::Written:
            return Done{};
        case platform::WholeFileWrite::NotWritten:
            //: English: Cannot save the file %1 (no room on the disk or no right to write).
            return Failure{Say(TONARIK_TEXT("Maker",
                                            "Nie można zapisać pliku %1 (brak miejsca na "
                                            "dysku lub brak prawa zapisu)."),
                               {PathToUtf8(path)})};
        case platform::WholeFileWrite::NotReplaced:
        default:
            //: English: Cannot save the file %1
            return Failure{
                Say(TONARIK_TEXT("Maker", "Nie można zapisać pliku %1"), {PathToUtf8(path)})};
    }
}

// The catalogue's bytes; a new catalogue's when there is no file yet.
Result<std::string> ReadCatalogue(const std::filesystem::path& configPath) {
    std::error_code error;
    if (!std::filesystem::exists(configPath, error)) {
        return "\xEF\xBB\xBF" + NewCatalogueText();
    }
    std::ifstream in(configPath, std::ios::binary);
    if (!in) {
        //: English: Cannot read the file %1
        return Failure{
            Say(TONARIK_TEXT("Maker", "Nie można odczytać pliku %1"), {PathToUtf8(configPath)})};
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// `name` as a line in the encoding new lines of `bytes` are written in.
Result<std::string> EncodedName(const std::filesystem::path& configPath, std::string_view bytes,
                                std::string_view name) {
    std::optional<std::string> line = EncodeText(name, NewLineEncoding(bytes));
    if (!line) {
        //: English: The name “%1” cannot be written in the code page of the file %2. Choose a
        //: name of Polish or Latin letters.
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Nazwy „%1” nie da się zapisać w stronie "
                                        "kodowej pliku %2. Wybierz nazwę z polskich lub "
                                        "łacińskich liter."),
                           {name, PathToUtf8(configPath)})};
    }
    return std::move(*line);
}

// `bytes` changed by `edit`, which gets the file's text and whether that
// text is UTF-8 of a UTF-16 file (new lines are then UTF-8 too); other files
// are edited as they are, lines in the file's own encoding.
Result<std::string> EditInOwnEncoding(const std::filesystem::path& configPath,
                                      const std::string& bytes,
                                      const std::function<std::string(std::string, bool)>& edit) {
    const TextEncoding encoding = NewLineEncoding(bytes);
    if (encoding != TextEncoding::Utf16Le && encoding != TextEncoding::Utf16Be) {
        return edit(bytes, false);
    }
    // Edited as UTF-8 text and written back whole, which keeps the other
    // lines only when the file is whole UTF-16 (no odd byte, no half of a
    // pair): otherwise it is left as it is.
    const std::string mark(encoding == TextEncoding::Utf16Le ? "\xFF\xFE" : "\xFE\xFF");
    const std::string text = DecodeWindowsText(bytes);
    if (mark + EncodeText(text, encoding).value_or("") != bytes) {
        //: English: The file %1 has damaged UTF-16 in it, so it cannot be changed without losing
        //: data; it was left as it is. Mend it or remove it, and the program will make a new one.
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Plik %1 ma uszkodzony zapis UTF-16, więc nie da "
                                        "się go zmienić bez utraty danych; zostawiono go "
                                        "bez zmian. Popraw go albo usuń, a program "
                                        "utworzy nowy."),
                           {PathToUtf8(configPath)})};
    }
    return mark + *EncodeText(edit(text, true), encoding);
}

bool ListsAnyCase(std::string_view bytes, std::string_view setName) {
    for (const IniEntry& entry : IniFile::Parse(bytes).SectionEntries(CatalogueSection)) {
        if (EqualsIgnoringCase(SetNameOf(entry), setName)) {
            return true;
        }
    }
    return false;
}

std::string NotReadBack(const std::filesystem::path& configPath, std::string_view name) {
    //: English: The program would not read the name “%1” back from the file %2 as it was
    //: written (in one word it mixes Latin letters with another script). Choose another name.
    return Say(TONARIK_TEXT("Maker",
                            "Nazwy „%1” program nie odczytałby z pliku %2 tak, jak ją "
                            "zapisano (w jednym słowie miesza litery łacińskie z innym "
                            "pismem). Wybierz inną nazwę."),
               {name, PathToUtf8(configPath)});
}

}  // namespace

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
    change.setName = std::string(setName);
    Result<std::string> bytes = ReadCatalogue(configPath);
    if (!bytes) {
        return Failure{bytes.Error()};
    }
    // Listed in another letter case is listed: the catalogue's reader finds
    // the set by either, and a second line would draw its folder twice.
    if (ListsAnyCase(*bytes, setName)) {
        change.alreadyListed = true;
        change.bytes = std::move(*bytes);
        return change;
    }
    Result<std::string> line = EncodedName(configPath, *bytes, setName);
    if (!line) {
        return Failure{line.Error()};
    }
    Result<std::string> edited =
        EditInOwnEncoding(configPath, *bytes, [&](std::string text, bool utf8) {
            return WithLine(std::move(text), utf8 ? std::string(setName) : *line);
        });
    if (!edited) {
        return Failure{edited.Error()};
    }
    // Never announce a set the program will not find: the new file must read
    // back with exactly this name listed.
    if (!IsListed(*edited, setName)) {
        return Failure{NotReadBack(configPath, setName)};
    }
    change.bytes = std::move(*edited);
    return change;
}

Result<std::string> PlanEntryChange(const std::filesystem::path& configPath,
                                    std::string_view setName,
                                    std::optional<std::string_view> newName) {
    Result<std::string> bytes = ReadCatalogue(configPath);
    if (!bytes) {
        return Failure{bytes.Error()};
    }
    std::optional<std::string> line;
    if (newName) {
        Result<std::string> encoded = EncodedName(configPath, *bytes, *newName);
        if (!encoded) {
            return Failure{encoded.Error()};
        }
        line = std::move(*encoded);
    }
    Result<std::string> edited =
        EditInOwnEncoding(configPath, *bytes, [&](const std::string& text, bool utf8) {
            if (!newName) {
                return WithEntryChanged(text, setName, std::nullopt);
            }
            return WithEntryChanged(text, setName, utf8 ? std::string(*newName) : *line);
        });
    if (!edited) {
        return Failure{edited.Error()};
    }
    const bool oldStays =
        ListsAnyCase(*edited, setName) && !(newName && EqualsIgnoringCase(*newName, setName));
    if (oldStays || (newName && !IsListed(*edited, *newName))) {
        return Failure{NotReadBack(configPath, newName.value_or(setName))};
    }
    return edited;
}

Result<> ReplaceCatalogue(const std::filesystem::path& configPath, std::string_view bytes) {
    return WriteReplacing(configPath, bytes);
}

Result<> ApplyCatalogueChange(const std::filesystem::path& configPath,
                              const CatalogueChange& change) {
    const CatalogueLock lock(configPath);
    if (!lock.Held()) {
        //: English: The file %1 is in use by another program adding a set. Try again.
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Plik %1 jest zajęty przez inny program dodający "
                                        "zestaw. Spróbuj ponownie."),
                           {PathToUtf8(configPath)})};
    }
    // Planned again from what is on disk now, so what another writer added
    // since the plan was made stays.
    Result<CatalogueChange> now = PlanSetInCatalogue(configPath, change.setName);
    if (!now) {
        return Failure{now.Error()};
    }
    if (now->alreadyListed) {
        return Done{};
    }
    return WriteReplacing(configPath, now->bytes);
}

}  // namespace tonarik::maker
