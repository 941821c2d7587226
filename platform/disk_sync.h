#pragma once

class QFileDevice;

namespace tonarik::platform {

// Asks the system to put what was written to `file` on the disk itself (not
// only in its cache), so that a crash or a power cut right after leaves it
// there. False when the file is not open or the system refuses.
[[nodiscard]] bool SyncToDisk(QFileDevice& file);

}  // namespace tonarik::platform
