#pragma once

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tonarik::study {

// A zip archive written entry by entry (through minizip, with Qt's files
// under it, so any name the system holds works), whole or not at all: the
// archive takes its name only when Commit succeeds.
class ZipWriter final {
  public:
    explicit ZipWriter(const std::filesystem::path& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Adds `name` ("zestawy/Demo/wav.wav") with the bytes of `source`,
    // compressed; false when it could not.
    bool AddFile(const std::string& name, const std::filesystem::path& source);
    bool AddBytes(const std::string& name, const std::string& bytes);
    // Ends the archive and gives it its name; false: nothing was written.
    bool Commit();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// A zip archive read entry by entry. Entries are only ever looked up by
// names the caller knows: nothing in the archive names a path to write.
class ZipReader final {
  public:
    explicit ZipReader(const std::filesystem::path& path);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    [[nodiscard]] bool Opened() const;
    // The entry `name`'s bytes, when it holds at most `largest`; nothing
    // when there is no such entry, it is larger or it is damaged.
    [[nodiscard]] std::optional<std::string> Read(const std::string& name, std::uint64_t largest);
    // Writes the entry `name` to `target` (a new file); false when there is
    // no such entry, it is larger than `largest`, damaged, or not written.
    bool Extract(const std::string& name, const std::filesystem::path& target,
                 std::uint64_t largest);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tonarik::study
