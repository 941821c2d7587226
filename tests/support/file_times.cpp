/*
 * Sets the last-write time of a file or folder back by a given number of hours, so tests can have
 * old files without waiting. Windows does it through a system handle, other systems through the
 * standard library, and a failure on either throws.
 */
#include "tests/support/file_times.h"

#include <stdexcept>

#ifdef _WIN32
// Platform-specific: a folder's times are set through a handle opened with
// backup semantics, which only Win32 offers.
#include <windows.h>
#endif

namespace tonarik::testing {

void SetLastChangedAgo(const std::filesystem::path& path, std::chrono::hours age) {
#ifdef _WIN32
    HANDLE handle = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot open a file or folder to set its time");
    }
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks{};  // 100-nanosecond units
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    // Counted in ticks: an age of 1 hour takes off 3600 * 10,000,000 = 36,000,000,000.
    ticks.QuadPart -= static_cast<ULONGLONG>(age.count()) * 3600ULL * 10'000'000ULL;
    FILETIME then{};
    then.dwLowDateTime = ticks.LowPart;
    then.dwHighDateTime = ticks.HighPart;
    // The null pointers leave the creation and access times alone.
    const BOOL set = SetFileTime(handle, nullptr, nullptr, &then);
    // Closed before the result is looked at, so the throw below leaks no handle.
    CloseHandle(handle);
    if (!set) {
        throw std::runtime_error("cannot set the time of a file or folder");
    }
#else
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
#endif
}

}  // namespace tonarik::testing
