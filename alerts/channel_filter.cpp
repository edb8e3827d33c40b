/*
 * Decides for one channel whether an event goes out now, waits, or is dropped. Admit takes each
 * new event through the wishes, the quiet hours and the snooze, and then, for signals, through the
 * cool-down. Repeats inside the cool-down are counted per instrument and side, and a later call of
 * Due turns them into one message. Something has to call Due from time to time, as nothing here
 * runs on a timer.
 */
#include "channel_filter.h"

namespace quillmark {

// The patterns are built from m_rules, because the parameter has been moved from. They are
// anchored, so "EUR*" matches "eurusd" but not "XEUR".
ChannelFilter::ChannelFilter(ChannelRules rules) : m_rules(std::move(rules)) {
    for (const QString& glob : m_rules.instruments)
        m_instruments.emplace_back(QRegularExpression::wildcardToRegularExpression(glob),
                                   QRegularExpression::CaseInsensitiveOption);
}

bool ChannelFilter::Quiet(const QDateTime& now) const {
    if (!m_rules.quietFrom || !m_rules.quietUntil) return false;
    const QTime time = now.toTimeZone(m_rules.timeZone).time();
    // The start belongs to the quiet time and the end does not. With 22:00-07:00, 23:30 passes the
    // first test and 03:00 the second, while 12:00 passes neither. Equal times are quiet all day.
    const QTime from = *m_rules.quietFrom, until = *m_rules.quietUntil;
    // 22:00-07:00 runs over midnight.
    return from < until ? (time >= from && time < until) : (time >= from || time < until);
}

bool ChannelFilter::Wanted(const AlertEvent& event) const {
    // An empty list admits every instrument. The test stands before the switch, so it applies to
    // alarms as well as signals.
    if (!m_instruments.empty()) {
        bool named = false;
        for (const auto& pattern : m_instruments)
            named = named || pattern.match(event.instrument).hasMatch();
        if (!named) return false;
    }
    const AlarmChoice& alarms = m_rules.alarms;
    switch (event.kind) {
        case AlertEvent::Kind::Signal:
            // Years of a history's signals are no news.
            return event.live && (event.buy ? m_rules.buy : m_rules.sell) &&
                   event.strength >= m_rules.lowestStrength;
        case AlertEvent::Kind::FeedStale:
        case AlertEvent::Kind::FeedBack:
            return alarms.feedStale;
        case AlertEvent::Kind::SaveFailed:
        case AlertEvent::Kind::SaveSaved:
            return alarms.saveFailed;
        case AlertEvent::Kind::Stopped:
            return alarms.analysisStopped && event.fault;
        case AlertEvent::Kind::Started:
            return false;
    }
    return false;
}

AlertMessage ChannelFilter::Message(const AlertEvent& event, int count) const {
    AlertMessage message;
    message.event = event;
    message.count = count;
    message.urgent =
        event.kind != AlertEvent::Kind::Signal || event.strength >= m_rules.urgentStrength;
    // The end of a trouble is not urgent, though the rule above marks everything but signals so.
    if (event.kind == AlertEvent::Kind::FeedBack || event.kind == AlertEvent::Kind::SaveSaved)
        message.urgent = false;
    return message;
}

std::optional<AlertMessage> ChannelFilter::Admit(const AlertEvent& event, const QDateTime& now) {
    // These tests come before the cool-down, so a dropped event neither starts one nor adds to a
    // count.
    if (!Wanted(event) || Quiet(now)) return std::nullopt;
    if (m_snoozedUntil.isValid() && now < m_snoozedUntil) return std::nullopt;
    if (event.kind != AlertEvent::Kind::Signal || m_rules.cooldownSeconds == 0)
        return Message(event, 1);
    // A new key gets an entry without a valid lastSent, so the first signal goes straight out.
    Held& held =
        m_held[event.instrument + (event.buy ? QStringLiteral("/buy") : QStringLiteral("/sell"))];
    if (held.lastSent.isValid() && held.lastSent.secsTo(now) < m_rules.cooldownSeconds) {
        ++held.count;
        held.newest = event;
        return std::nullopt;
    }
    held.lastSent = now;
    return Message(event, 1);
}

std::vector<AlertMessage> ChannelFilter::Due(const QDateTime& now) {
    std::vector<AlertMessage> due;
    for (Held& held : m_held) {
        // With a cool-down of 300 s, a signal sent at 0 s and repeats at 100 s and 200 s give one
        // message with a count of 2 from 300 s on. A count above zero means newest is set, as
        // Admit changes both together.
        if (held.count == 0 || held.lastSent.secsTo(now) < m_rules.cooldownSeconds) continue;
        if (!Quiet(now) && !(m_snoozedUntil.isValid() && now < m_snoozedUntil))
            due.push_back(Message(*held.newest, held.count));
        // The reset also runs when quiet hours or a snooze swallow the message, so old signals do
        // not come out afterwards.
        held.lastSent = now;
        held.count = 0;
        held.newest.reset();
    }
    return due;
}

}  // namespace quillmark
