// The local WebSocket server of the event stream. It listens on 127.0.0.1
// only, lets in the clients that show the token, and sends each of them the
// events of the streams it asked for (event_request.h has the addresses):
// with ?since=SEQ first the stored events after SEQ, which the owner reads
// from its files, then every new one, without a gap or a repeat.
//
// It lives on the thread that publishes (the program's main thread) and never
// waits for a client: one that falls behind is dropped with a close reason.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QWebSocketServer>
#include <deque>
#include <functional>
#include <set>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace quillmark {

class EventClient;

class EventServer : public QObject {
    Q_OBJECT

public:
    // The stored events of a stream with a seq above `since`, oldest first,
    // one JSON object a line without the line end. Called on a thread of the
    // server's own, at most two at once; it and what it uses must outlive the server.
    using Backlog = std::function<std::vector<QByteArray>(const QString& streamKey, qint64 since)>;

    // Connections served at once, handshakes included; more are refused (HTTP 503).
    static constexpr int kMaxClients = 64;
    // The newest events of each stream kept here, for the clients that catch
    // up while the owner's files are still being written.
    static constexpr std::size_t kRecentPerStream = 256;

    // Port 0 takes a free port (Port() tells which).
    EventServer(quint16 port, QByteArray token, Backlog backlog, QObject* parent = nullptr);
    ~EventServer() override;  // closes every connection

    // Starts listening; false, with the reason in ErrorText(), when it cannot.
    bool Listen();
    quint16 Port() const;
    const QString& ErrorText() const { return m_error; }
    // The connections being served, handshakes included.
    int ConnectionCount();

public Q_SLOTS:
    // A new event of `streamKey` ("USDCHF_s25p20"): one JSON object with a
    // whole-number "seq", without the line end. Returns at once.
    void Publish(const QString& streamKey, const QByteArray& line);

private:
    struct Recent {
        std::deque<std::pair<qint64, QByteArray>> events;
        qint64 forgottenThrough = -1;  // the newest seq let go of
    };
    struct StoredEvents {
        std::vector<std::pair<qint64, QByteArray>> events;  // seq and line, seq growing
        QString error;
    };

    void Accept();
    void Inspect(QTcpSocket* socket);
    void Refuse(QTcpSocket* socket, int status, const QByteArray& text);
    void Admit(QTcpSocket* socket);
    void Serve();
    void StartCatchUp(EventClient* client);
    void FinishCatchUp(EventClient* client, StoredEvents stored);

    quint16 m_port;
    QByteArray m_token;
    Backlog m_backlog;
    QString m_error;
    QTcpServer* m_listener;
    QWebSocketServer m_webSockets;
    std::set<QTcpSocket*> m_waiting;  // sockets whose request is not yet read
    // Handed over for the WebSocket handshake; null once it failed.
    std::vector<QPointer<QTcpSocket>> m_handshaking;
    std::vector<EventClient*> m_clients;  // until their connection ends
    QHash<QString, Recent> m_recent;
    QThreadPool m_readers;  // last: waits for the backlog reads before the rest goes
};

}  // namespace quillmark
