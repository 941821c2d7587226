/*
 * Listens on the loopback address and answers a request with the stored status and body, or holds
 * its socket open in silence. All of it runs from signals, so nothing is served unless an event
 * loop is turning.
 */
#include "tests/about/local_http_server.h"

namespace tonarik::about::testing {

LocalHttpServer::LocalHttpServer() {
    // Port 0 lets the system pick a free port; Url() reads it back.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal can stand for several waiting sockets.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
        }
    });
}

QUrl LocalHttpServer::Url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(path));
}

void LocalHttpServer::Serve(QTcpSocket* socket) {
    const QByteArray request = socket->readAll();
    if (!request.contains("\r\n\r\n")) {
        return;
    }
    ++requests_;
    if (silent_) {
        held_.append(socket);  // keeps the connection open, says nothing
        return;
    }
    QByteArray response =
        "HTTP/1.1 " + QByteArray::number(status_) + (status_ == 200 ? " OK" : " Not Found") +
        "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body_.size()) +
        "\r\nConnection: close\r\n\r\n" + body_;
    socket->write(response);
    // Closes only once the written bytes are out.
    socket->disconnectFromHost();
}

}  // namespace tonarik::about::testing
