#pragma once

#include <QString>

class QSettings;

namespace tonarik::session {

// Records the installation once: when the stored "Path" names an existing
// file nothing is written; otherwise "Version", "Path" and "Name" are. A
// record that cannot be written is left as it is; the program goes on.
void RegisterInstall(QSettings& record, const QString& executablePath, const QString& version,
                     const QString& name);

}  // namespace tonarik::session
