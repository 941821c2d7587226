/*
 * Turns the running executable's version into dotted text: one function reads it as two packed
 * 32-bit words, another splits them into four numbers. A failed read travels on as an empty
 * optional and comes out as zeros.
 */
#include "common/file_version.h"

#include "common/U_WspolneFunkcje.h"
#include "common/build_version.h"

#include <vector>

#ifdef _WIN32
// Platform-specific: the version resource can only be read through Win32.
#include <windows.h>
#endif

namespace tonarik::common {

QString FormatFileVersion(std::optional<FileVersionWords> words) {
    const FileVersionWords w = words.value_or(FileVersionWords{});
    // The high half of each word comes first: 0x00010002 gives "1.2".
    return QStringLiteral("%1.%2.%3.%4")
        .arg(w.mostSignificant >> 16)
        .arg(w.mostSignificant & 0xFFFF)
        .arg(w.leastSignificant >> 16)
        .arg(w.leastSignificant & 0xFFFF);
}

std::optional<FileVersionWords> ReadExecutableVersion() {
#ifdef _WIN32
    // The running executable's own file, with or without an application object.
    std::vector<wchar_t> path(32768);
    if (GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())) == 0) {
        return std::nullopt;
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.data(), &ignored);
    if (size == 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> buffer(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoW(path.data(), 0, size, buffer.data()) ||
        !VerQueryValueW(buffer.data(), L"\\", reinterpret_cast<void**>(&info), &length) ||
        info == nullptr || length < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    // info points into buffer, so the words are copied out before buffer is freed.
    return FileVersionWords{info->dwFileVersionMS, info->dwFileVersionLS};
#else
    // Packed as Windows does it; a part above 65535 would spill into its neighbour or be lost.
    return FileVersionWords{(BuildVersion[0] << 16) | BuildVersion[1],
                            (BuildVersion[2] << 16) | BuildVersion[3]};
#endif
}

QString GetFileVersionString() {
    return FormatFileVersion(ReadExecutableVersion());
}

}  // namespace tonarik::common
