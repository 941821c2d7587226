// Platform code: one of the places with calls of one system only.

#include "platform/file_sync.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace tonarik::platform {

bool SyncFileToDisk(const std::filesystem::path& path) {
#ifdef _WIN32
    // FlushFileBuffers needs a handle opened for writing, though nothing is written here.
    // OPEN_EXISTING keeps a missing file from being created.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool synced = FlushFileBuffers(file) != 0;
    CloseHandle(file);
    return synced;
#else
    // Reading rights are enough for fsync, which covers the file's data whichever descriptor wrote
    // it.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
#endif
}

Renamed RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
    // Without MOVEFILE_REPLACE_EXISTING the move fails on a name in use.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0) {
        return Renamed::Done;
    }
    // Read straight after the failed move, before another system call can overwrite it.
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? Renamed::NameTaken
                                                                       : Renamed::Failed;
#else
#ifdef RENAME_NOREPLACE
    // Tries three ways, strongest first: a rename that refuses a used name, a hard link, then a
    // look followed by a rename. Each falls through only when the system lacks that way; other
    // errors end the attempt.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return Renamed::Done;
    }
    if (errno == EEXIST) {
        return Renamed::NameTaken;
    }
    // EINVAL means the file system does not know the flag, ENOSYS that the kernel lacks the call.
    if (errno != EINVAL && errno != ENOSYS) {
        return Renamed::Failed;
    }
#endif
    // A second name made in one step, and the first let go.
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return Renamed::Done;
    }
    if (errno == EEXIST) {
        return Renamed::NameTaken;
    }
    // File systems without hard links answer with one of these; Linux also gives EPERM for a
    // folder, which cannot be linked.
    if (errno != EPERM && errno != EOPNOTSUPP) {
        return Renamed::Failed;
    }
    // No links either: look, then rename.
    std::error_code error;
    // When the look itself fails, exists returns false and sets `error`, so both are tested: an
    // unknown answer must not count as a free name.
    if (std::filesystem::exists(to, error) || error) {
        return error ? Renamed::Failed : Renamed::NameTaken;
    }
    std::filesystem::rename(from, to, error);
    return error ? Renamed::Failed : Renamed::Done;
#endif
}

}  // namespace tonarik::platform
