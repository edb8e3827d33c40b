// One client of the event stream: its WebSocket, the stream it asked for and
// what still waits to be sent to it. Sends go out as fast as the client takes
// them; one that lets too much pile up is dropped, so that whoever publishes
// never waits for it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QWebSocket>
#include <deque>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "event_request.h"

namespace quillmark {

class EventClient : public QObject {
    Q_OBJECT

public:
    // What may wait for a client, in the socket and here, before it is dropped.
    static constexpr qint64 kMaxUnsentBytes = 1 << 20;

    // Takes `socket`; a request with `since` waits for CatchUp before it gets events.
    EventClient(QWebSocket* socket, const EventRequest& request, QObject* parent = nullptr);

    const QString& StreamKey() const { return m_streamKey; }
    bool Wants(const QString& streamKey) const;
    bool WaitsForBacklog() const { return m_waitsForBacklog; }
    std::optional<qint64> Since() const { return m_since; }

    // A new event of a stream it wants.
    void Offer(qint64 seq, const QByteArray& line);
    // The stored events after its `since`, oldest first: from now on it gets new ones too.
    void CatchUp(std::vector<std::pair<qint64, QByteArray>> events);
    // Closes the connection with `reason` (cut to the 123 bytes a close frame
    // holds); one that is not closed soon is cut off.
    void Drop(QWebSocketProtocol::CloseCode code, const QString& reason);

Q_SIGNALS:
    // The connection ended; the client deletes itself next.
    void finished();

private:
    void Queue(qint64 seq, const QByteArray& line, bool live);
    void Pump();

    QWebSocket* m_socket;
    QString m_streamKey;
    std::optional<qint64> m_since;
    bool m_waitsForBacklog = false;
    bool m_dropped = false;
    qint64 m_lastSeq = std::numeric_limits<qint64>::min();
    std::deque<QByteArray> m_unsent;
    qint64 m_unsentLiveBytes = 0;
    std::size_t m_unsentStored = 0;  // the first ones of m_unsent are stored events
};

}  // namespace quillmark
