// A channel's rules applied to the events: which instruments, sides and
// strengths reach it, its quiet hours, and its cool-down, inside which the
// repeats of an instrument and side wait and go out as one message that
// says how many they were.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <optional>
#include <vector>

#include "alert_config.h"
#include "alert_event.h"

namespace quillmark {

class ChannelFilter {
public:
    explicit ChannelFilter(ChannelRules rules);

    // The message to send now, if any; a signal inside the cool-down is held.
    std::optional<AlertMessage> Admit(const AlertEvent& event, const QDateTime& now);
    // The folded messages whose cool-down has ended.
    std::vector<AlertMessage> Due(const QDateTime& now);
    // Snoozed: nothing goes out until then; what comes meanwhile is dropped.
    void SnoozeUntil(const QDateTime& until) { m_snoozedUntil = until; }

    bool Quiet(const QDateTime& now) const;
    bool Wanted(const AlertEvent& event) const;

private:
    struct Held {
        QDateTime lastSent;
        int count = 0;
        std::optional<AlertEvent> newest;
    };

    AlertMessage Message(const AlertEvent& event, int count) const;

    ChannelRules m_rules;
    std::vector<QRegularExpression> m_instruments;
    QHash<QString, Held> m_held;  // "instrument/side"
    QDateTime m_snoozedUntil;
};

}  // namespace quillmark
