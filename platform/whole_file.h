#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tonarik::platform {

enum class WholeFileWrite {
    Written,
    NotWritten,   // the disk is full, or writing is not allowed
    NotReplaced,  // written, but it could not take the place of `path`
};

// The one way a file is written whole or not at all: into a temporary file
// beside `path`, every write checked, put on the disk itself, then renamed
// over `path`. On failure `path` is as it was and no temporary file is left.
[[nodiscard]] WholeFileWrite WriteWholeFile(const std::filesystem::path& path,
                                            std::string_view bytes);

// The bytes of the regular file at `path` (links followed), at most
// `largest` of them; nothing for anything else in a folder the user controls
// (a FIFO would block, a device never end), for a file larger than that
// (whatever it claims, also one growing while it is read), or for one that
// cannot be read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                                       std::uintmax_t largest);

// Whether `name` is one of the temporary names the writers here give a file
// beside its place ("….NNN.tmp"): what a writer stopped mid-way leaves.
[[nodiscard]] bool IsTemporaryName(const std::filesystem::path& name);

// A file written whole and put on the disk under a temporary name beside
// where it goes, not yet under its own: removed when this goes, unless it was
// placed.
class StagedFile final {
  public:
    // `bytes` written beside `place` (in its folder); nothing when the disk
    // refuses, with no temporary file left.
    [[nodiscard]] static std::optional<StagedFile> Write(const std::filesystem::path& place,
                                                         std::string_view bytes);
    ~StagedFile();
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&&) = delete;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    enum class Placing { Placed, NameTaken, Failed };
    // Gives the file the name `path` only when no file has it, in one step:
    // two writers never take the same name, and no empty file ever stands
    // under it.
    [[nodiscard]] Placing PlaceAsNew(const std::filesystem::path& path);
    // Gives it the name `path`, replacing what is there.
    [[nodiscard]] bool PlaceReplacing(const std::filesystem::path& path);

  private:
    explicit StagedFile(std::filesystem::path temporary) : temporary_(std::move(temporary)) {}
    std::filesystem::path temporary_;  // empty once placed
};

}  // namespace tonarik::platform
