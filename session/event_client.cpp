#include "event_client.h"

#include <QTimer>

namespace quillmark {

namespace {

// What is handed to the socket at a time; more follows as it drains.
constexpr qint64 kHighWaterBytes = 64 * 1024;
// The client sends nothing the stream needs: a small limit keeps what it
// sends from costing memory.
constexpr quint64 kMaxIncomingBytes = 4096;
// How long a dropped client has to take its close frame before it is cut.
constexpr int kCloseGraceMs = 2000;

}  // namespace

EventClient::EventClient(QWebSocket* socket, const EventRequest& request, QObject* parent)
    : QObject(parent),
      m_socket(socket),
      m_streamKey(request.streamKey),
      m_since(request.since),
      m_waitsForBacklog(request.since.has_value()) {
    m_socket->setParent(this);
    m_socket->setMaxAllowedIncomingFrameSize(kMaxIncomingBytes);
    m_socket->setMaxAllowedIncomingMessageSize(kMaxIncomingBytes);
    if (m_since) m_lastSeq = *m_since;
    connect(m_socket, &QWebSocket::bytesWritten, this, &EventClient::Pump);
    const auto end = [this] {
        Q_EMIT finished();
        deleteLater();
    };
    connect(m_socket, &QWebSocket::disconnected, this, end);
    // Garbage that came with the handshake may have closed it already.
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        QMetaObject::invokeMethod(this, end, Qt::QueuedConnection);
}

bool EventClient::Wants(const QString& streamKey) const {
    return !m_dropped && (m_streamKey.isEmpty() || m_streamKey == streamKey);
}

void EventClient::Offer(qint64 seq, const QByteArray& line) {
    // Until the stored events come, the new ones wait among the server's recent events.
    if (!m_waitsForBacklog) Queue(seq, line, true);
}

void EventClient::CatchUp(std::vector<std::pair<qint64, QByteArray>> events) {
    m_waitsForBacklog = false;
    for (auto& [seq, line] : events) Queue(seq, line, false);
    Pump();
}

void EventClient::Queue(qint64 seq, const QByteArray& line, bool live) {
    if (m_dropped) return;
    // One stream's seq only grows: what is not newer was sent already.
    if (!m_streamKey.isEmpty()) {
        if (seq <= m_lastSeq) return;
        m_lastSeq = seq;
    }
    m_unsent.push_back(line);
    if (live) {
        m_unsentLiveBytes += line.size();
    } else {
        ++m_unsentStored;
    }
    if (live && m_unsentLiveBytes + m_socket->bytesToWrite() > kMaxUnsentBytes) {
        Drop(QWebSocketProtocol::CloseCodePolicyViolated,
             QStringLiteral("too slow: over %1 bytes of events unsent; reconnect with since=SEQ")
                 .arg(kMaxUnsentBytes));
        return;
    }
    if (live) Pump();
}

void EventClient::Pump() {
    while (!m_unsent.empty() && m_socket->bytesToWrite() < kHighWaterBytes) {
        const QByteArray& line = m_unsent.front();
        m_socket->sendTextMessage(QString::fromUtf8(line));
        if (m_unsentStored > 0) {
            --m_unsentStored;
        } else {
            m_unsentLiveBytes -= line.size();
        }
        m_unsent.pop_front();
    }
}

void EventClient::Drop(QWebSocketProtocol::CloseCode code, const QString& reason) {
    if (m_dropped) return;
    m_dropped = true;
    m_unsent.clear();
    m_unsentLiveBytes = 0;
    m_unsentStored = 0;
    QString text = reason;
    while (text.toUtf8().size() > 123) text.chop(1);
    m_socket->close(code, text);
    m_socket->flush();  // a program that ends may not get to its event loop again
    QTimer::singleShot(kCloseGraceMs, m_socket, &QWebSocket::abort);
}

}  // namespace quillmark
