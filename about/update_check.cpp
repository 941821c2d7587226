/*
 * Runs one request at a time. Start drops the previous reply, sends a new request and returns; the
 * two handlers then enforce the size limit and turn the outcome into one Finished signal.
 */
#include "about/update_check.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace tonarik::about {

UpdateCheck::UpdateCheck(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {}

void UpdateCheck::Start(const QUrl& url, int timeoutMilliseconds) {
    if (reply_ != nullptr) {
        // Must precede abort(), which emits finished and would report the dropped fetch as a
        // failure. With the handler cut off, deleteLater has to be called here too.
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMilliseconds);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = network_->get(request);
    reply_ = reply;

    // A reply that says or turns out to be too large is not read on.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        if (received > MaxBytes || total > MaxBytes) {
            // Set before abort(), because that runs the finished handler, which reads this mark,
            // before it returns.
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply_ == reply) {
            reply_ = nullptr;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Status 0 means the reply carried no HTTP status, as with a file: address.
        const bool ok = reply->error() == QNetworkReply::NoError &&
                        !reply->property("tooLarge").toBool() && (status == 0 || status == 200);
        if (!ok) {
            Q_EMIT Finished(std::nullopt);
            return;
        }
        // Asking for one byte more tells an answer of exactly 65536 bytes, accepted, from a longer
        // one.
        const QByteArray bytes = reply->read(MaxBytes + 1);
        if (bytes.size() > MaxBytes) {
            Q_EMIT Finished(std::nullopt);
            return;
        }
        Q_EMIT Finished(bytes.toStdString());
    });
}

}  // namespace tonarik::about
