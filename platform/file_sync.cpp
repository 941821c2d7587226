// Platform code: one of the places with calls of one system only.

#include "platform/file_sync.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tonarik::platform {

bool SyncFileToDisk(const std::filesystem::path& path) {
#ifdef _WIN32
    // FlushFileBuffers needs a handle opened for writing; OPEN_EXISTING makes a missing file fail
    // instead of creating an empty one.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool synced = FlushFileBuffers(file) != 0;
    CloseHandle(file);
    return synced;
#else
    // A read-only descriptor is enough for fsync on Linux, so the file need not be writable.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // Kept before close, whose own result does not count.
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
#endif
}

}  // namespace tonarik::platform
