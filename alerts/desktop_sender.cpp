/*
 * Shows alerts as desktop notifications over D-Bus and receives the clicks on their buttons.
 * Deliver runs on a worker's thread: it looks for the notification service, falls back to the tray
 * callback if there is none, and otherwise sends Notify and waits for the reply. DesktopActions is
 * the way back, turning the service's ActionInvoked signal into Qt signals. The two share only the
 * service's name, its path and the action keys.
 */
#include "desktop_sender.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

namespace quillmark {

namespace {

// Gives the free functions here a tr() with a translation context of its own.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DesktopNotification)
};

constexpr char kPath[] = "/org/freedesktop/Notifications";

// 0 low, 1 normal, 2 critical, as the service knows them.
uchar Urgency(const AlertMessage& message) {
    if (message.urgent) return 2;
    const bool calm = message.event.kind == AlertEvent::Kind::FeedBack ||
                      message.event.kind == AlertEvent::Kind::SaveSaved;
    return calm ? 0 : 1;
}

}  // namespace

QString NotificationBody(const AlertMessage& message) {
    const AlertEvent& event = message.event;
    const QString side = event.buy ? Texts::tr("buy") : Texts::tr("sell");
    // Filled in stages, as each arg() replaces the lowest markers left. EURUSD, buy, strength 4,
    // price 1.0850 and a count of 3 give "EURUSD buy, strength 4 at 1.0850 (3 signals)". The price
    // is tested again below because only the longer template has a %4.
    QString body = event.price.isEmpty()
                       ? Texts::tr("%1 %2, strength %3").arg(event.instrument, side)
                       : Texts::tr("%1 %2, strength %3 at %4").arg(event.instrument, side);
    body = body.arg(event.strength);
    if (!event.price.isEmpty()) body = body.arg(event.price);
    if (message.count > 1)
        body = Texts::tr("%1 (%2 signals)").arg(body, QString::number(message.count));
    return body;
}

DeliveryResult DesktopSender::Deliver(const AlertMessage& message) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The order matters: the interface is asked only once the connection and the pointer are known
    // to be there.
    const bool service =
        bus.isConnected() && bus.interface() &&
        bus.interface()->isServiceRegistered(QString::fromLatin1(kNotificationService));
    if (!service) {
        if (!m_tray) return {false, QStringLiteral("no notification service on the session bus")};
        m_tray(message.Title(), message.Text());
        // Counts as delivered, so it is not tried again; the reason still tells the log which way
        // it went.
        return {true, QStringLiteral("no notification service: shown by the tray icon")};
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(kNotificationService), QString::fromLatin1(kPath),
        QString::fromLatin1(kNotificationService), QStringLiteral("Notify"));
    QString body = message.Text();
    if (message.event.kind == AlertEvent::Kind::Signal) body = NotificationBody(message);
    // The service expects a flat list of pairs, each a key followed by its label.
    const QStringList actions = {QString::fromLatin1(kShowBoardAction), Texts::tr("Show board"),
                                 QString::fromLatin1(kSnoozeAction),
                                 Texts::tr("Snooze 15 minutes")};
    // The urgency has to travel as a D-Bus byte, which is why Urgency returns uchar and not int.
    const QVariantMap hints = {{QStringLiteral("urgency"), QVariant::fromValue(Urgency(message))},
                               {QStringLiteral("category"), QStringLiteral("im.received")}};
    // Order and types follow Notify's signature, hence the casts. The 0 asks for a new
    // notification instead of replacing one, and -1 leaves the display time to the service.
    call << QStringLiteral("Quillmark") << uint(0) << QStringLiteral("quillmark") << message.Title()
         << body << actions << hints << int(-1);
    // Blocks this worker for at most the timeout; a reply that does not come in time is also
    // returned as an error message.
    const QDBusMessage reply = bus.call(call, QDBus::Block, m_timeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return {false, QStringLiteral("the notification service refused: ") + reply.errorMessage()};
    return {true, {}};
}

DesktopActions::DesktopActions(QObject* parent) : QObject(parent) {
    // The slot is named by a string, so a change to its name or parameters shows only at run time.
    QDBusConnection::sessionBus().connect(
        QString::fromLatin1(kNotificationService), QString::fromLatin1(kPath),
        QString::fromLatin1(kNotificationService), QStringLiteral("ActionInvoked"), this,
        SLOT(onActionInvoked(uint, QString)));
}

void DesktopActions::onActionInvoked(uint, const QString& action) {
    if (action == QLatin1String(kShowBoardAction)) Q_EMIT showBoardRequested();
    if (action == QLatin1String(kSnoozeAction)) Q_EMIT snoozeRequested();
}

}  // namespace quillmark
