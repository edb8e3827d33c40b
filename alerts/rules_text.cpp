/*
 * Builds the line part by part in a list and joins it at the end, so a rule that is off leaves no
 * empty gap. Instruments, directions and alarms are always named; strength, quiet hours and
 * cool-down appear only when set.
 */
#include "rules_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace quillmark {

namespace {
// Gives the free function below a tr() with the translation context "AlertRules".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AlertRules)
};
}  // namespace

QString DescribeRules(const ChannelConfig& channel) {
    const ChannelRules& rules = channel.rules;
    QStringList parts;
    parts << (rules.instruments.isEmpty() ? Texts::tr("every instrument")
                                          : rules.instruments.join(QStringLiteral(", ")));
    parts << (rules.buy && rules.sell ? Texts::tr("buy and sell")
              : rules.buy             ? Texts::tr("buy only")
                                      : Texts::tr("sell only"));
    if (rules.lowestStrength > 0)
        parts << Texts::tr("strength %1 and up").arg(rules.lowestStrength);
    // Needs both ends: 22:00 to 07:00 in UTC reads "quiet 22:00-07:00 UTC".
    if (rules.quietFrom && rules.quietUntil)
        parts << Texts::tr("quiet %1-%2 %3")
                     .arg(rules.quietFrom->toString(QStringLiteral("HH:mm")),
                          rules.quietUntil->toString(QStringLiteral("HH:mm")),
                          QString::fromUtf8(rules.timeZone.id()));
    if (rules.cooldownSeconds > 0)
        parts << Texts::tr("cool-down %1 s, repeats folded").arg(rules.cooldownSeconds);
    QStringList alarms;
    if (rules.alarms.feedStale) alarms << Texts::tr("feed stale/back");
    if (rules.alarms.saveFailed) alarms << Texts::tr("cannot save");
    if (rules.alarms.analysisStopped) alarms << Texts::tr("analysis stopped");
    parts << (alarms.isEmpty() ? Texts::tr("no alarms")
                               : Texts::tr("alarms: %1").arg(alarms.join(QStringLiteral(", "))));
    // Semicolons part the rules because instruments and alarms use commas inside theirs.
    return parts.join(QStringLiteral("; "));
}

}  // namespace quillmark
