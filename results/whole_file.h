#pragma once

#include <QByteArray>
#include <QString>

namespace tonarik {

// The kept tests' and spreadsheet files' way to the one whole-file writer
// (platform/whole_file.h): `bytes` written to `path` whole or not at all, and
// put on the disk. On failure `path` is as it was.
[[nodiscard]] bool WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tonarik
