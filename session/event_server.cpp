/*
 * Serves events to local WebSocket clients, but reads each HTTP request itself first so that it
 * can refuse with a readable answer. A connection moves from m_waiting, where its head is
 * inspected, to m_handshaking and, once the handshake is done, to m_clients. Publish keeps a short
 * tail of each stream and offers new events to the clients. For a client that asks for older
 * events, a worker thread reads them and FinishCatchUp joins them with the tail, or drops the
 * client when a gap would remain.
 */
#include "event_server.h"

#include <QFile>
#include <QFutureWatcher>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QtConcurrent/QtConcurrentRun>

#include "event_client.h"
#include "event_request.h"
#include "event_token.h"

namespace quillmark {

namespace {

// Connections whose request is still being read; more are cut at once.
constexpr std::size_t kMaxWaiting = 4 * EventServer::kMaxClients;
constexpr qint64 kMaxHeadBytes = 16 * 1024;
constexpr int kRequestTimeoutMs = 5000;
constexpr int kCloseGraceMs = 2000;

QByteArray StatusText(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 408:
            return "Request Timeout";
        case 431:
            return "Request Header Fields Too Large";
        default:
            return "Service Unavailable";
    }
}

// A line that is not JSON, or whose seq is missing, fractional or negative, gives nothing; 0 is a
// valid seq.
std::optional<qint64> SeqOf(const QByteArray& line) {
    constexpr qint64 kNone = -1;
    const qint64 seq =
        QJsonDocument::fromJson(line).object().value(QLatin1String("seq")).toInteger(kNone);
    if (seq < 0) return std::nullopt;
    return seq;
}

}  // namespace

EventServer::EventServer(quint16 port, QByteArray token, Backlog backlog, QObject* parent)
    : QObject(parent),
      m_port(port),
      m_token(std::move(token)),
      m_backlog(std::move(backlog)),
      m_listener(new QTcpServer(this)),
      m_webSockets(QStringLiteral("quillmark"), QWebSocketServer::NonSecureMode) {
    m_listener->setListenBacklogSize(static_cast<int>(kMaxWaiting));
    m_listener->setMaxPendingConnections(static_cast<int>(kMaxWaiting));
    m_webSockets.setMaxPendingConnections(kMaxClients);
    m_webSockets.setHandshakeTimeout(kRequestTimeoutMs);
    m_readers.setMaxThreadCount(2);
    connect(m_listener, &QTcpServer::pendingConnectionAvailable, this, &EventServer::Accept);
    connect(&m_webSockets, &QWebSocketServer::newConnection, this, &EventServer::Serve);
}

EventServer::~EventServer() {
    m_listener->close();
    const std::vector<EventClient*> clients = m_clients;
    for (EventClient* client : clients) {
        // Comes before Drop, so that the client's finished signal no longer changes m_clients
        // while the server is being destroyed.
        client->disconnect(this);
        client->Drop(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("the program ends"));
    }
}

bool EventServer::Listen() {
    if (m_listener->listen(QHostAddress::LocalHost, m_port)) return true;
    m_error = QStringLiteral("cannot listen for event clients on 127.0.0.1:%1: %2")
                  .arg(m_port)
                  .arg(m_listener->errorString());
    return false;
}

quint16 EventServer::Port() const {
    // With m_port 0 the system chooses the port, so the listener is asked for the real one.
    return m_listener->serverPort();
}

void EventServer::Accept() {
    while (QTcpSocket* socket = m_listener->nextPendingConnection()) {
        if (m_waiting.size() >= kMaxWaiting) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_waiting.insert(socket);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Inspect(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_waiting.erase(socket);
            socket->deleteLater();
        });
        // The timer hangs on the socket, so the disconnect(this) in Refuse and Admit does not
        // cancel it; the test of m_waiting keeps it from touching a connection that is already
        // answered or admitted.
        QTimer::singleShot(kRequestTimeoutMs, socket, [this, socket] {
            if (m_waiting.contains(socket)) Refuse(socket, 408, "the request did not come in time");
        });
    }
}

// The request is read before it is answered, so that a refusal reaches the
// client instead of a reset connection; it stays in the socket for the
// WebSocket handshake.
void EventServer::Inspect(QTcpSocket* socket) {
    if (!m_waiting.contains(socket)) return;
    // Each readyRead looks at the head from its start again, as peek takes nothing out. A head
    // still without its empty line at 16384 bytes is refused; before that the method waits for
    // more.
    const QByteArray bytes = socket->peek(kMaxHeadBytes);
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0) {
        if (bytes.size() >= kMaxHeadBytes) Refuse(socket, 431, "the request is too long");
        return;
    }
    const std::optional<RequestHead> head = ParseRequestHead(QByteArrayView(bytes).first(end + 4));
    if (!head) return Refuse(socket, 400, "this is a WebSocket server of Quillmark's events");
    if (head->tokens.isEmpty())
        return Refuse(socket, 401,
                      "no token: send the header \"Authorization: Bearer TOKEN\" or add "
                      "?token=TOKEN, the token being the contents of " +
                          QFile::encodeName(EventTokenPath()));
    // Each token shown must match, so a right one beside a wrong one is refused. An empty m_token
    // matches nothing.
    for (const QByteArray& token : head->tokens) {
        if (m_token.isEmpty() || !SameToken(token, m_token))
            return Refuse(socket, 401, "wrong token");
    }
    if (!head->upgrade)
        return Refuse(socket, 400,
                      "this address takes WebSocket clients only, e.g. python3 -m websockets "
                      "ws://127.0.0.1:" +
                          QByteArray::number(Port()) + "/?token=TOKEN");
    // Handshakes under way count too; otherwise a burst of connections could pass the limit before
    // any of them became a client.
    if (ConnectionCount() >= kMaxClients)
        return Refuse(socket, 503,
                      "too many clients: at most " + QByteArray::number(kMaxClients) + " at once");
    Admit(socket);
}

void EventServer::Refuse(QTcpSocket* socket, int status, const QByteArray& text) {
    m_waiting.erase(socket);
    // This also removes Accept's clean-up on disconnect, so deleteLater is connected anew below,
    // before disconnectFromHost can end the connection.
    socket->disconnect(this);
    // The newline counts: "wrong token" is 11 bytes and gives a Content-Length of 12.
    const QByteArray body = text + '\n';
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + StatusText(status) +
                          "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n";
    if (status == 401) response += "WWW-Authenticate: Bearer realm=\"quillmark events\"\r\n";
    if (status == 503) response += "Retry-After: 10\r\n";
    socket->write(response + "\r\n" + body);
    // Whatever else the client sends is read away, so that the connection ends
    // in order and the answer is not lost to a reset.
    socket->readAll();
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    QTimer::singleShot(kCloseGraceMs, socket, &QTcpSocket::abort);
}

void EventServer::Admit(QTcpSocket* socket) {
    m_waiting.erase(socket);
    socket->disconnect(this);
    // Held weakly: when a handshake fails and the socket is deleted, the pointer turns null and
    // ConnectionCount sweeps it out.
    m_handshaking.emplace_back(socket);
    m_webSockets.handleConnection(socket);
}

int EventServer::ConnectionCount() {
    std::erase_if(m_handshaking, [](const QPointer<QTcpSocket>& socket) { return !socket; });
    return static_cast<int>(m_handshaking.size() + m_clients.size());
}

void EventServer::Serve() {
    while (QWebSocket* socket = m_webSockets.nextPendingConnection()) {
        // The WebSocket keeps the TCP socket to itself; the client's port tells which it was.
        std::erase_if(m_handshaking, [socket](const QPointer<QTcpSocket>& handed) {
            return !handed || handed->peerPort() == socket->peerPort();
        });
        const EventRequest request = ParseEventTarget(socket->requestUrl());
        auto* client = new EventClient(socket, request, this);
        // Listed from the start, even when its address is refused, so it counts against
        // kMaxClients until its connection ends.
        m_clients.push_back(client);
        connect(client, &EventClient::finished, this,
                [this, client] { std::erase(m_clients, client); });
        if (!request.error.isEmpty()) {
            client->Drop(QWebSocketProtocol::CloseCodePolicyViolated, request.error);
        } else if (client->WaitsForBacklog()) {
            StartCatchUp(client);
        }
    }
}

void EventServer::StartCatchUp(EventClient* client) {
    // The watcher is the client's child and the client is the context of the handler, so nothing
    // runs for a client that is gone when the reading ends. The job gets copies of the backlog,
    // key and since, because it runs on another thread.
    auto* watcher = new QFutureWatcher<StoredEvents>(client);
    connect(watcher, &QFutureWatcher<StoredEvents>::finished, client, [this, client, watcher] {
        FinishCatchUp(client, watcher->future().takeResult());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(
        &m_readers, [backlog = m_backlog, key = client->StreamKey(), since = *client->Since()] {
            StoredEvents stored;
            try {
                qint64 newest = since;
                for (QByteArray& line : backlog ? backlog(key, since) : std::vector<QByteArray>{}) {
                    const std::optional<qint64> seq = SeqOf(line);
                    if (seq && *seq > newest)
                        stored.events.emplace_back(newest = *seq, std::move(line));
                }
            } catch (const std::exception& e) {
                stored.error = QString::fromLocal8Bit(e.what());
            } catch (...) {
                stored.error = QStringLiteral("an unknown fault");
            }
            return stored;
        }));
}

void EventServer::FinishCatchUp(EventClient* client, StoredEvents stored) {
    if (!stored.error.isEmpty()) {
        client->Drop(QWebSocketProtocol::CloseCodeBadOperation,
                     QStringLiteral("the stored events cannot be read: ") + stored.error.left(80));
        return;
    }
    // The files may not hold the newest events yet: those come from the
    // recent ones, and whatever both hold is sent once.
    const qint64 newest = stored.events.empty() ? *client->Since() : stored.events.back().first;
    const Recent recent = m_recent.value(client->StreamKey());
    // If the files end at 45 and forgottenThrough is 50, events 46 to 50 can come from neither
    // side, so the client has to ask again; files that end at 50 join the tail without a gap.
    if (newest < recent.forgottenThrough) {
        // Between what the files hold and what is kept here lie events neither has.
        client->Drop(QWebSocketProtocol::CloseCodeBadOperation,
                     QStringLiteral("events after seq %1 are not stored yet: reconnect with "
                                    "since=%1 in a moment")
                         .arg(newest));
        return;
    }
    // Nothing here returns to the event loop before CatchUp, so with Publish called on this thread
    // no event falls between the tail and the live ones.
    for (const auto& [seq, line] : recent.events) {
        if (seq > newest) stored.events.emplace_back(seq, line);
    }
    client->CatchUp(std::move(stored.events));
}

void EventServer::Publish(const QString& streamKey, const QByteArray& line) {
    const std::optional<qint64> seq = SeqOf(line);
    if (!seq) {
        qWarning("quillmark: an event of %s without a whole-number seq is not sent: %s",
                 qPrintable(streamKey), line.left(200).constData());
        return;
    }
    Recent& recent = m_recent[streamKey];
    // Kept before it is offered, and even without clients: one still waiting for its backlog
    // ignores the offer and gets the event from here in FinishCatchUp.
    recent.events.emplace_back(*seq, line);
    if (recent.events.size() > kRecentPerStream) {
        recent.forgottenThrough = recent.events.front().first;
        recent.events.pop_front();
    }
    // A client dropped on the way may leave the list at once.
    const std::vector<EventClient*> clients = m_clients;
    // A client that ends during the loop goes through deleteLater, so the pointers in the copy
    // stay valid until control is back in the event loop.
    for (EventClient* client : clients) {
        if (client->Wants(streamKey)) client->Offer(*seq, line);
    }
}

}  // namespace quillmark
