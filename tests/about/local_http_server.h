#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace tonarik::about::testing {

// A tiny HTTP server on 127.0.0.1 that answers every request the same way:
// with a status and a body, or not at all.
class LocalHttpServer final : public QObject {
  public:
    LocalHttpServer();

    void Answer(int status, const QByteArray& body) {
        status_ = status;
        body_ = body;
        silent_ = false;
    }
    void NeverAnswer() { silent_ = true; }

    [[nodiscard]] QUrl Url(const QString& path) const;
    [[nodiscard]] int Requests() const { return requests_; }

  private:
    void Serve(QTcpSocket* socket);

    QTcpServer server_;
    int status_ = 200;
    QByteArray body_;
    bool silent_ = false;
    int requests_ = 0;
    QList<QPointer<QTcpSocket>> held_;
};

}  // namespace tonarik::about::testing
