// Servers on 127.0.0.1 that the live feed's tests talk to: HTTP answered by
// a script, and a WebSocket server whose connections the test drives.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <functional>
#include <list>
#include <memory>
#include <optional>

namespace quillmark::testing {

inline QByteArray HttpReply(int status, const QByteArray& body, const QByteArray& extra = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Status\r\nContent-Type: application/json\r\n" + extra +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

// Answers each request with what the handler gives for its head (request
// line and headers); no answer at all when it gives nothing.
class TestHttpServer {
public:
    using Handler = std::function<std::optional<QByteArray>(const QByteArray& head)>;

    explicit TestHttpServer(Handler handler) : handler_(std::move(handler)) {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
        Listen(0);
    }

    bool Listen(quint16 port) { return server_.listen(QHostAddress::LocalHost, port); }
    // Stops listening and drops every connection.
    void Drop() {
        server_.close();
        for (auto& socket : sockets_) socket->abort();
        sockets_.clear();
    }
    quint16 port() const { return port_ ? port_ : (port_ = server_.serverPort()); }
    QString Url(const char* path) const {
        return QString("http://127.0.0.1:%1%2").arg(port()).arg(QLatin1String(path));
    }

private:
    void Accept() {
        while (QTcpSocket* raw = server_.nextPendingConnection()) {
            auto socket = std::shared_ptr<QTcpSocket>(raw, [](QTcpSocket* s) { s->deleteLater(); });
            sockets_.push_back(socket);
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(raw, &QTcpSocket::readyRead, raw, [this, raw, buffer] {
                buffer->append(raw->readAll());
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0) return;
                const auto reply = handler_(buffer->left(end));
                buffer->clear();
                if (!reply) return;  // never answers
                raw->write(*reply);
                raw->disconnectFromHost();
            });
        }
    }

    Handler handler_;
    QTcpServer server_;
    mutable quint16 port_ = 0;
    std::list<std::shared_ptr<QTcpSocket>> sockets_;
};

// Hands each new connection to the test.
class TestWebSocketServer {
public:
    using Handler = std::function<void(QWebSocket& socket, int number)>;

    explicit TestWebSocketServer(Handler handler, quint16 port = 0)
        : handler_(std::move(handler)),
          server_(QStringLiteral("feed test"), QWebSocketServer::NonSecureMode) {
        QObject::connect(&server_, &QWebSocketServer::newConnection, [this] {
            while (QWebSocket* socket = server_.nextPendingConnection()) {
                sockets_.emplace_back(socket);
                handler_(*socket, ++connections_);
            }
        });
        server_.listen(QHostAddress::LocalHost, port);
    }

    QString Url() const { return QString("ws://127.0.0.1:%1/stream").arg(server_.serverPort()); }
    int connections() const { return connections_; }

private:
    Handler handler_;
    QWebSocketServer server_;
    std::list<std::unique_ptr<QWebSocket>> sockets_;
    int connections_ = 0;
};

}  // namespace quillmark::testing
