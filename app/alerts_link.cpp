/*
 * Joins the alert dispatcher to the windows: events of attached sessions go in, and tray messages,
 * failure notices and requests from notifications come out to the boards. The boards are held by
 * weak pointers, so each loop over them skips those already deleted. One object at a time is
 * reachable through Current(), set at the end of construction and cleared on destruction.
 */
#include "alerts_link.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>

#include "alerts/make_sender.h"
#include "alerts_dialog.h"
#include "board/signal_board_window.h"
#include "board/tray_icon.h"
#include "session/chart_session.h"

namespace quillmark {

namespace {
AlertsLink* g_current = nullptr;
}

AlertsLink* AlertsLink::Current() {
    return g_current;
}

AlertsLink::AlertsLink(QObject* parent) : QObject(parent) {
    AlertConfig config = ReadAlertConfig(AlertConfigFolder());
    for (const QString& problem : config.problems)
        std::fprintf(stderr, "quillmark: %s\n", qPrintable(problem));
    const auto tray = [this](const QString& title, const QString& text) {
        // Senders run on worker threads, while widgets belong to this object's thread. The queued
        // call takes copies of the texts and returns before the message is shown.
        QMetaObject::invokeMethod(
            this, [=, this] { ShowTrayMessage(title, text); }, Qt::QueuedConnection);
    };
    m_dispatcher = std::make_unique<AlertDispatcher>(
        std::move(config),
        [tray](const ChannelConfig& channel) { return MakeSender(channel, tray); },
        DeliveryLog::DefaultPath());
    connect(&m_actions, &DesktopActions::showBoardRequested, this, &AlertsLink::ShowBoards);
    connect(&m_actions, &DesktopActions::snoozeRequested, this,
            [this] { m_dispatcher->Snooze(std::chrono::minutes(15)); });
    connect(m_dispatcher.get(), &AlertDispatcher::noticeChanged, this,
            [this](const QString& notice) {
                for (const auto& board : m_boards)
                    if (board) board->setProperty(kAlertNoticeProperty, notice);
            });
    g_current = this;
}

AlertsLink::~AlertsLink() {
    // A newer link may have taken the place; its pointer must stay.
    if (g_current == this) g_current = nullptr;
}

void AlertsLink::Attach(ChartSession& session, SignalBoardWindow* board) {
    // Before the null check, so that a session without a board still feeds the alerts.
    connect(&session, &ChartSession::eventLine, m_dispatcher.get(), &AlertDispatcher::onEventLine);
    if (!board) return;
    m_boards.removeAll(nullptr);
    m_boards << board;
    for (QMenu* menu : board->MenuBar()->findChildren<QMenu*>()) {
        if (menu->objectName() != QLatin1String(kGeneralMenuName)) continue;
        auto* item = new QAction(tr("Alerts..."), menu);
        const QList<QAction*> items = menu->actions();
        // Before Exit, the last item.
        menu->insertAction(items.isEmpty() ? nullptr : items.last(), item);
        connect(item, &QAction::triggered, this, [this, board] { OpenDialog(board); });
        break;
    }
}

void AlertsLink::OpenDialog(QWidget* over) {
    AlertsDialog dialog(*m_dispatcher, over);
    dialog.exec();
}

void AlertsLink::ShowTrayMessage(const QString& title, const QString& text) {
    for (const auto& board : m_boards) {
        if (!board) continue;
        QSystemTrayIcon& icon = board->Tray().Icon();
        if (!icon.isVisible()) {
            // The icon shows only while the board is in the tray: shown for the message.
            icon.show();
            // The 15 s outlast the message's 10 s. A board hidden by then keeps its icon, since it
            // is in the tray and needs it.
            QTimer::singleShot(15000, board.data(), [board] {
                if (board && !board->isHidden()) board->Tray().Icon().hide();
            });
        }
        icon.showMessage(title, text, QSystemTrayIcon::Information, 10000);
        // One board is enough: several would show the same message several times.
        return;
    }
}

void AlertsLink::ShowBoards() {
    for (const auto& board : m_boards) {
        if (!board) continue;
        // Shown first, since a hidden window cannot be raised or activated.
        board->show();
        board->raise();
        board->activateWindow();
    }
}

}  // namespace quillmark
