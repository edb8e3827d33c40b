#include "instance_channel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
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

// A request as a start writes it: an object with the two lists of paths.
std::optional<OpenRequest> Decode(const QByteArray& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue drawings = object.value(QStringLiteral("drawings"));
    const QJsonValue prices = object.value(QStringLiteral("prices"));
    if (!drawings.isArray() || !prices.isArray()) return std::nullopt;
    for (const QJsonArray& list : {drawings.toArray(), prices.toArray()}) {
        for (const QJsonValue& item : list) {
            if (!item.isString()) return std::nullopt;
        }
    }
    return OpenRequest{Strings(drawings), Strings(prices),
                       object.value(QStringLiteral("savedSettings")).toBool()};
}

// The other end of a connected local socket runs as this user.
bool PeerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                        &size) == 0 &&
           peer.uid == ::getuid();
}

// The start that sent a request has closed its end: it gave up waiting (the
// program was stopped a while) and said so, so the request is not carried out.
bool CallerHasGone(const QLocalSocket& socket) {
    char byte = 0;
    return ::recv(static_cast<int>(socket.socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT) ==
           0;
}

// A folder of the temporary folder that only this user can reach, made when
// missing; empty when what stands there is not such a folder.
QString PrivateTemporaryFolder() {
    const QString folder =
        QDir(QDir::tempPath()).filePath(QStringLiteral("quillmark-%1").arg(::getuid()));
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        return {};
    }
    return folder;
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
    // Qt gives the runtime folder only when it is this user's and private.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = PrivateTemporaryFolder();
    if (folder.isEmpty()) return {};
    return QDir(folder).filePath(QStringLiteral("quillmark.socket"));
}

std::optional<QStringList> InstanceChannel::HandOver(const OpenRequest& request) {
    const QString name = ServerName();
    if (name.isEmpty()) return std::nullopt;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectTimeoutMs) || !PeerIsThisUser(socket)) return std::nullopt;
    socket.write(Encode(request));
    if (!socket.waitForBytesWritten(kConnectTimeoutMs))
        return QStringList{QStringLiteral("the running program does not take the request")};
    QByteArray answer;
    while (!answer.endsWith('\n')) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs)) {
            return QStringList{
                QStringLiteral("the running program did not answer within %1 s; it may still "
                               "open what it was given")
                    .arg(kAnswerTimeoutMs / 1000)};
        }
        answer += socket.readAll();
    }
    const QJsonObject reply = QJsonDocument::fromJson(answer).object();
    return Strings(reply.value(QStringLiteral("problems")));
}

bool InstanceChannel::Listen() {
    const QString name = ServerName();
    if (name.isEmpty()) return false;
    // Listening replaces whatever socket is there: a program that answers
    // there serves already (two starts at once), and only the socket of one
    // that died is taken over.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(kConnectTimeoutMs)) return false;
    QLocalServer::removeServer(name);
    return m_server.listen(name);
}

void InstanceChannel::Serve(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsThisUser(*socket)) {
        socket->abort();
        return;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kMaxMessage) socket->abort();
            return;
        }
        const auto reply = [socket](const QStringList& problems) {
            QJsonObject object;
            object[QStringLiteral("problems")] = QJsonArray::fromStringList(problems);
            socket->write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
            socket->disconnectFromServer();
        };
        const std::optional<OpenRequest> request = Decode(socket->readLine(kMaxMessage));
        if (!request) {
            reply({QStringLiteral("the running program cannot read the request")});
            return;
        }
        if (CallerHasGone(*socket)) {
            socket->abort();
            return;
        }
        // The handler may run dialogs, in which the caller can give up.
        const QPointer<QLocalSocket> alive(socket);
        const QStringList problems = m_handler(*request);
        if (alive) reply(problems);
    });
}

}  // namespace quillmark
