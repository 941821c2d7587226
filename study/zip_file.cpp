/*
 * Writes and reads zip archives with minizip, whose file calls are routed to Qt file devices
 * opened here. A ZipWriter takes entries through AddBytes and AddFile into a QSaveFile, and the
 * archive appears under its name only when Commit succeeds. The first failure sticks, so later
 * additions and the commit fail too. A ZipReader finds an entry by name, compares its declared
 * size with the caller's limit, and then counts the bytes actually unpacked against that same
 * limit.
 */
#include "study/zip_file.h"

#include <QFile>
#include <QSaveFile>

#include <unzip.h>
#include <zip.h>

#include <array>
#include <fstream>

#include "samples/utf8_path.h"

namespace tonarik::study {

namespace {

// minizip's file functions over a QFileDevice the caller opened: the
// "file name" minizip passes on is that device.
voidpf OpenDevice(voidpf, const void* device, int) {
    // The pointer returned here is the stream minizip hands to the other callbacks. The open mode
    // is ignored because the device is already open.
    return const_cast<void*>(device);
}
uLong ReadDevice(voidpf, voidpf stream, void* buffer, uLong size) {
    const qint64 read = static_cast<QIODevice*>(stream)->read(static_cast<char*>(buffer),
                                                              static_cast<qint64>(size));
    // A failed read counts as 0 bytes, since -1 turned into the unsigned result would look like a
    // huge count.
    return read < 0 ? 0 : static_cast<uLong>(read);
}
uLong WriteDevice(voidpf, voidpf stream, const void* buffer, uLong size) {
    const qint64 written = static_cast<QIODevice*>(stream)->write(static_cast<const char*>(buffer),
                                                                  static_cast<qint64>(size));
    // A count below the size asked for is how minizip learns that a write failed.
    return written < 0 ? 0 : static_cast<uLong>(written);
}
ZPOS64_T TellDevice(voidpf, voidpf stream) {
    return static_cast<ZPOS64_T>(static_cast<QIODevice*>(stream)->pos());
}
long SeekDevice(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* device = static_cast<QIODevice*>(stream);
    // Stays 0 for an offset counted from the start. In a file of 1000 bytes, offset 0 from the end
    // seeks to 1000.
    qint64 base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) {
        base = device->pos();
    } else if (origin == ZLIB_FILEFUNC_SEEK_END) {
        base = device->size();
    }
    return device->seek(base + static_cast<qint64>(offset)) ? 0 : -1;
}
// minizip calls this from its own close, but a QSaveFile has to stay open until it is committed.
int CloseDevice(voidpf, voidpf) {
    return 0;  // the owner closes it
}
int DeviceError(voidpf, voidpf stream) {
    return static_cast<QFileDevice*>(stream)->error() == QFileDevice::NoError ? 0 : 1;
}

// The opaque pointer stays null, as the callbacks ignore it and receive the device as their
// stream.
zlib_filefunc64_def DeviceFunctions() {
    zlib_filefunc64_def functions{};
    functions.zopen64_file = OpenDevice;
    functions.zread_file = ReadDevice;
    functions.zwrite_file = WriteDevice;
    functions.ztell64_file = TellDevice;
    functions.zseek64_file = SeekDevice;
    functions.zclose_file = CloseDevice;
    functions.zerror_file = DeviceError;
    return functions;
}

// Goes through UTF-8 so that the name does not depend on the system's narrow encoding.
QString QtPath(const std::filesystem::path& path) {
    return QString::fromStdString(PathToUtf8(path));
}

}  // namespace

// While `failed` is false, `zip` is an open archive. The reverse does not hold: after a failed
// addition `zip` is still open and the destructor closes it.
struct ZipWriter::State {
    QSaveFile file;
    zipFile zip = nullptr;
    bool failed = false;
};

ZipWriter::ZipWriter(const std::filesystem::path& path) : state_(std::make_unique<State>()) {
    state_->file.setFileName(QtPath(path));
    if (!state_->file.open(QIODevice::WriteOnly)) {
        state_->failed = true;
        return;
    }
    zlib_filefunc64_def functions = DeviceFunctions();
    state_->zip = zipOpen2_64(&state_->file, APPEND_STATUS_CREATE, nullptr, &functions);
    state_->failed = state_->zip == nullptr;
}

ZipWriter::~ZipWriter() {
    // Null after Commit, so the archive is not closed twice. Closing still writes to the device,
    // so it has to happen before the state is destroyed.
    if (state_->zip != nullptr) {
        zipClose(state_->zip, nullptr);
    }
    // Not committed: the save file is dropped, nothing takes the name.
}

bool ZipWriter::AddBytes(const std::string& name, const std::string& bytes) {
    if (state_->failed) {
        return false;
    }
    zip_fileinfo info{};
    // The steps run in order and stop at the first that fails. The final 1 of the open call turns
    // on ZIP64 for the entry.
    state_->failed =
        zipOpenNewFileInZip64(state_->zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                              Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1) != ZIP_OK ||
        zipWriteInFileInZip(state_->zip, bytes.data(), static_cast<unsigned>(bytes.size())) !=
            ZIP_OK ||
        zipCloseFileInZip(state_->zip) != ZIP_OK;
    return !state_->failed;
}

bool ZipWriter::AddFile(const std::string& name, const std::filesystem::path& source) {
    if (state_->failed) {
        return false;
    }
    std::ifstream in(source, std::ios::binary);
    zip_fileinfo info{};
    // The source is tested before the entry is begun, so an unreadable file adds no entry, though
    // it still fails the whole archive.
    if (!in || zipOpenNewFileInZip64(state_->zip, name.c_str(), &info, nullptr, 0, nullptr, 0,
                                     nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1) != ZIP_OK) {
        state_->failed = true;
        return false;
    }
    std::array<char, 1 << 16> buffer{};
    // The last read usually comes up short and ends the loop, yet its bytes count: a file of
    // 100000 bytes gives 65536 and then 34464. An empty file gives 0 and becomes an empty entry.
    while (in && !state_->failed) {
        in.read(buffer.data(), buffer.size());
        const auto got = static_cast<unsigned>(in.gcount());
        state_->failed = got > 0 && zipWriteInFileInZip(state_->zip, buffer.data(), got) != ZIP_OK;
    }
    // Only bad() is asked, because reaching the end of the file sets the fail bit as well.
    state_->failed = state_->failed || in.bad() || zipCloseFileInZip(state_->zip) != ZIP_OK;
    return !state_->failed;
}

bool ZipWriter::Commit() {
    if (state_->failed) {
        return false;
    }
    // Closing writes the archive's directory, so it must come before the file is committed. If it
    // fails, the commit is skipped and the target name is left as it was.
    const int closed = zipClose(state_->zip, nullptr);
    state_->zip = nullptr;
    state_->failed = true;  // once
    return closed == ZIP_OK && state_->file.commit();
}

struct ZipReader::State {
    QFile file;
    unzFile zip = nullptr;
};

// A failure to open is not reported here. It leaves `zip` null, which Opened tells and which makes
// Read and Extract fail.
ZipReader::ZipReader(const std::filesystem::path& path) : state_(std::make_unique<State>()) {
    state_->file.setFileName(QtPath(path));
    if (state_->file.open(QIODevice::ReadOnly)) {
        zlib_filefunc64_def functions = DeviceFunctions();
        state_->zip = unzOpen2_64(&state_->file, &functions);
    }
}

ZipReader::~ZipReader() {
    if (state_->zip != nullptr) {
        unzClose(state_->zip);
    }
}

bool ZipReader::Opened() const {
    return state_->zip != nullptr;
}

namespace {

// Opens the entry `name` of at most `largest` bytes; its size, or nothing.
std::optional<std::uint64_t> OpenEntry(unzFile zip, const std::string& name,
                                       std::uint64_t largest) {
    // The 1 asks for a case-sensitive match of the name.
    if (zip == nullptr || unzLocateFile(zip, name.c_str(), 1) != UNZ_OK) {
        return std::nullopt;
    }
    unz_file_info64 info{};
    // The declared size is checked before the entry is opened. After a failure no entry is open,
    // so callers have nothing to close.
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > largest || unzOpenCurrentFile(zip) != UNZ_OK) {
        return std::nullopt;
    }
    return info.uncompressed_size;
}

// Reads the open entry to its end through `take`, never past `largest`
// whatever its header said; false when it is damaged (its CRC too).
template <typename Take>
bool ReadEntry(unzFile zip, std::uint64_t largest, Take take) {
    std::array<char, 1 << 16> buffer{};
    std::uint64_t total = 0;
    int got = 0;
    bool ok = true;
    while ((got = unzReadCurrentFile(zip, buffer.data(), buffer.size())) > 0) {
        total += static_cast<std::uint64_t>(got);
        // The limit is tested before the chunk is passed on. With a limit of 100000 and two chunks
        // of 65536, the second brings the total to 131072 and is refused.
        if (total > largest || !take(buffer.data(), static_cast<std::size_t>(got))) {
            ok = false;
            break;
        }
    }
    // Runs after an early stop too, so that the reader can open another entry. A negative `got`
    // marks a read error, and 0 the proper end.
    const int closed = unzCloseCurrentFile(zip);  // UNZ_CRCERROR for a damaged entry
    return ok && got == 0 && closed == UNZ_OK;
}

}  // namespace

std::optional<std::string> ZipReader::Read(const std::string& name, std::uint64_t largest) {
    // The test is whether a size came back, not its value, so an entry of 0 bytes is read as an
    // empty string.
    if (!OpenEntry(state_->zip, name, largest)) {
        return std::nullopt;
    }
    std::string bytes;
    const bool read = ReadEntry(state_->zip, largest, [&bytes](const char* data, std::size_t size) {
        bytes.append(data, size);
        return true;
    });
    return read ? std::optional(std::move(bytes)) : std::nullopt;
}

bool ZipReader::Extract(const std::string& name, const std::filesystem::path& target,
                        std::uint64_t largest) {
    if (!OpenEntry(state_->zip, name, largest)) {
        return false;
    }
    QFile out(QtPath(target));
    // NewOnly refuses a target that already exists. ReadEntry does not run then, so the entry has
    // to be closed here.
    if (!out.open(QIODevice::NewOnly)) {
        unzCloseCurrentFile(state_->zip);
        return false;
    }
    const bool read = ReadEntry(state_->zip, largest, [&out](const char* data, std::size_t size) {
        return out.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
    });
    // Closing flushes what is still buffered, so the error is asked for only afterwards.
    out.close();
    return read && out.error() == QFileDevice::NoError;
}

}  // namespace tonarik::study
