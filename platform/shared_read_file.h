#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace tonarik::platform {

// A file opened for reading only, that the user may still rename, move or
// delete while it is open (Windows otherwise refuses that for as long as any
// program reads the file). What was opened stays readable to the end.
class SharedReadFile final {
  public:
    // Nothing when `path` cannot be opened for reading.
    [[nodiscard]] static std::unique_ptr<SharedReadFile> Open(const std::filesystem::path& path);
    ~SharedReadFile();
    SharedReadFile(const SharedReadFile&) = delete;
    SharedReadFile& operator=(const SharedReadFile&) = delete;

    // Reads up to `bytes` bytes; how many were read (0 at the end or on an
    // error).
    std::int64_t Read(void* into, std::int64_t bytes);
    enum class From { Start, Here, End };
    // Moves to `offset` from `from`; the new position, or -1 when it cannot.
    std::int64_t Seek(std::int64_t offset, From from);
    // The position, or -1.
    [[nodiscard]] std::int64_t Tell() const;
    // The file's length, or -1.
    [[nodiscard]] std::int64_t Length() const;

  private:
    SharedReadFile() = default;
    void* handle_ = nullptr;  // the system's own: a HANDLE, or a descriptor
};

}  // namespace tonarik::platform
