// Platform code: one of the places with calls of one system only.

#include "platform/disk_sync.h"

#include <QFileDevice>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace tonarik::platform {

bool SyncToDisk(QFileDevice& file) {
    if (!file.isOpen() || !file.flush()) {
        return false;
    }
    const int descriptor = file.handle();
    if (descriptor < 0) {
        return false;
    }
#ifdef _WIN32
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
#else
    return fsync(descriptor) == 0;
#endif
}

}  // namespace tonarik::platform
