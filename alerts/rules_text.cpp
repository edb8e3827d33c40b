#include "rules_text.h"

#include <QStringList>

namespace quillmark {

QString DescribeRules(const ChannelConfig& channel) {
    const ChannelRules& rules = channel.rules;
    QStringList parts;
    parts << (rules.instruments.isEmpty() ? QStringLiteral("every instrument")
                                          : rules.instruments.join(QStringLiteral(", ")));
    parts << (rules.buy && rules.sell ? QStringLiteral("buy and sell")
              : rules.buy             ? QStringLiteral("buy only")
                                      : QStringLiteral("sell only"));
    if (rules.lowestStrength > 0)
        parts << QStringLiteral("strength %1 and up").arg(rules.lowestStrength);
    if (rules.quietFrom && rules.quietUntil)
        parts << QStringLiteral("quiet %1-%2 %3")
                     .arg(rules.quietFrom->toString(QStringLiteral("HH:mm")),
                          rules.quietUntil->toString(QStringLiteral("HH:mm")),
                          QString::fromUtf8(rules.timeZone.id()));
    if (rules.cooldownSeconds > 0)
        parts << QStringLiteral("cool-down %1 s, repeats folded").arg(rules.cooldownSeconds);
    QStringList alarms;
    if (rules.alarms.feedStale) alarms << QStringLiteral("feed stale/back");
    if (rules.alarms.saveFailed) alarms << QStringLiteral("cannot save");
    if (rules.alarms.analysisStopped) alarms << QStringLiteral("analysis stopped");
    parts << (alarms.isEmpty() ? QStringLiteral("no alarms")
                               : QStringLiteral("alarms: ") + alarms.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}

}  // namespace quillmark
