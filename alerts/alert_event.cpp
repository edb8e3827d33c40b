#include "alert_event.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace quillmark {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AlertMessage)
};
}  // namespace

std::optional<AlertEvent> ReadAlertEvent(const QString& stream, quint64 seq,
                                         const QByteArray& line) {
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed());
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    AlertEvent event;
    event.id = stream + u':' + QString::number(seq);
    event.instrument = object.value(u"instrument").toString();
    event.time = QDateTime::fromString(object.value(u"time").toString(), Qt::ISODateWithMs);
    event.json = line.trimmed();
    const QString kind = object.value(u"kind").toString();
    const QString state = object.value(u"state").toString();
    if (kind == u"signal") {
        event.kind = AlertEvent::Kind::Signal;
        event.buy = object.value(u"side").toString() == u"buy";
        event.strength = object.value(u"strength").toInt();
        event.price = object.value(u"price").toString();
        event.live = object.value(u"tick").toInteger(-1) >= 0;
    } else if (kind == u"feed") {
        event.kind = state == u"back" ? AlertEvent::Kind::FeedBack : AlertEvent::Kind::FeedStale;
        event.detail = object.value(u"file").toString();
        if (state == u"unreadable") event.detail += QStringLiteral(" cannot be read");
    } else if (kind == u"save") {
        event.kind =
            state == u"failed" ? AlertEvent::Kind::SaveFailed : AlertEvent::Kind::SaveSaved;
        event.detail = object.value(u"reason").toString();
    } else if (kind == u"session") {
        event.kind = state == u"stopped" ? AlertEvent::Kind::Stopped : AlertEvent::Kind::Started;
        event.fault = object.value(u"by").toString() == u"fault";
        event.detail = object.value(u"reason").toString();
    } else {
        return std::nullopt;
    }
    return event;
}

QString AlertMessage::Title() const {
    QString title;
    switch (event.kind) {
        case AlertEvent::Kind::Signal:
            title = Texts::tr("%1 %2 %3")
                        .arg(event.instrument, event.buy ? Texts::tr("buy") : Texts::tr("sell"))
                        .arg(event.strength);
            break;
        case AlertEvent::Kind::FeedStale:
            title = Texts::tr("%1: the feed has gone quiet").arg(event.instrument);
            break;
        case AlertEvent::Kind::FeedBack:
            title = Texts::tr("%1: the feed is back").arg(event.instrument);
            break;
        case AlertEvent::Kind::SaveFailed:
            title = Texts::tr("%1: signals cannot be saved").arg(event.instrument);
            break;
        case AlertEvent::Kind::SaveSaved:
            title = Texts::tr("%1: signals saved again").arg(event.instrument);
            break;
        case AlertEvent::Kind::Started:
            title = Texts::tr("%1: analysis started").arg(event.instrument);
            break;
        case AlertEvent::Kind::Stopped:
            title = Texts::tr("%1: analysis stopped").arg(event.instrument);
            break;
    }
    return test ? Texts::tr("Test alert: %1").arg(title) : title;
}

QString AlertMessage::Text() const {
    QString text = Title();
    if (event.kind == AlertEvent::Kind::Signal) {
        if (!event.price.isEmpty()) text = Texts::tr("%1 at %2").arg(text, event.price);
        if (count > 1)
            text = Texts::tr("%1 (%2 signals in the cool-down, this the newest)")
                       .arg(text, QString::number(count));
    } else if (!event.detail.isEmpty()) {
        text += QStringLiteral(": ") + event.detail;
    }
    return text;
}

AlertMessage TestAlert() {
    AlertMessage message;
    message.test = true;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    message.event.id = QStringLiteral("test:%1").arg(now.toMSecsSinceEpoch());
    message.event.instrument = QStringLiteral("TEST");
    message.event.time = now;
    message.event.buy = true;
    message.event.strength = 100;
    message.event.price = QStringLiteral("1.000000");
    message.event.json =
        QJsonDocument(QJsonObject{
                          {QStringLiteral("v"), 1},
                          {QStringLiteral("test"), true},
                          {QStringLiteral("time"), now.toString(Qt::ISODateWithMs)},
                          {QStringLiteral("instrument"), QStringLiteral("TEST")},
                          {QStringLiteral("kind"), QStringLiteral("signal")},
                          {QStringLiteral("side"), QStringLiteral("buy")},
                          {QStringLiteral("strength"), 100},
                          {QStringLiteral("price"), QStringLiteral("1.000000")},
                      })
            .toJson(QJsonDocument::Compact);
    return message;
}

}  // namespace quillmark
