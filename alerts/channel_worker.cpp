/*
 * Runs one channel's deliveries on a thread of its own. Post puts messages into a bounded queue,
 * and Run takes them out one by one, delivers with retries, and reports each attempt to the log
 * and the outcome callback. One mutex guards the queue, the drop count and the two flags, and it
 * is not held during a delivery or a write to the log. The log is held by reference and has to
 * outlive the worker.
 */
#include "channel_worker.h"

namespace quillmark {

// The thread starts at once and uses the other members, so m_thread has to stay the last one
// declared.
ChannelWorker::ChannelWorker(QString channel, std::unique_ptr<Sender> sender, DeliveryLimits limits,
                             DeliveryLog& log, Outcome outcome)
    : m_channel(std::move(channel)),
      m_sender(std::move(sender)),
      m_limits(limits),
      m_log(log),
      m_outcome(std::move(outcome)),
      m_thread([this] { Run(); }) {}

ChannelWorker::~ChannelWorker() {
    {
        // Set under the lock, so that the worker cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_all();
    m_thread.join();
    LogDropped();
}

void ChannelWorker::Post(AlertMessage message) {
    {
        const std::lock_guard lock(m_mutex);
        // Makes room first: at a limit of 100 with 100 waiting, one goes and the new one brings it
        // back to 100. The limit must be at least 1, or the loop would pop from an empty queue.
        while (int(m_queue.size()) >= m_limits.queueLimit) {
            m_queue.pop_front();
            ++m_dropped;
        }
        m_queue.push_back(std::move(message));
    }
    m_wake.notify_all();
}

void ChannelWorker::LogDropped() {
    int dropped = 0;
    {
        const std::lock_guard lock(m_mutex);
        std::swap(dropped, m_dropped);
    }
    if (dropped > 0) m_log.Overflow(m_channel, dropped);
}

bool ChannelWorker::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    // The message under delivery has already left the queue, so m_busy has to be tested too.
    return m_idle.wait_for(lock, timeout, [this] { return m_queue.empty() && !m_busy; });
}

bool ChannelWorker::Pause(std::chrono::milliseconds pause) {
    std::unique_lock lock(m_mutex);
    // A new post wakes this wait as well, but the condition looks only at m_ending, so the pause
    // is not cut short.
    return !m_wake.wait_for(lock, pause, [this] { return m_ending; });
}

void ChannelWorker::Run() {
    for (;;) {
        // Said by the worker, so that posting never waits for the log's file.
        LogDropped();
        AlertMessage message;
        {
            std::unique_lock lock(m_mutex);
            m_busy = false;
            m_idle.notify_all();
            m_wake.wait(lock, [this] { return m_ending || !m_queue.empty(); });
            // Tested before the queue is read, so ending leaves waiting messages unsent.
            if (m_ending) return;
            message = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
        }
        auto pause = m_limits.firstPause;
        for (int attempt = 1;; ++attempt) {
            const DeliveryResult result = m_sender->Deliver(message);
            const bool final = result.delivered || attempt >= m_limits.attempts;
            m_log.Attempt(message.event.id, m_channel, attempt,
                          result.delivered ? QStringLiteral("delivered")
                          : final          ? QStringLiteral("dropped")
                                           : QStringLiteral("failed"),
                          result.reason);
            if (m_outcome) m_outcome(message, result, final);
            if (final || !Pause(pause)) break;
            // With 5 attempts and a first pause of 2 s, the pauses are 2, 4, 8 and 16 s.
            pause *= 2;
        }
    }
}

}  // namespace quillmark
