#include "results/whole_file.h"

#include <QSaveFile>

namespace tonarik {

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        static_cast<void>(file.commit());  // discards the temporary file
        return false;
    }
    return file.commit();
}

}  // namespace tonarik
