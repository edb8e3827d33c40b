/*
 * Passes an open request from one process to another over a local socket, as one line of JSON each
 * way. The sending side connects, writes the request and waits for the answer line; when it cannot
 * connect, it says so, and the caller can listen in its turn. The listening side collects a full
 * line, runs the handler it was constructed with and returns the problems reported. Both sides
 * depend on the same socket name and on the newline that ends a message.
 */
#include "instance_channel.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

namespace quillmark {

namespace {

// The running program may be inside a dialog; it answers once the request
// is handled, and a program that never answers is given up on.
constexpr int kConnectTimeoutMs = 2000;
constexpr int kAnswerTimeoutMs = 30000;
constexpr qint64 kMaxMessage = 1 << 20;

// Compact JSON contains no raw line break, since those inside strings are escaped, so the added
// newline can mark the end of the message.
QByteArray Encode(const OpenRequest& request) {
    QJsonObject object;
    object[QStringLiteral("drawings")] = QJsonArray::fromStringList(request.drawings);
    object[QStringLiteral("prices")] = QJsonArray::fromStringList(request.prices);
    object[QStringLiteral("savedSettings")] = request.savedSettings;
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// A value that is not an array gives an empty list, and items that are not strings are skipped.
QStringList Strings(const QJsonValue& value) {
    QStringList strings;
    for (const QJsonValue& item : value.toArray()) {
        if (item.isString()) strings << item.toString();
    }
    return strings;
}

}  // namespace

InstanceChannel::InstanceChannel(Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {
    // Limits the socket to the same user's processes. It takes effect only if set before listen.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) Serve(socket);
    });
}

QString InstanceChannel::ServerName() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("quillmark.socket"));
}

// No value means that nothing accepted the connection. A list means that a program was reached:
// empty when it reported no problems, otherwise the problems, including a failed write or a
// missing answer.
std::optional<QStringList> InstanceChannel::HandOver(const OpenRequest& request) {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(kConnectTimeoutMs)) return std::nullopt;
    socket.write(Encode(request));
    if (!socket.waitForBytesWritten(kConnectTimeoutMs))
        return QStringList{QStringLiteral("the running program does not take the request")};
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        // The limit applies to each wait for more data, not to the whole answer.
        if (!socket.waitForReadyRead(kAnswerTimeoutMs))
            return QStringList{QStringLiteral("the running program does not answer")};
        answer += socket.readAll();
    }
    const QJsonObject reply = QJsonDocument::fromJson(answer).object();
    return Strings(reply.value(QStringLiteral("problems")));
}

// Call this only after HandOver found nobody, because a name in use is taken over by removing its
// socket.
bool InstanceChannel::Listen() {
    if (m_server.listen(ServerName())) return true;
    if (m_server.serverError() != QAbstractSocket::AddressInUseError) return false;
    // Nobody answered there a moment ago: the socket of a program that died.
    QLocalServer::removeServer(ServerName());
    return m_server.listen(ServerName());
}

void InstanceChannel::Serve(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // A request can arrive in pieces; until its newline is there, the next readyRead tries
        // again. A sender that exceeds 1048576 bytes without one is cut off.
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kMaxMessage) socket->abort();
            return;
        }
        const QJsonObject object = QJsonDocument::fromJson(socket->readLine(kMaxMessage)).object();
        OpenRequest request;
        request.drawings = Strings(object.value(QStringLiteral("drawings")));
        request.prices = Strings(object.value(QStringLiteral("prices")));
        request.savedSettings = object.value(QStringLiteral("savedSettings")).toBool();
        // The handler may run dialogs, in which the caller can give up.
        const QPointer<QLocalSocket> alive(socket);
        const QStringList problems = m_handler(request);
        if (!alive) return;
        QJsonObject reply;
        reply[QStringLiteral("problems")] = QJsonArray::fromStringList(problems);
        socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
        // Closes only after the pending answer is written; the disconnected signal then frees the
        // socket.
        socket->disconnectFromServer();
    });
}

}  // namespace quillmark
