/*
 * Keeps the installation record on one existing executable: a second copy run from elsewhere
 * changes nothing until the file at the stored path is gone, then takes the record over.
 */
#include "session/install_record.h"

#include <QFileInfo>
#include <QSettings>

namespace tonarik::session {

void RegisterInstall(QSettings& record, const QString& executablePath, const QString& version,
                     const QString& name) {
    const QString stored = record.value(QStringLiteral("Path")).toString();
    if (!stored.isEmpty() && QFileInfo(stored).isFile()) {
        return;
    }
    record.setValue(QStringLiteral("Version"), version);
    record.setValue(QStringLiteral("Path"), executablePath);
    record.setValue(QStringLiteral("Name"), name);
    record.sync();
}

}  // namespace tonarik::session
