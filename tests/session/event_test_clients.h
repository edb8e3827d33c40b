// Clients of the event server for its tests and its benchmark, all on
// 127.0.0.1: a WebSocket client that keeps what it gets, a plain request
// whose answer is read whole, and a client that never reads.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QWebSocket>

namespace quillmark::testing {

// An event of a stream as the program writes it, padded to about `bytes`.
inline QByteArray EventLine(const QString& streamKey, qint64 seq, int bytes = 0) {
    const QString instrument = streamKey.section(QLatin1Char('_'), 0, 0);
    QByteArray line = QStringLiteral(R"({"v":1,"seq":%1,"time":"2027-01-03T16:00:00.000Z",)"
                                     R"("instrument":"%2","sensitivity":25,"profit":20,)"
                                     R"("kind":"signal","side":"buy","strength":7)")
                          .arg(seq)
                          .arg(instrument)
                          .toUtf8();
    if (bytes > line.size()) line += ",\"pad\":\"" + QByteArray(bytes - line.size(), 'x') + '"';
    return line + '}';
}

inline qint64 SeqOfLine(const QByteArray& line) {
    return static_cast<qint64>(QJsonDocument::fromJson(line).object().value("seq").toDouble(-1));
}

inline QUrl EventUrl(quint16 port, const QString& pathAndQuery) {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(pathAndQuery));
}

class EventTestClient {
public:
    EventTestClient() {
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { received.append(text.toUtf8()); });
    }
    void Open(quint16 port, const QString& pathAndQuery, const QByteArray& bearer = {}) {
        QNetworkRequest request(EventUrl(port, pathAndQuery));
        if (!bearer.isEmpty()) request.setRawHeader("Authorization", "Bearer " + bearer);
        socket.open(request);
    }
    bool Connected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    bool Closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }
    QList<qint64> Seqs() const {
        QList<qint64> seqs;
        for (const QByteArray& line : received) seqs.append(SeqOfLine(line));
        return seqs;
    }

    QWebSocket socket;
    QList<QByteArray> received;
};

// Sends `bytes` and keeps the whole answer, read until the server closes.
class RawTestClient {
public:
    RawTestClient(quint16 port, const QByteArray& bytes) {
        QObject::connect(&socket, &QTcpSocket::connected, [this, bytes] { socket.write(bytes); });
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { answer += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    bool Closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    QTcpSocket socket;
    QByteArray answer;
};

inline QByteArray Handshake(const QByteArray& target, const QByteArray& extraHeaders = {}) {
    return "GET " + target +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n" +
           extraHeaders + "\r\n";
}

// A WebSocket client that asks for the events and then never reads them,
// with a small receive buffer so that it stalls soon.
class StalledTestClient {
public:
    StalledTestClient(quint16 port, const QByteArray& target) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int small = 4096;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_ok = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        const QByteArray request = Handshake(target);
        m_ok = m_ok && ::send(m_fd, request.constData(), static_cast<size_t>(request.size()),
                              MSG_NOSIGNAL) == request.size();
    }
    ~StalledTestClient() { ::close(m_fd); }
    StalledTestClient(const StalledTestClient&) = delete;
    StalledTestClient& operator=(const StalledTestClient&) = delete;
    bool Sent() const { return m_ok; }

private:
    int m_fd = -1;
    bool m_ok = false;
};

}  // namespace quillmark::testing
