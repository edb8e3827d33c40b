#include "alert_config.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <functional>
#include <map>

#include "ini_lines.h"

namespace quillmark {

namespace {

const std::map<QString, ChannelKind>& Kinds() {
    static const std::map<QString, ChannelKind> kinds = {
        {QStringLiteral("desktop"), ChannelKind::Desktop},
        {QStringLiteral("webhook"), ChannelKind::Webhook},
        {QStringLiteral("push"), ChannelKind::Push},
        {QStringLiteral("telegram"), ChannelKind::Telegram},
        {QStringLiteral("email"), ChannelKind::Email},
    };
    return kinds;
}

// A value that QSettings may have split at its commas, as one list of words.
QStringList Words(const QVariant& value) {
    QStringList words;
    const QStringList parts = value.typeId() == QMetaType::QStringList
                                  ? value.toStringList()
                                  : QStringList{value.toString()};
    for (const QString& part : parts)
        for (const QString& word : part.split(u',', Qt::SkipEmptyParts))
            if (!word.trimmed().isEmpty()) words << word.trimmed();
    return words;
}

QString Text(const QVariant& value) {
    return Words(value).join(u',');
}

bool GoodGlob(const QString& glob) {
    if (glob.isEmpty()) return false;
    int open = -1;
    for (qsizetype i = 0; i < glob.size(); ++i) {
        if (glob[i] == u'[') {
            if (open >= 0) return false;
            open = int(i);
        } else if (glob[i] == u']') {
            if (open < 0 || i == open + 1) return false;
            open = -1;
        }
    }
    return open < 0;
}

std::optional<QTime> ClockTime(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const auto match = form.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt());
    if (!time.isValid()) return std::nullopt;
    return time;
}

bool HttpUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == u"http" || url.scheme() == u"https");
}

// Whether only the owner may read the file.
bool Private(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return false;
    return (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

class Reader {
public:
    Reader(AlertConfig& config, const IniLines& lines) : m_config(config), m_lines(lines) {}

    void Problem(const QString& section, const QString& key, const QString& text) {
        const int line = m_lines.Line(section, key);
        m_config.problems
            << QStringLiteral("alerts.ini line %1: [%2] %3: %4").arg(line).arg(section, key, text);
    }

    // Reads the integer under key into target when it lies in [low, high].
    void Number(QSettings& ini, const QString& section, const QString& key, int low, int high,
                int& target) {
        if (!ini.contains(key)) return;
        bool ok = false;
        const int value = Text(ini.value(key)).toInt(&ok);
        if (!ok || value < low || value > high) {
            Problem(section, key,
                    QStringLiteral("\"%1\" is not a number from %2 to %3")
                        .arg(Text(ini.value(key)))
                        .arg(low)
                        .arg(high));
            return;
        }
        target = value;
    }

    void Flag(QSettings& ini, const QString& section, const QString& key, bool& target) {
        if (!ini.contains(key)) return;
        const QString value = Text(ini.value(key)).toLower();
        if (value == u"true" || value == u"yes" || value == u"on" || value == u"1")
            target = true;
        else if (value == u"false" || value == u"no" || value == u"off" || value == u"0")
            target = false;
        else
            Problem(section, key, QStringLiteral("\"%1\" is not true or false").arg(value));
    }

private:
    AlertConfig& m_config;
    const IniLines& m_lines;
};

const QStringList& CommonKeys() {
    static const QStringList keys = {
        QStringLiteral("kind"),         QStringLiteral("enabled"),
        QStringLiteral("instruments"),  QStringLiteral("sides"),
        QStringLiteral("min_strength"), QStringLiteral("urgent_strength"),
        QStringLiteral("quiet_hours"),  QStringLiteral("time_zone"),
        QStringLiteral("cooldown"),     QStringLiteral("alarms"),
        QStringLiteral("attempts"),     QStringLiteral("retry_pause"),
        QStringLiteral("timeout"),      QStringLiteral("queue"),
        QStringLiteral("ca_file"),
    };
    return keys;
}

QStringList KindKeys(ChannelKind kind) {
    switch (kind) {
        case ChannelKind::Desktop:
            return {};
        case ChannelKind::Webhook:
            return {QStringLiteral("url")};
        case ChannelKind::Push:
            return {QStringLiteral("url"), QStringLiteral("priority"), QStringLiteral("style")};
        case ChannelKind::Telegram:
            return {QStringLiteral("base_url"), QStringLiteral("chat_id")};
        case ChannelKind::Email:
            return {QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("security"),
                    QStringLiteral("user"), QStringLiteral("from"), QStringLiteral("to")};
    }
    return {};
}

// The secret's key in alerts-secrets.ini; empty for a kind without one.
QString SecretKey(ChannelKind kind) {
    switch (kind) {
        case ChannelKind::Webhook:
            return QStringLiteral("secret");
        case ChannelKind::Push:
        case ChannelKind::Telegram:
            return QStringLiteral("token");
        case ChannelKind::Email:
            return QStringLiteral("password");
        case ChannelKind::Desktop:
            return {};
    }
    return {};
}

bool IsSecretKey(const QString& key) {
    return key == u"secret" || key == u"token" || key == u"password";
}

void ReadRules(QSettings& ini, Reader& reader, const QString& section, ChannelRules& rules) {
    for (const QString& glob : Words(ini.value(QStringLiteral("instruments")))) {
        if (GoodGlob(glob))
            rules.instruments << glob;
        else
            reader.Problem(section, QStringLiteral("instruments"),
                           QStringLiteral("\"%1\" is not a name or a glob").arg(glob));
    }
    if (ini.contains(QStringLiteral("sides"))) {
        bool buy = false, sell = false, bad = false;
        for (const QString& side : Words(ini.value(QStringLiteral("sides")))) {
            if (side.toLower() == u"buy")
                buy = true;
            else if (side.toLower() == u"sell")
                sell = true;
            else
                bad = true;
        }
        if (bad || (!buy && !sell))
            reader.Problem(section, QStringLiteral("sides"),
                           QStringLiteral("\"%1\" is not buy, sell or both")
                               .arg(Text(ini.value(QStringLiteral("sides")))));
        else
            rules.buy = buy, rules.sell = sell;
    }
    reader.Number(ini, section, QStringLiteral("min_strength"), 0, 1'000'000, rules.lowestStrength);
    reader.Number(ini, section, QStringLiteral("urgent_strength"), 0, 1'000'000,
                  rules.urgentStrength);
    if (ini.contains(QStringLiteral("quiet_hours"))) {
        const QString text = Text(ini.value(QStringLiteral("quiet_hours")));
        const QStringList ends = text.split(u'-');
        const auto from = ends.size() == 2 ? ClockTime(ends[0]) : std::nullopt;
        const auto until = ends.size() == 2 ? ClockTime(ends[1]) : std::nullopt;
        if (from && until && *from != *until)
            rules.quietFrom = from, rules.quietUntil = until;
        else
            reader.Problem(section, QStringLiteral("quiet_hours"),
                           QStringLiteral("\"%1\" is not two times like 22:00-07:00").arg(text));
    }
    if (ini.contains(QStringLiteral("time_zone"))) {
        const QString name = Text(ini.value(QStringLiteral("time_zone")));
        const QTimeZone zone(name.toUtf8());
        if (zone.isValid())
            rules.timeZone = zone;
        else
            reader.Problem(section, QStringLiteral("time_zone"),
                           QStringLiteral("\"%1\" is not a known time zone").arg(name));
    }
    reader.Number(ini, section, QStringLiteral("cooldown"), 0, 7 * 24 * 3600,
                  rules.cooldownSeconds);
    if (ini.contains(QStringLiteral("alarms"))) {
        AlarmChoice alarms{false, false, false};
        for (const QString& alarm : Words(ini.value(QStringLiteral("alarms")))) {
            const QString name = alarm.toLower();
            if (name == u"feed")
                alarms.feedStale = true;
            else if (name == u"save")
                alarms.saveFailed = true;
            else if (name == u"stopped")
                alarms.analysisStopped = true;
            else if (name == u"none")
                continue;
            else
                reader.Problem(
                    section, QStringLiteral("alarms"),
                    QStringLiteral("\"%1\" is not feed, save, stopped or none").arg(alarm));
        }
        rules.alarms = alarms;
    }
}

void ReadKindKeys(QSettings& ini, Reader& reader, const QString& section, ChannelConfig& channel,
                  bool& usable) {
    const auto needUrl = [&](const QString& key, bool required) {
        if (!ini.contains(key)) {
            if (required) {
                reader.Problem(section, QStringLiteral("kind"),
                               QStringLiteral("the channel needs %1; it is left out").arg(key));
                usable = false;
            }
            return;
        }
        const QString url = Text(ini.value(key));
        if (HttpUrl(url)) {
            channel.url = url;
        } else {
            reader.Problem(section, key,
                           QStringLiteral("\"%1\" is not an http or https address; the channel "
                                          "is left out")
                               .arg(url));
            usable = false;
        }
    };
    switch (channel.kind) {
        case ChannelKind::Desktop:
            break;
        case ChannelKind::Webhook:
            needUrl(QStringLiteral("url"), true);
            break;
        case ChannelKind::Push: {
            needUrl(QStringLiteral("url"), true);
            reader.Number(ini, section, QStringLiteral("priority"), 1, 5, channel.priority);
            const QString style = Text(ini.value(QStringLiteral("style"), QStringLiteral("ntfy")));
            if (style == u"gotify")
                channel.gotify = true;
            else if (style != u"ntfy")
                reader.Problem(section, QStringLiteral("style"),
                               QStringLiteral("\"%1\" is not ntfy or gotify").arg(style));
            break;
        }
        case ChannelKind::Telegram:
            channel.url = QStringLiteral("https://api.telegram.org");
            needUrl(QStringLiteral("base_url"), false);
            channel.chatId = Text(ini.value(QStringLiteral("chat_id")));
            if (channel.chatId.isEmpty()) {
                reader.Problem(section, QStringLiteral("kind"),
                               QStringLiteral("the channel needs chat_id; it is left out"));
                usable = false;
            }
            break;
        case ChannelKind::Email: {
            channel.host = Text(ini.value(QStringLiteral("host")));
            const QString security =
                Text(ini.value(QStringLiteral("security"), QStringLiteral("starttls"))).toLower();
            if (security == u"tls") {
                channel.implicitTls = true;
                channel.port = 465;
            } else if (security != u"starttls") {
                reader.Problem(section, QStringLiteral("security"),
                               QStringLiteral("\"%1\" is not starttls or tls").arg(security));
            }
            reader.Number(ini, section, QStringLiteral("port"), 1, 65535, channel.port);
            channel.user = Text(ini.value(QStringLiteral("user")));
            channel.from = Text(ini.value(QStringLiteral("from")));
            channel.to = Words(ini.value(QStringLiteral("to")));
            if (channel.host.isEmpty() || channel.from.isEmpty() || channel.to.isEmpty()) {
                reader.Problem(section, QStringLiteral("kind"),
                               QStringLiteral("the channel needs host, from and to; it is left "
                                              "out"));
                usable = false;
            }
            break;
        }
    }
}

}  // namespace

QString ChannelKindName(ChannelKind kind) {
    for (const auto& [name, value] : Kinds())
        if (value == kind) return name;
    return {};
}

QString AlertConfigFolder() {
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = home.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : home;
    return base + QStringLiteral("/quillmark");
}

AlertConfig ReadAlertConfig(const QString& folder) {
    AlertConfig config;
    config.path = folder + QStringLiteral("/alerts.ini");
    config.secretsPath = folder + QStringLiteral("/alerts-secrets.ini");
    config.found = QFileInfo::exists(config.path);
    if (!config.found) return config;

    const IniLines lines(config.path);
    Reader reader(config, lines);
    QSettings ini(config.path, QSettings::IniFormat);
    if (ini.status() == QSettings::FormatError)
        config.problems << QStringLiteral("alerts.ini: the file is not in INI form");

    const bool haveSecrets = QFileInfo::exists(config.secretsPath);
    if (haveSecrets && !Private(config.secretsPath)) {
        config.refused = true;
        config.problems << QStringLiteral(
                               "%1 can be read by other users, so no alert is sent; make it "
                               "yours alone with: chmod 600 %1")
                               .arg(config.secretsPath);
    }
    const IniLines secrets(config.secretsPath);

    // QSettings keeps keys before the first section, and those of a section
    // named "General", outside every group.
    for (const QString& key : ini.childKeys())
        reader.Problem(QStringLiteral("General"), key,
                       QStringLiteral("not in a channel's section (and [General] cannot be one); "
                                      "not used"));
    for (const QString& section : ini.childGroups()) {
        ini.beginGroup(section);
        const QString kindName = Text(ini.value(QStringLiteral("kind"))).toLower();
        const auto kind = Kinds().find(kindName);
        if (kind == Kinds().end()) {
            config.problems << QStringLiteral(
                                   "alerts.ini line %1: [%2] kind: \"%3\" is not desktop, "
                                   "webhook, push, telegram or email; the channel is left out")
                                   .arg(lines.SectionLine(section))
                                   .arg(section, kindName);
            ini.endGroup();
            continue;
        }
        ChannelConfig channel;
        channel.name = section;
        channel.kind = kind->second;
        const QStringList known = CommonKeys() + KindKeys(channel.kind);
        for (const QString& key : ini.childKeys()) {
            if (IsSecretKey(key))
                reader.Problem(section, key,
                               QStringLiteral("secrets belong in alerts-secrets.ini, readable "
                                              "by you alone; this one is not used"));
            else if (!known.contains(key))
                reader.Problem(section, key, QStringLiteral("unknown key"));
        }
        bool usable = true;
        reader.Flag(ini, section, QStringLiteral("enabled"), channel.enabled);
        ReadRules(ini, reader, section, channel.rules);
        ReadKindKeys(ini, reader, section, channel, usable);
        reader.Number(ini, section, QStringLiteral("attempts"), 1, 100, channel.attempts);
        reader.Number(ini, section, QStringLiteral("retry_pause"), 0, 3'600'000,
                      channel.retryPauseMs);
        reader.Number(ini, section, QStringLiteral("timeout"), 100, 600'000, channel.timeoutMs);
        reader.Number(ini, section, QStringLiteral("queue"), 1, 100'000, channel.queueLimit);
        channel.caFile = Text(ini.value(QStringLiteral("ca_file")));
        if (!channel.caFile.isEmpty() && !QFileInfo(channel.caFile).isReadable())
            reader.Problem(section, QStringLiteral("ca_file"),
                           QStringLiteral("\"%1\" cannot be read").arg(channel.caFile));
        ini.endGroup();
        const QString secretKey = SecretKey(channel.kind);
        if (!secretKey.isEmpty() && !config.refused)
            channel.secret = secrets.Value(section, secretKey);
        if (usable) config.channels.push_back(std::move(channel));
    }
    return config;
}

}  // namespace quillmark
