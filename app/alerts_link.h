// The program's alerts: the channels of alerts.ini fed with the events of
// every chart session, the "Alerts..." item of each board's menu, the
// notifications' actions, the tray message where no notification service
// runs, and the boards' captions while a channel fails.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

#include "alerts/alert_dispatcher.h"
#include "alerts/desktop_sender.h"

namespace quillmark {

class SignalBoardWindow;
class ChartSession;

class AlertsLink : public QObject {
    Q_OBJECT

public:
    // Reads alerts.ini; its problems go to the standard error once.
    explicit AlertsLink(QObject* parent = nullptr);
    ~AlertsLink() override;

    // The one of the running program; none in tests that make no program.
    static AlertsLink* Current();

    void Attach(ChartSession& session, SignalBoardWindow* board);
    AlertDispatcher& Dispatcher() { return *m_dispatcher; }
    void OpenDialog(QWidget* over);

private:
    void ShowTrayMessage(const QString& title, const QString& text);
    void ShowBoards();

    std::unique_ptr<AlertDispatcher> m_dispatcher;
    DesktopActions m_actions;
    QList<QPointer<SignalBoardWindow>> m_boards;
};

}  // namespace quillmark
