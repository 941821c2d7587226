#pragma once

#include <optional>
#include <string>

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace tonarik::about {

// Fetches the remote info file into memory, without blocking: Finished comes
// with the file's bytes, or with nothing when the request failed, timed out,
// or the answer grew past MaxBytes. Nothing goes through the temporary
// folder, so a file planted there is never read as the server's answer and
// the window never waits for the network.
class UpdateCheck final : public QObject {
    Q_OBJECT

  public:
    static constexpr qint64 MaxBytes = 64 * 1024;

    explicit UpdateCheck(QObject* parent = nullptr);

    // Starts fetching `url`; a fetch still under way is dropped.
    void Start(const QUrl& url, int timeoutMilliseconds);

  Q_SIGNALS:
    void Finished(const std::optional<std::string>& file);

  private:
    QNetworkAccessManager* network_;
    QNetworkReply* reply_ = nullptr;
};

}  // namespace tonarik::about
