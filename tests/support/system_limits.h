#pragma once

// Faults of the system that tests bring about on purpose. POSIX only: this
// is the one place of the tests that calls the system directly.

#include <cstdint>
#include <filesystem>

namespace tonarik::testing {

// While it lives, files this process writes cannot grow past `bytes`: a
// write beyond fails as on a full disk (the signal it would raise is
// ignored meanwhile).
class FileSizeLimit final {
  public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    std::uint64_t previous_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

// Makes a named pipe at `path`; false when it could not be made.
[[nodiscard]] bool MakeFifo(const std::filesystem::path& path);

}  // namespace tonarik::testing
