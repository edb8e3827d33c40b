/*
 * Moves lines from a queue to the stream's log on one worker thread. Post and the worker share the
 * queue and its flags under one mutex, which is released while a line is appended, so posting does
 * not wait for the disk. A line leaves the queue after its append succeeds; after a failure the
 * worker pauses and tries the same line again.
 */
#include "event_writer.h"

#include <utility>

namespace quillmark {

EventWriter::EventWriter(std::string folder, std::string stream, EventLogLimits limits,
                         std::chrono::milliseconds retryInterval, QObject* parent)
    : QObject(parent),
      m_log(std::move(folder), std::move(stream), limits),
      m_retryInterval(retryInterval) {
    // Started last, when the members Work() uses are ready.
    m_thread = std::thread([this] { Work(); });
}

// The worker goes on until the queue is empty or an append fails, and the join waits for that.
EventWriter::~EventWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void EventWriter::Post(std::string line) {
    {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(line));
        if (m_lines.size() > kMaxPending) m_lines.pop_front();
    }
    m_wake.notify_one();
}

void EventWriter::Drain() {
    std::unique_lock lock(m_mutex);
    // A failure also ends the wait, or a full disk would hold the caller until it is cleared.
    m_idle.wait(lock, [this] { return (m_lines.empty() && !m_writing) || m_failing; });
}

void EventWriter::SetRetryInterval(std::chrono::milliseconds interval) {
    {
        const std::lock_guard lock(m_mutex);
        m_retryInterval = interval;
    }
    m_wake.notify_one();
}

void EventWriter::Work() {
    std::unique_lock lock(m_mutex);
    bool retryNow = false;
    for (;;) {
        if (m_failing && !m_stopping && !retryNow) {
            // No condition here: a new line, a changed interval or the timeout each leads to
            // another try.
            m_wake.wait_for(lock, m_retryInterval);
        } else if (!retryNow) {
            m_wake.wait(lock, [this] { return m_stopping || !m_lines.empty(); });
        }
        retryNow = false;
        if (m_lines.empty()) {
            if (m_stopping) return;
            continue;
        }
        // The line stays queued until it is written: a failure keeps it.
        const std::string line = m_lines.front();
        m_writing = true;
        lock.unlock();
        std::string reason;
        const bool written = m_log.Append(line, &reason);
        lock.lock();
        m_writing = false;
        if (written) {
            // While the lock was open, Post may have dropped this line from a full queue. The
            // comparison keeps the next line from being removed unwritten.
            if (!m_lines.empty() && m_lines.front() == line) m_lines.pop_front();
            const bool wasFailing = m_failing;
            m_failing = false;
            retryNow = !m_lines.empty();
            if (wasFailing) {
                // Emitted without the lock, so a directly connected slot can call Post or Drain.
                lock.unlock();
                Q_EMIT recovered();
                lock.lock();
            }
        } else {
            const bool wasFailing = m_failing;
            m_failing = true;
            m_idle.notify_all();
            if (m_stopping) return;  // the last try failed: nothing more can be done
            if (!wasFailing) {
                lock.unlock();
                Q_EMIT failed(QString::fromStdString(reason));
                lock.lock();
            }
            continue;
        }
        if (m_lines.empty()) m_idle.notify_all();
    }
}

}  // namespace quillmark
