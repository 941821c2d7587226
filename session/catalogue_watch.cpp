/*
 * Compares a fresh snapshot of each folder's config.ini with the last one on a timer, and emits
 * one signal however many files differ.
 */
#include "session/catalogue_watch.h"

#include <QFileInfo>

#include "samples/utf8_path.h"

namespace tonarik::session {

namespace {

constexpr int PollMilliseconds = 1000;

}  // namespace

CatalogueWatch::CatalogueWatch(const std::vector<std::filesystem::path>& sampleFolders,
                               QObject* parent)
    : QObject(parent) {
    for (const std::filesystem::path& folder : sampleFolders) {
        catalogues_.push_back(QString::fromStdString(PathToUtf8(folder / "config.ini")));
    }
    // The baseline comes before the first tick, so files already there do not count as a change.
    seen_ = Look();
    poll_.setInterval(PollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, [this] {
        std::vector<Seen> now = Look();
        if (now != seen_) {
            seen_ = std::move(now);
            Q_EMIT Changed();
        }
    });
    poll_.start();
}

std::vector<CatalogueWatch::Seen> CatalogueWatch::Look() const {
    std::vector<Seen> seen;
    for (const QString& catalogue : catalogues_) {
        const QFileInfo file(catalogue);
        // A missing file gives a default Seen, equal from poll to poll, so only its appearing or
        // vanishing counts.
        seen.push_back(file.exists() ? Seen{true, file.size(), file.lastModified()} : Seen{});
    }
    return seen;
}

}  // namespace tonarik::session
