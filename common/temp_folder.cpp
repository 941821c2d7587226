/*
 * Gives the system's temporary folder in native form, ending in a separator if it exists, so names
 * can be appended.
 */
#include <QDir>
#include <QFileInfo>

#include "common/U_WspolneFunkcje.h"

namespace tonarik::common {

QString GetTempFolder() {
    QString path = QDir::toNativeSeparators(QDir::tempPath());
    const QString separator = QDir::separator();
    if (!path.isEmpty() && QFileInfo(path).isDir() && !path.endsWith(separator)) {
        path += separator;
    }
    return path;
}

}  // namespace tonarik::common
