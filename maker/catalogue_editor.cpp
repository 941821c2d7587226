#include "maker/catalogue_editor.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "samples/case_fold.h"
#include "samples/ini_file.h"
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
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        const std::string_view line = TrimBlanks(bytes.substr(start, next - start));
        if (line.starts_with('[')) {
            if (inSection) {
                break;
            }
            const std::string name = DecodeWindowsText(line.substr(1, line.find(']') - 1));
            if (EqualsIgnoringCase(TrimBlanks(name), CatalogueSection)) {
                inSection = true;
                point = next;
            }
        } else if (inSection && !line.empty() && !line.starts_with(';')) {
            point = next;
        }
        start = next;
    }
    return point;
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

// `path` with `suffix` added to its name, through UTF-8 (a narrow path is
// the ANSI code page on Windows).
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return PathFromUtf8(PathToUtf8(path) + std::string(suffix));
}

std::string RandomTag() {
    std::random_device entropy;
    return std::to_string(entropy()) + std::to_string(entropy());
}

// Through a temporary file of this writer's own, every write checked; the
// temporary file never outlives a failure.
Result<> WriteReplacing(const std::filesystem::path& path, std::string_view bytes) {
    std::string suffix = ".";
    suffix += RandomTag();
    suffix += ".tmp";
    const std::filesystem::path temporary = WithSuffix(path, suffix);
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temporary, error);
            return Failure{"Nie można zapisać pliku " + PathToUtf8(path) +
                           " (brak miejsca na dysku lub brak prawa zapisu)."};
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return Failure{"Nie można zapisać pliku " + PathToUtf8(path)};
    }
    return Done{};
}

// Holds the catalogue for one writer at a time, across processes: a folder
// beside it, made only by whoever takes the lock. A lock left by a writer
// that was killed is taken over after a minute.
class CatalogueLock final {
  public:
    explicit CatalogueLock(const std::filesystem::path& configPath)
        : path_(WithSuffix(configPath, ".lock")) {
        using namespace std::chrono_literals;
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        std::error_code error;
        while (!std::filesystem::create_directory(path_, error)) {
            // The other writer's lock may vanish between the two checks
            // inside create_directory: only something else in its place, or
            // waiting too long, is a failure.
            std::error_code ignored;
            const bool blocked = error && std::filesystem::exists(path_, ignored) &&
                                 !std::filesystem::is_directory(path_, ignored);
            if (blocked || (error && error != std::errc::file_exists) ||
                std::chrono::steady_clock::now() > giveUp) {
                return;
            }
            const auto since = std::filesystem::last_write_time(path_, error);
            if (!error && std::filesystem::file_time_type::clock::now() - since > 1min) {
                std::filesystem::remove(path_, error);
                continue;
            }
            std::this_thread::sleep_for(20ms);
        }
        held_ = true;
    }
    ~CatalogueLock() {
        if (held_) {
            std::error_code error;
            std::filesystem::remove(path_, error);
        }
    }
    CatalogueLock(const CatalogueLock&) = delete;
    CatalogueLock& operator=(const CatalogueLock&) = delete;

    [[nodiscard]] bool Held() const { return held_; }

  private:
    std::filesystem::path path_;
    bool held_ = false;
};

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
    std::error_code error;
    if (std::filesystem::exists(configPath, error)) {
        std::ifstream in(configPath, std::ios::binary);
        if (!in) {
            return Failure{"Nie można odczytać pliku " + PathToUtf8(configPath)};
        }
        change.bytes.assign(std::istreambuf_iterator<char>(in), {});
    } else {
        change.bytes = "\xEF\xBB\xBF" + NewCatalogueText();
    }
    if (IsListed(change.bytes, setName)) {
        change.alreadyListed = true;
        return change;
    }

    const TextEncoding encoding = NewLineEncoding(change.bytes);
    const std::optional<std::string> line = EncodeText(setName, encoding);
    if (!line) {
        return Failure{"Nazwy \"" + std::string(setName) +
                       "\" nie da się zapisać w stronie kodowej pliku " + PathToUtf8(configPath) +
                       ". Wybierz nazwę z polskich lub łacińskich liter."};
    }
    if (encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be) {
        // Edited as UTF-8 text and written back whole, which keeps the other
        // lines only when the file is whole UTF-16 (no odd byte, no half of
        // a pair): otherwise it is left as it is.
        const std::string mark(encoding == TextEncoding::Utf16Le ? "\xFF\xFE" : "\xFE\xFF");
        const std::string text = DecodeWindowsText(change.bytes);
        if (mark + EncodeText(text, encoding).value_or("") != change.bytes) {
            return Failure{"Plik " + PathToUtf8(configPath) +
                           " ma uszkodzony zapis UTF-16, więc nie da się go zmienić bez utraty "
                           "danych; zostawiono go bez zmian. Popraw go albo usuń, a program "
                           "utworzy nowy."};
        }
        change.bytes = mark + *EncodeText(WithLine(text, setName), encoding);
    } else {
        change.bytes = WithLine(change.bytes, *line);
    }
    // Never announce a set the program will not find: the new file must read
    // back with exactly this name listed.
    if (!IsListed(change.bytes, setName)) {
        return Failure{"Nazwy \"" + std::string(setName) + "\" program nie odczytałby z pliku " +
                       PathToUtf8(configPath) +
                       " tak, jak ją zapisano (w jednym słowie miesza litery łacińskie z innym "
                       "pismem). Wybierz inną nazwę."};
    }
    return change;
}

Result<> ApplyCatalogueChange(const std::filesystem::path& configPath,
                              const CatalogueChange& change) {
    const CatalogueLock lock(configPath);
    if (!lock.Held()) {
        return Failure{"Plik " + PathToUtf8(configPath) +
                       " jest zajęty przez inny program dodający zestaw. Spróbuj ponownie."};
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

Result<> AddSetToCatalogue(const std::filesystem::path& configPath, std::string_view setName) {
    Result<CatalogueChange> change = PlanSetInCatalogue(configPath, setName);
    if (!change) {
        return Failure{change.Error()};
    }
    return ApplyCatalogueChange(configPath, *change);
}

}  // namespace tonarik::maker
