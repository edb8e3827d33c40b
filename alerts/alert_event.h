// One event of an instrument's stream as the alerts see it, read back from
// its JSON line, and the message made of it for a channel.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace quillmark {

struct AlertEvent {
    enum class Kind { Signal, FeedStale, FeedBack, SaveFailed, SaveSaved, Started, Stopped };
    Kind kind = Kind::Signal;
    QString id;  // "USDCHF_s3p20:17": the stream and the seq, the same for every retry
    QString instrument;
    QDateTime time;  // UTC
    bool buy = true;
    int strength = 0;
    QString price;
    // Caused by a quote; the signals of a history opened at start are not.
    bool live = true;
    QString detail;      // the feed's file, the reason of a failed save or a fault
    bool fault = false;  // Stopped: by a fault
    QByteArray json;     // the event's line without its line end
};

// Nothing for a line that is not an event of a kind the alerts know.
std::optional<AlertEvent> ReadAlertEvent(const QString& stream, quint64 seq,
                                         const QByteArray& line);

// What one channel sends: one event, or several signals folded into one.
struct AlertMessage {
    AlertEvent event;  // the newest of them
    int count = 1;     // signals folded into this message
    bool urgent = false;
    bool test = false;  // "Send test alert"
    QString Title() const;
    QString Text() const;
};

// A made-up signal that every channel can deliver.
AlertMessage TestAlert();

}  // namespace quillmark
