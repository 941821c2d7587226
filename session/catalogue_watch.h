#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <vector>

namespace tonarik::session {

// Says when a samples folder's catalogue (config.ini) may have changed:
// written by hand or by another program's maker while this one runs. The
// folders are watched as well as the files, since a catalogue written whole
// replaces its file (which a watch on the file alone would lose) or is made
// where there was none. Changes in quick succession are told once.
class CatalogueWatch final : public QObject {
    Q_OBJECT

  public:
    explicit CatalogueWatch(const std::vector<std::filesystem::path>& sampleFolders,
                            QObject* parent = nullptr);

  Q_SIGNALS:
    void Changed();

  private:
    void Watch();

    std::vector<std::filesystem::path> folders_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
};

}  // namespace tonarik::session
