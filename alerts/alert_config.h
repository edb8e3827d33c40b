// The alert channels and their rules, read from alerts.ini; their secrets
// (tokens, passwords, webhook secrets) from alerts-secrets.ini beside it,
// which must be readable by its owner alone.
#pragma once

#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>
#include <optional>
#include <vector>

namespace quillmark {

enum class ChannelKind { Desktop, Webhook, Push, Telegram, Email };

// The alarms a channel can take beside signals.
struct AlarmChoice {
    bool feedStale = true;  // stale, unreadable, and back again
    bool saveFailed = true;
    bool analysisStopped = true;
};

struct ChannelRules {
    QStringList instruments;  // names or globs; empty: every instrument
    bool buy = true;
    bool sell = true;
    int lowestStrength = 0;  // raw strength, as the events carry it
    int urgentStrength = 100;
    std::optional<QTime> quietFrom;
    std::optional<QTime> quietUntil;
    QTimeZone timeZone = QTimeZone::systemTimeZone();
    int cooldownSeconds = 0;  // per instrument and side; repeats inside fold into one message
    AlarmChoice alarms;
};

struct ChannelConfig {
    QString name;  // the section
    ChannelKind kind = ChannelKind::Desktop;
    bool enabled = true;
    ChannelRules rules;
    // Delivery
    int attempts = 5;         // tries before a message is dropped
    int retryPauseMs = 2000;  // doubled after each failure
    int timeoutMs = 10000;
    int queueLimit = 100;
    // Certificates to trust beside the system's (a private server); checks stay on.
    QString caFile;
    // Webhook, push: the address; Telegram: the service's base address.
    QString url;
    int priority = 3;  // push: the priority of an ordinary message (1 to 5)
    bool gotify = false;
    QString chatId;
    // Email
    QString host;
    int port = 587;
    bool implicitTls = false;  // false: STARTTLS
    QString user;
    QString from;
    QStringList to;
    // From alerts-secrets.ini; never logged or shown.
    QString secret;
};

struct AlertConfig {
    QString path;         // alerts.ini
    QString secretsPath;  // alerts-secrets.ini
    bool found = false;   // alerts.ini exists
    // Nothing may be delivered (the secrets file can be read by others).
    bool refused = false;
    QStringList problems;  // one per bad line, with its line number
    std::vector<ChannelConfig> channels;
};

// "$XDG_CONFIG_HOME/quillmark", or "~/.config/quillmark" when unset.
QString AlertConfigFolder();
AlertConfig ReadAlertConfig(const QString& folder);

QString ChannelKindName(ChannelKind kind);

}  // namespace quillmark
