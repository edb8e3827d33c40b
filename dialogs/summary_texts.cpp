/*
 * Turns optional summary values into display text, with a missing value becoming an empty string.
 */
#include "summary_texts.h"

#include <QDateTime>

namespace quillmark {

QString SummaryText(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

QString SummaryDateText(std::optional<FileTime> time, const QLocale& locale) {
    if (!time || *time == 0) return {};
    const auto milliseconds = UnixMillisecondsOf(*time);
    if (!milliseconds) return QString::fromLatin1(kInvalidDateTime);
    // The milliseconds count from the epoch in UTC and are converted to the user's time zone
    // before formatting.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(*milliseconds, Qt::UTC).toLocalTime();
    const QString text = local.isValid() ? locale.toString(local, QLocale::ShortFormat) : QString();
    return text.isEmpty() ? QString::fromLatin1(kInvalidDateTime) : text;
}

QString EditingTimeText(FileTime total) {
    // Integer division drops the remainder: just under three minutes gives "2 min".
    return QStringLiteral("%1 min").arg(total / kFileTimeUnitsPerMinute);
}

QString CountText(std::optional<std::uint32_t> count) {
    // A stored zero shows as "0", which keeps it distinct from a missing count.
    return count ? QString::number(*count) : QString();
}

}  // namespace quillmark
