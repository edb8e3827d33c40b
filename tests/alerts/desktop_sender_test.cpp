// Desktop notifications on a private session bus of the test's own, with a
// recorder of the Notify calls standing in for the notification service.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <future>

#include "alerts/desktop_sender.h"

namespace quillmark {
namespace {

// Sends notifications through a DesktopSender, first with no service on the bus, so that they go
// to the tray, and then to a NotifyRecorder that keeps what it was sent. StartBus has to run and
// its address be set in the environment before the session bus is first used. DeliverWhileServing
// sends from a second thread while this one answers the bus. At the end the test plays the user's
// clicks as ActionInvoked signals and DesktopActions turns them into requests.
struct Notification {
    QString summary, body;
    QStringList actions;
    QVariantMap hints;
};

// The class info gives the object the interface name that callers of the notification service ask
// for; without it Qt would export the slot under a name of its own.
class NotifyRecorder : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    std::vector<Notification> got;

public Q_SLOTS:
    // The parameter types and their order form the D-Bus signature of the call, so the unused ones
    // have to stay as well.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int) {
        got.push_back({summary, body, actions, hints});
        // Counted after the entry is added, so the first notification gets id 1, the id the clicks
        // below refer to.
        return uint(got.size());
    }
};

// A session bus of the test's own, ended with the test.
QString StartBus(QProcess& daemon) {
    // With --nofork the bus stays this process's own child, so it can be killed at the end;
    // --print-address makes it write the address that is read below.
    daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
    daemon.waitForReadyRead(10000);
    return QString::fromUtf8(daemon.readLine()).trimmed();
}

// The recorder's slot runs in this thread's event loop. A delivery made directly here would wait
// for an answer that this same thread could not give, so it runs on another thread while this one
// handles events.
DeliveryResult DeliverWhileServing(DesktopSender& sender, const AlertMessage& message) {
    auto result = std::async(std::launch::async, [&] { return sender.Deliver(message); });
    (void)QTest::qWaitFor(
        [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        10000);
    return result.get();
}

AlertMessage Signal(int strength, bool urgent) {
    AlertMessage message;
    message.event.id = QStringLiteral("EURUSD_s3p20:9");
    message.event.instrument = QStringLiteral("EURUSD");
    message.event.buy = false;
    message.event.strength = strength;
    message.event.price = QStringLiteral("1.093400");
    message.urgent = urgent;
    return message;
}

TEST(DesktopSender, NotifiesOrFallsBackToTheTray) {
    QProcess daemon;
    const QString address = StartBus(daemon);
    ASSERT_FALSE(address.isEmpty());
    // Qt opens the session bus at the first use and keeps that connection, so the address has to
    // be in place before sessionBus is called.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());

    std::vector<QString> tray;
    DesktopSender sender(2000,
                         [&](const QString& title, const QString&) { tray.push_back(title); });
    // No service yet: the tray icon's message.
    const DeliveryResult fallback = DeliverWhileServing(sender, Signal(42, false));
    // Reaching the tray counts as delivered; only the reason tells that it was the second choice.
    EXPECT_TRUE(fallback.delivered);
    EXPECT_TRUE(fallback.reason.contains(QStringLiteral("tray")));
    EXPECT_EQ(tray, std::vector<QString>{QStringLiteral("EURUSD sell 42")});

    // A connection of its own lets the recorder appear on the bus as a separate program beside the
    // sender.
    QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("service"));
    NotifyRecorder recorder;
    // The object is registered before the name, so a caller that sees the service finds the object
    // already there.
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &recorder,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QString::fromLatin1(kNotificationService)));
    DesktopActions actions;
    QSignalSpy snooze(&actions, &DesktopActions::snoozeRequested);
    QSignalSpy show(&actions, &DesktopActions::showBoardRequested);

    EXPECT_TRUE(DeliverWhileServing(sender, Signal(42, false)).delivered);
    EXPECT_TRUE(DeliverWhileServing(sender, Signal(150, true)).delivered);
    ASSERT_EQ(recorder.got.size(), 2u);
    EXPECT_EQ(recorder.got[0].summary, QStringLiteral("EURUSD sell 42"));
    EXPECT_EQ(recorder.got[0].body, QStringLiteral("EURUSD sell, strength 42 at 1.093400"));
    // The list goes in pairs, the key that comes back in ActionInvoked and then the label the user
    // sees.
    EXPECT_EQ(recorder.got[0].actions,
              (QStringList{"show-board", "Show board", "snooze", "Snooze 15 minutes"}));
    // In the notification standard 1 is normal and 2 critical, so only the message marked urgent
    // gets 2.
    EXPECT_EQ(recorder.got[0].hints.value("urgency").toInt(), 1);
    EXPECT_EQ(recorder.got[1].hints.value("urgency").toInt(), 2);
    // Still the one entry from before the service existed: with a service present the tray is not
    // used as well.
    EXPECT_EQ(tray.size(), 1u);

    // The user picks an action on the notification.
    for (const char* action : {"snooze", "show-board"}) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QString::fromLatin1(kNotificationService), QStringLiteral("ActionInvoked"));
        signal << uint(1) << QString::fromLatin1(action);
        service.send(signal);
    }
    // wait returns true only for a signal that comes while it runs, so one that has already
    // arrived is found by the count. The next line asks for the count first, since this wait may
    // have taken in both.
    EXPECT_TRUE(snooze.wait(5000) || snooze.size() == 1);
    EXPECT_TRUE(show.size() == 1 || show.wait(5000));
    service.unregisterService(QString::fromLatin1(kNotificationService));
    daemon.kill();
    // Waits for the killed bus to end, so that the QProcess is not destroyed while its child still
    // runs.
    daemon.waitForFinished(5000);
}

}  // namespace
}  // namespace quillmark

#include "desktop_sender_test.moc"
