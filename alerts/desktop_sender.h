// Desktop notifications through the freedesktop notification service on the
// session bus, with the actions "Show board" and "Snooze 15 minutes"; where
// no service runs, the tray icon's message instead.
#pragma once

#include <QObject>
#include <functional>

#include "sender.h"

namespace quillmark {

inline constexpr char kNotificationService[] = "org.freedesktop.Notifications";
inline constexpr char kShowBoardAction[] = "show-board";
inline constexpr char kSnoozeAction[] = "snooze";

// The notification's text of a signal: instrument, side, strength, price
// and how many signals it folds.
QString NotificationBody(const AlertMessage& message);

class DesktopSender : public Sender {
public:
    // Called on the worker's thread when no service runs.
    using TrayMessage = std::function<void(const QString& title, const QString& text)>;

    DesktopSender(int timeoutMs, TrayMessage tray)
        : m_timeoutMs(timeoutMs), m_tray(std::move(tray)) {}
    DeliveryResult Deliver(const AlertMessage& message) override;

private:
    int m_timeoutMs;
    TrayMessage m_tray;
};

// Listens on the program's thread for the actions of its notifications.
class DesktopActions : public QObject {
    Q_OBJECT

public:
    explicit DesktopActions(QObject* parent = nullptr);

Q_SIGNALS:
    void showBoardRequested();
    void snoozeRequested();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);
};

}  // namespace quillmark
