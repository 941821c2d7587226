#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <vector>

namespace tonarik::session {

// Says when a samples folder's catalogue (config.ini) has changed: written
// by hand or by another program's maker while this one runs. Each file's
// presence, size and time are looked at once a second: a system watch would
// hold the folders open on Windows, where a folder held open cannot be
// removed or renamed.
class CatalogueWatch final : public QObject {
    Q_OBJECT

  public:
    explicit CatalogueWatch(const std::vector<std::filesystem::path>& sampleFolders,
                            QObject* parent = nullptr);

  Q_SIGNALS:
    void Changed();

  private:
    struct Seen {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    [[nodiscard]] std::vector<Seen> Look() const;

    std::vector<QString> catalogues_;
    std::vector<Seen> seen_;
    QTimer poll_;
};

}  // namespace tonarik::session
