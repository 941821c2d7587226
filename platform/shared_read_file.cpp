// Platform code: one of the places with calls of one system only.

#include "platform/shared_read_file.h"

#include <algorithm>
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tonarik::platform {

#ifdef _WIN32

namespace {

// On Windows handle_ holds the HANDLE itself; the POSIX half below keeps a descriptor's number in
// the same field.
HANDLE HandleOf(void* handle) {
    return static_cast<HANDLE>(handle);
}

}  // namespace

std::unique_ptr<SharedReadFile> SharedReadFile::Open(const std::filesystem::path& path) {
    // FILE_SHARE_DELETE: renaming, moving or deleting it is left to the user.
    const HANDLE handle = CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    // CreateFileW reports failure with this value, not with null. The object is made only after a
    // successful open, so the destructor has a real handle to close.
    if (handle == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    std::unique_ptr<SharedReadFile> file(new SharedReadFile);
    file->handle_ = handle;
    return file;
}

SharedReadFile::~SharedReadFile() {
    CloseHandle(HandleOf(handle_));
}

std::int64_t SharedReadFile::Read(void* into, std::int64_t bytes) {
    std::int64_t total = 0;
    auto* at = static_cast<char*>(into);
    while (total < bytes) {
        // ReadFile takes a 32-bit count, so a request is cut into pieces of at most 1 GiB; 3 GiB
        // takes at least three calls.
        const auto chunk = static_cast<DWORD>(std::min<std::int64_t>(bytes - total, 1 << 30));
        DWORD read = 0;
        // Success with 0 bytes is the end of the file. An error ends the loop too, so the caller
        // sees both as a count below `bytes`, with the bytes already read kept.
        if (!ReadFile(HandleOf(handle_), at + total, chunk, &read, nullptr) || read == 0) {
            break;
        }
        total += read;
    }
    return total;
}

// Gives the new position counted from the file's start, whatever `from` was, or -1 on failure.
// `offset` may be negative from Here or End: -10 from End in a 100-byte file gives 90.
std::int64_t SharedReadFile::Seek(std::int64_t offset, From from) {
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    const DWORD method = from == From::Start  ? FILE_BEGIN
                         : from == From::Here ? FILE_CURRENT
                                              : FILE_END;
    if (!SetFilePointerEx(HandleOf(handle_), distance, &position, method)) {
        return -1;
    }
    return position.QuadPart;
}

std::int64_t SharedReadFile::Tell() const {
    LARGE_INTEGER zero;
    zero.QuadPart = 0;
    LARGE_INTEGER position;
    // Moving by zero from the current place changes nothing but reports the position.
    return SetFilePointerEx(HandleOf(handle_), zero, &position, FILE_CURRENT) ? position.QuadPart
                                                                              : -1;
}

std::int64_t SharedReadFile::Length() const {
    LARGE_INTEGER size;
    return GetFileSizeEx(HandleOf(handle_), &size) ? size.QuadPart : -1;
}

#else

namespace {

// The descriptor travels as an integer inside the pointer and is never dereferenced. Descriptor 0
// is valid, so a null handle_ does not mean that no file is open.
int DescriptorOf(void* handle) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(handle));
}

}  // namespace

// POSIX leaves renaming and deleting an open file to anyone allowed to.
std::unique_ptr<SharedReadFile> SharedReadFile::Open(const std::filesystem::path& path) {
    // O_CLOEXEC keeps the descriptor from passing to programs this process starts.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    std::unique_ptr<SharedReadFile> file(new SharedReadFile);
    file->handle_ = reinterpret_cast<void*>(static_cast<std::intptr_t>(descriptor));
    return file;
}

SharedReadFile::~SharedReadFile() {
    close(DescriptorOf(handle_));
}

std::int64_t SharedReadFile::Read(void* into, std::int64_t bytes) {
    std::int64_t total = 0;
    auto* at = static_cast<char*>(into);
    while (total < bytes) {
        // One call may give fewer bytes than asked, so the loop goes on until the request is
        // filled or a call gives 0 (end) or -1 (error). Asking for 10 bytes with 4 left reads 4,
        // then 0, and returns 4.
        const ssize_t read =
            ::read(DescriptorOf(handle_), at + total, static_cast<std::size_t>(bytes - total));
        if (read <= 0) {
            break;
        }
        total += read;
    }
    return total;
}

std::int64_t SharedReadFile::Seek(std::int64_t offset, From from) {
    // Must keep the same meaning of From as the Windows Seek above, with the last case standing
    // for the end of the file.
    const int whence = from == From::Start ? SEEK_SET : from == From::Here ? SEEK_CUR : SEEK_END;
    const off_t position = lseek(DescriptorOf(handle_), static_cast<off_t>(offset), whence);
    return position < 0 ? -1 : static_cast<std::int64_t>(position);
}

std::int64_t SharedReadFile::Tell() const {
    const off_t position = lseek(DescriptorOf(handle_), 0, SEEK_CUR);
    return position < 0 ? -1 : static_cast<std::int64_t>(position);
}

std::int64_t SharedReadFile::Length() const {
    struct stat status {};
    // Asks the system on each call, so a file still growing gives its present size; the reading
    // position stays where it was.
    return fstat(DescriptorOf(handle_), &status) == 0 ? static_cast<std::int64_t>(status.st_size)
                                                      : -1;
}

#endif

}  // namespace tonarik::platform
