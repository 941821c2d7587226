/*
 * Writes a file through a temporary neighbour and reads one back under a size limit.
 * WriteWholeFile runs two steps in order: StagedFile::Write fills and syncs the temporary, then
 * PlaceReplacing renames it over the target; PlaceAsNew is the other way to end, for a name that
 * must still be free. The path in temporary_ is the whole ownership state: while it is set the
 * destructor deletes that file, and a successful placement or a move empties it. IsTemporaryName
 * recognises the names TemporaryBeside builds, so the two must change together.
 */
#include "platform/whole_file.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "platform/file_sync.h"

namespace tonarik::platform {

namespace {

// A name beside `path` no other writer picks at the same time.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    std::random_device entropy;
    // Starting from the full path keeps the temporary in the same folder, so the later rename
    // stays a rename and does not have to cross file systems.
    std::filesystem::path temporary = path;
    temporary += "." + std::to_string(entropy()) + std::to_string(entropy()) + ".tmp";
    return temporary;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::uintmax_t largest) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    // The size is checked before the reserve below, so a huge file is refused without asking for
    // its memory.
    if (error || size > largest || !in) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    char block[64 * 1024];
    // The last, partly filled block makes read() fail but still leaves gcount() above 0, so it is
    // appended; the next pass reads nothing and ends the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        bytes.append(block, static_cast<std::size_t>(in.gcount()));
        // Counted again here because the file may have grown since its size was taken.
        if (bytes.size() > largest) {
            return std::nullopt;
        }
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error, and the bytes
    // so far may be incomplete.
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool IsTemporaryName(const std::filesystem::path& name) {
    // "<name>.<digits>.tmp"
    if (name.extension() != std::filesystem::path(u8".tmp")) {
        return false;
    }
    // For "a.json.12.tmp" the stem is "a.json.12" and its extension ".12". The size test comes
    // first: "a.tmp" gives an empty extension, where begin() + 1 would be out of range, and a lone
    // "." has no digits.
    const std::filesystem::path::string_type number = name.stem().extension().native();
    return number.size() > 1 && std::all_of(number.begin() + 1, number.end(),
                                            [](auto c) { return c >= '0' && c <= '9'; });
}

std::optional<StagedFile> StagedFile::Write(const std::filesystem::path& place,
                                            std::string_view bytes) {
    StagedFile staged(TemporaryBeside(place));
    bool written = false;
    {
        std::ofstream out(staged.temporary_, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();  // a disk that filled is seen at the latest here
        written = static_cast<bool>(out);
    }
    // Synced before any rename, so the final name is not given to bytes that are still only in the
    // system's cache.
    if (!written || !SyncFileToDisk(staged.temporary_)) {
        return std::nullopt;  // removed by `staged`
    }
    return staged;
}

// The exchange leaves the source's path empty for certain, which a plain move does not promise;
// otherwise both destructors could remove the same file.
StagedFile::StagedFile(StagedFile&& other) noexcept
    : temporary_(std::exchange(other.temporary_, {})) {}

StagedFile::~StagedFile() {
    if (!temporary_.empty()) {
        std::error_code error;
        std::filesystem::remove(temporary_, error);
    }
}

StagedFile::Placing StagedFile::PlaceAsNew(const std::filesystem::path& path) {
    switch (RenameWithoutReplacing(temporary_, path)) {
        case Renamed::Done:
            temporary_.clear();
            return Placing::Placed;
        case Renamed::NameTaken:
            // temporary_ stays set, so the caller may try again under another name.
            return Placing::NameTaken;
        case Renamed::Failed:
        default:
            return Placing::Failed;
    }
}

bool StagedFile::PlaceReplacing(const std::filesystem::path& path) {
    // Windows refuses to replace a file that someone is reading at that
    // moment (another program listing the kept tests, a virus scanner): it
    // is tried again for a short while before the write counts as failed.
    std::error_code error;
    for (int attempt = 0;; ++attempt) {
        std::filesystem::rename(temporary_, path, error);
        // Up to 51 tries with 50 pauses of 10 ms, so a lasting failure blocks the calling thread
        // for at least half a second. Every error is retried, whatever its cause.
        if (!error || attempt == 50) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (error) {
        return false;
    }
    temporary_.clear();
    return true;
}

WholeFileWrite WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::optional<StagedFile> staged = StagedFile::Write(path, bytes);
    if (!staged) {
        return WholeFileWrite::NotWritten;
    }
    // When the rename fails, `staged` still owns the temporary and removes it on return.
    return staged->PlaceReplacing(path) ? WholeFileWrite::Written : WholeFileWrite::NotReplaced;
}

}  // namespace tonarik::platform
