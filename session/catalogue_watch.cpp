#include "session/catalogue_watch.h"

#include <QFileInfo>

#include "samples/utf8_path.h"

namespace tonarik::session {

namespace {

// A catalogue is written in a few steps (a temporary file, then a rename):
// told once they are done.
constexpr int SettleMilliseconds = 200;

}  // namespace

CatalogueWatch::CatalogueWatch(const std::vector<std::filesystem::path>& sampleFolders,
                               QObject* parent)
    : QObject(parent), folders_(sampleFolders) {
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] {
        Watch();  // a replaced file is a new one to watch
        Q_EMIT Changed();
    });
    const auto changed = [this](const QString& path) {
        // A folder's change is a catalogue's only when it touched config.ini:
        // sets written into the folder say nothing until they are listed.
        if (QFileInfo(path).isDir()) {
            const QFileInfo catalogue(path + QStringLiteral("/config.ini"));
            if (watcher_.files().contains(catalogue.filePath()) == catalogue.exists()) {
                return;
            }
        }
        settle_.start();
    };
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    Watch();
}

void CatalogueWatch::Watch() {
    for (const std::filesystem::path& folder : folders_) {
        const QString path = QString::fromStdString(PathToUtf8(folder));
        const QString catalogue = path + QStringLiteral("/config.ini");
        if (QFileInfo(path).isDir() && !watcher_.directories().contains(path)) {
            watcher_.addPath(path);
        }
        if (QFileInfo::exists(catalogue) && !watcher_.files().contains(catalogue)) {
            watcher_.addPath(catalogue);
        }
    }
}

}  // namespace tonarik::session
