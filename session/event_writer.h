// The events of one stream, appended to its file on a thread of their own,
// in the order given: a tick only hands a line over and never waits for the
// disk. A file that cannot be written is tried again at the next line and
// every retry interval, keeping the lines meanwhile; the owner hears once
// when writing starts failing and once when it works again.
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "storage/event_log.h"

namespace quillmark {

class EventWriter : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kRetryInterval{5'000};
    // Lines kept while the file cannot be written; beyond, the oldest go.
    static constexpr std::size_t kMaxPending = 100'000;

    EventWriter(std::string folder, std::string stream, EventLogLimits limits = {},
                std::chrono::milliseconds retryInterval = kRetryInterval,
                QObject* parent = nullptr);
    ~EventWriter() override;  // one last try for what is queued

    // Queues one line, with its line end.
    void Post(std::string line);
    // Waits until every queued line is written, or writing fails.
    void Drain();
    void SetRetryInterval(std::chrono::milliseconds interval);

Q_SIGNALS:
    // Emitted on the writer's thread; a queued connection brings them over.
    void failed(const QString& reason);
    void recovered();

private:
    void Work();

    EventLog m_log;
    std::chrono::milliseconds m_retryInterval;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::string> m_lines;
    bool m_failing = false;
    bool m_stopping = false;
    bool m_writing = false;
    std::thread m_thread;
};

}  // namespace quillmark
