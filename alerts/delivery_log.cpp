/*
 * Appends JSON objects, one to a line, to a file that the channels' workers share. Attempt and
 * Overflow build their object without the lock, and Write alone touches the file, under the mutex.
 * The file is opened at the first line written, not at construction. A line that cannot be written
 * is given up without an error to the caller, so logging does not stop a delivery.
 */
#include "delivery_log.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace quillmark {

// m_file is built from m_path, as the parameter is already moved from; this relies on m_path being
// declared before it.
DeliveryLog::DeliveryLog(QString path) : m_path(std::move(path)), m_file(m_path) {}

QString DeliveryLog::DefaultPath() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base =
        state.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/state") : state;
    return base + QStringLiteral("/quillmark/alerts-delivery.jsonl");
}

void DeliveryLog::Attempt(const QString& eventId, const QString& channel, int attempt,
                          const QString& outcome, const QString& reason) {
    QJsonObject object{
        {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
        {QStringLiteral("event"), eventId},
        {QStringLiteral("channel"), channel},
        {QStringLiteral("attempt"), attempt},
        {QStringLiteral("outcome"), outcome}};
    if (!reason.isEmpty()) object.insert(QStringLiteral("reason"), reason);
    // The compact form has no line breaks, and JSON escapes those inside a reason, so an object
    // stays on one line.
    Write(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void DeliveryLog::Overflow(const QString& channel, int dropped) {
    Write(QJsonDocument(QJsonObject{{QStringLiteral("time"),
                                     QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                                    {QStringLiteral("channel"), channel},
                                    {QStringLiteral("outcome"), QStringLiteral("overflow")},
                                    {QStringLiteral("dropped"), dropped},
                                    {QStringLiteral("reason"),
                                     QStringLiteral("the queue was full; the oldest messages "
                                                    "were dropped")}})
              .toJson(QJsonDocument::Compact));
}

void DeliveryLog::Write(const QByteArray& line) {
    const std::lock_guard lock(m_mutex);
    if (!m_file.isOpen()) {
        QDir().mkpath(QFileInfo(m_path).path());
        // After a failure the file is still closed, so the next line tries to create the folder
        // and open it again.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    }
    // One write per line, so that a reader never sees part of one.
    m_file.write(line + '\n');
    // Hands the line to the system at once, so that it is readable now and outlasts a crash of the
    // program.
    m_file.flush();
}

}  // namespace quillmark
