/*
 * Turns an event body into a numbered, timed line and passes it on twice: first to the stream's
 * file writer, then to listeners by signal, without waiting for the disk. The last used number is
 * read from the stored files at construction. The writer, with its thread, starts at the first
 * event, and its reports of failure and recovery come back through queued connections, so the
 * notice changes on the owner's thread.
 */
#include "event_stream.h"

#include <QtGlobal>
#include <utility>

#include "session_notices.h"

namespace quillmark {

// m_seq is read with m_folder and m_name, and m_name is built from m_instrument, so these members
// must stay declared in this order.
EventStream::EventStream(std::string folder, std::string instrument, int sensitivity, int profit,
                         EventLogLimits limits, QObject* parent)
    : QObject(parent),
      m_folder(std::move(folder)),
      m_instrument(std::move(instrument)),
      m_sensitivity(sensitivity),
      m_profit(profit),
      m_name(EventStreamName(m_instrument, sensitivity, profit)),
      m_limits(limits),
      m_seq(ReadLastEventSeq(m_folder, m_name, limits.keptFiles)) {}

EventStream::~EventStream() = default;

void EventStream::SetRetryInterval(std::chrono::milliseconds interval) {
    m_retryInterval = interval;
    if (m_writer) m_writer->SetRetryInterval(interval);
}

EventWriter& EventStream::Writer() {
    if (m_writer) return *m_writer;
    m_writer = std::make_unique<EventWriter>(m_folder, m_name, m_limits, m_retryInterval);
    // Said once per run of failures, in the captions and the log.
    connect(
        m_writer.get(), &EventWriter::failed, this,
        [this](const QString& reason) {
            m_notice = EventsFailedNotice(reason.toStdString());
            qWarning("quillmark: %s", m_notice.English().c_str());
            Q_EMIT noticeChanged();
        },
        Qt::QueuedConnection);
    connect(
        m_writer.get(), &EventWriter::recovered, this,
        [this] {
            if (m_notice.empty()) return;
            m_notice = {};
            Q_EMIT noticeChanged();
        },
        Qt::QueuedConnection);
    return *m_writer;
}

std::string EventStream::Emit(const EventBody& body) {
    const auto now =
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    m_lastTime = now;
    // With 41 as the last stored number this event gets 42, and LastSeq() says 42 from here on.
    const EventHead head{++m_seq, now, m_instrument, m_sensitivity, m_profit};
    std::string line = EncodeEvent(head, body);
    Writer().Post(line);
    Q_EMIT eventLine(QString::fromStdString(m_name), head.seq,
                     QByteArray(line.data(), static_cast<qsizetype>(line.size())));
    return line;
}

void EventStream::Drain() {
    if (m_writer) m_writer->Drain();
}

}  // namespace quillmark
