#include "alert_dispatcher.h"

namespace quillmark {

AlertDispatcher::AlertDispatcher(AlertConfig config, SenderFactory factory, const QString& logPath,
                                 QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_log(logPath) {
    if (!m_config.refused) {
        for (const ChannelConfig& channelConfig : m_config.channels) {
            auto channel = std::make_unique<Channel>(
                Channel{channelConfig, ChannelFilter(channelConfig.rules), nullptr, {}});
            const QString name = channelConfig.name;
            channel->worker = std::make_unique<ChannelWorker>(
                name, factory(channelConfig),
                DeliveryLimits{channelConfig.attempts,
                               std::chrono::milliseconds(channelConfig.retryPauseMs),
                               channelConfig.queueLimit},
                m_log,
                [this, name](const AlertMessage& message, const DeliveryResult& result,
                             bool final) {
                    QMetaObject::invokeMethod(
                        this,
                        [=, this] {
                            Attempted(name, message.event.id, result.delivered, final,
                                      result.reason);
                        },
                        Qt::QueuedConnection);
                });
            m_channels.push_back(std::move(channel));
        }
    }
    connect(&m_dueTimer, &QTimer::timeout, this, &AlertDispatcher::SendDue);
    m_dueTimer.start(1000);
}

AlertDispatcher::~AlertDispatcher() {
    m_channels.clear();  // the workers end before the object they report to
}

bool AlertDispatcher::Enabled(const QString& channel) const {
    for (const auto& each : m_channels)
        if (each->config.name == channel) return each->config.enabled;
    return false;
}

void AlertDispatcher::SetEnabled(const QString& channel, bool enabled) {
    for (auto& each : m_channels)
        if (each->config.name == channel) each->config.enabled = enabled;
}

int AlertDispatcher::SendTest() {
    const AlertMessage test = TestAlert();
    int sent = 0;
    for (auto& channel : m_channels) {
        if (!channel->config.enabled) continue;
        channel->worker->Post(test);
        ++sent;
    }
    return sent;
}

void AlertDispatcher::Snooze(std::chrono::minutes span) {
    const QDateTime until = m_clock().addSecs(std::chrono::seconds(span).count());
    for (auto& channel : m_channels) channel->filter.SnoozeUntil(until);
}

void AlertDispatcher::SendDue() {
    const QDateTime now = m_clock();
    for (auto& channel : m_channels)
        for (AlertMessage& message : channel->filter.Due(now))
            if (channel->config.enabled) channel->worker->Post(std::move(message));
}

bool AlertDispatcher::WaitIdle(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (auto& channel : m_channels) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (!channel->worker->WaitIdle(std::max(left, std::chrono::milliseconds(0)))) return false;
    }
    return true;
}

void AlertDispatcher::onEventLine(const QString& stream, quint64 seq, const QByteArray& line) {
    const auto event = ReadAlertEvent(stream, seq, line);
    if (!event) return;
    const QDateTime now = m_clock();
    for (auto& channel : m_channels) {
        if (!channel->config.enabled) continue;
        if (auto message = channel->filter.Admit(*event, now))
            channel->worker->Post(std::move(*message));
    }
}

void AlertDispatcher::Attempted(const QString& channel, const QString& eventId, bool delivered,
                                bool final, const QString& reason) {
    for (auto& each : m_channels)
        if (each->config.name == channel) each->failure = delivered ? QString() : reason;
    Q_EMIT attempted(channel, eventId, delivered, final, reason);
    const QString notice = Notice();
    if (notice != m_notice) {
        m_notice = notice;
        Q_EMIT noticeChanged(m_notice);
    }
}

QString AlertDispatcher::Notice() const {
    QStringList failing;
    for (const auto& each : m_channels)
        if (!each->failure.isEmpty())
            failing << QStringLiteral("%1: %2").arg(each->config.name, each->failure);
    return failing.isEmpty()
               ? QString()
               : QStringLiteral("alerts failing: ") + failing.join(QStringLiteral("; "));
}

}  // namespace quillmark
