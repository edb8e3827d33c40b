// The alerts of the program: takes every event line of the streams, applies
// each channel's rules and hands the messages to the channel's worker. Lives
// on the program's thread; the deliveries happen on the workers' threads and
// their outcomes come back here as signals.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "alert_config.h"
#include "channel_filter.h"
#include "channel_worker.h"
#include "delivery_log.h"

namespace quillmark {

class AlertDispatcher : public QObject {
    Q_OBJECT

public:
    using SenderFactory = std::function<std::unique_ptr<Sender>(const ChannelConfig&)>;
    using Clock = std::function<QDateTime()>;

    AlertDispatcher(AlertConfig config, SenderFactory factory, const QString& logPath,
                    QObject* parent = nullptr);
    ~AlertDispatcher() override;

    const AlertConfig& Config() const { return m_config; }
    bool Enabled(const QString& channel) const;
    // On or off for this run; alerts.ini is left as it is.
    void SetEnabled(const QString& channel, bool enabled);
    // A test alert through every enabled channel; returns how many it went to.
    int SendTest();
    void Snooze(std::chrono::minutes span);
    // Sends the folded messages whose cool-down has ended; a timer calls it every second.
    void SendDue();
    bool WaitIdle(std::chrono::milliseconds timeout);
    void SetClock(Clock clock) { m_clock = std::move(clock); }

public Q_SLOTS:
    void onEventLine(const QString& stream, quint64 seq, const QByteArray& line);

Q_SIGNALS:
    // After each attempt; final: none follows.
    void attempted(const QString& channel, const QString& eventId, bool delivered, bool final,
                   const QString& reason);
    // What the board's caption should say about the alerts; empty when all deliver.
    void noticeChanged(const QString& notice);

private:
    struct Channel {
        ChannelConfig config;
        ChannelFilter filter;
        std::unique_ptr<ChannelWorker> worker;
        QString failure;  // the last attempt's reason, while the channel fails
    };
    void Attempted(const QString& channel, const QString& eventId, bool delivered, bool final,
                   const QString& reason);
    QString Notice() const;

    AlertConfig m_config;
    DeliveryLog m_log;
    std::vector<std::unique_ptr<Channel>> m_channels;
    QTimer m_dueTimer;
    Clock m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    QString m_notice;
};

}  // namespace quillmark
