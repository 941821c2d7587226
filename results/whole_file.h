#pragma once

#include <QByteArray>
#include <QString>

namespace tonarik {

// Writes `bytes` to `path` whole or not at all: through a temporary file
// beside it, every write checked (unbuffered, so a disk that fills part-way
// is seen at once), then renamed over `path`. On failure `path` is as it was
// and no temporary file is left.
[[nodiscard]] bool WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tonarik
