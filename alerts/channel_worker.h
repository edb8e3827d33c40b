// One channel's queue and worker thread. Posting never waits for a delivery,
// so a slow or failing channel delays neither a tick, the board nor another
// channel. A failed attempt is tried again after a pause that doubles each
// time, up to the channel's number of attempts; then the message is dropped.
// A full queue drops its oldest messages.
#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "alert_event.h"
#include "delivery_log.h"
#include "sender.h"

namespace quillmark {

struct DeliveryLimits {
    int attempts = 5;
    std::chrono::milliseconds firstPause{2000};
    int queueLimit = 100;
};

class ChannelWorker {
public:
    // Called on the worker thread after each attempt; final: no more attempts follow.
    using Outcome =
        std::function<void(const AlertMessage& message, const DeliveryResult& result, bool final)>;

    ChannelWorker(QString channel, std::unique_ptr<Sender> sender, DeliveryLimits limits,
                  DeliveryLog& log, Outcome outcome = {});
    ~ChannelWorker();  // ends the attempt under way and drops what waits
    ChannelWorker(const ChannelWorker&) = delete;
    ChannelWorker& operator=(const ChannelWorker&) = delete;

    void Post(AlertMessage message);
    // Waits until nothing is queued or under way; false when the time ran out.
    bool WaitIdle(std::chrono::milliseconds timeout);
    const QString& Channel() const { return m_channel; }

private:
    void Run();
    void LogDropped();
    // Sleeps up to pause; false when the worker is ending.
    bool Pause(std::chrono::milliseconds pause);

    QString m_channel;
    std::unique_ptr<Sender> m_sender;
    DeliveryLimits m_limits;
    DeliveryLog& m_log;
    Outcome m_outcome;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<AlertMessage> m_queue;
    int m_dropped = 0;  // since the log last said so
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread;
};

}  // namespace quillmark
