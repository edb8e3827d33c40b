// The delivery log: one JSON line per attempt (event id, channel, attempt,
// outcome, reason) and per overflow of a queue. Written by every channel's
// worker, so each line is written whole under a lock.
#pragma once

#include <QFile>
#include <QString>
#include <mutex>

namespace quillmark {

class DeliveryLog {
public:
    // outcome: "delivered", "failed" (tried again), "dropped" (given up), "overflow".
    explicit DeliveryLog(QString path);

    void Attempt(const QString& eventId, const QString& channel, int attempt,
                 const QString& outcome, const QString& reason);
    void Overflow(const QString& channel, int dropped);
    const QString& Path() const { return m_path; }

    // "$XDG_STATE_HOME/quillmark/alerts-delivery.jsonl", or below ~/.local/state.
    static QString DefaultPath();

private:
    void Write(const QByteArray& line);

    QString m_path;
    std::mutex m_mutex;
    QFile m_file;
};

}  // namespace quillmark
