// The event stream of one instrument and its settings: numbers each event,
// stamps it with the time, encodes it, hands its line to the stream's file
// writer and to whoever listens. Lives on the owner's thread; the numbers go
// on from the last event of the stream's file, so none is used twice.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "base/user_text.h"
#include "event_writer.h"
#include "storage/event_line.h"
#include "storage/event_log.h"

namespace quillmark {

class EventStream : public QObject {
    Q_OBJECT

public:
    EventStream(std::string folder, std::string instrument, int sensitivity, int profit,
                EventLogLimits limits = {}, QObject* parent = nullptr);
    ~EventStream() override;  // writes what is queued

    // "USDCHF_s3p20".
    const std::string& Name() const { return m_name; }
    const std::string& Folder() const { return m_folder; }
    std::uint64_t LastSeq() const { return m_seq; }
    const std::string& Instrument() const { return m_instrument; }
    int Sensitivity() const { return m_sensitivity; }
    int Profit() const { return m_profit; }
    // The time stamped on the last event.
    std::chrono::sys_time<std::chrono::milliseconds> LastTime() const { return m_lastTime; }
    // What the captions say while the file cannot be written; empty when all is well.
    const UserText& Notice() const { return m_notice; }

    // Numbers, stamps, encodes and queues the event; returns its line.
    std::string Emit(const EventBody& body);
    // Waits until the queued lines are in the file, or writing fails.
    void Drain();

    void SetRetryInterval(std::chrono::milliseconds interval);

Q_SIGNALS:
    // Each event as it is queued for its file, in seq order, on the owner's
    // thread: the stream's name, the event's seq and its line (UTF-8 JSON
    // with its line end).
    void eventLine(const QString& stream, quint64 seq, const QByteArray& line);
    void noticeChanged();

private:
    EventWriter& Writer();

    std::string m_folder;
    std::string m_instrument;
    int m_sensitivity;
    int m_profit;
    std::string m_name;
    EventLogLimits m_limits;
    std::chrono::milliseconds m_retryInterval = EventWriter::kRetryInterval;
    std::uint64_t m_seq;
    std::chrono::sys_time<std::chrono::milliseconds> m_lastTime{};
    UserText m_notice;
    std::unique_ptr<EventWriter> m_writer;  // made with the first event
};

}  // namespace quillmark
