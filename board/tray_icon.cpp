/*
 * Wraps a tray icon and its menu and turns the user's choices into signals, leaving the showing,
 * charting and exiting to whoever connects to them. Add shows the icon with a balloon and Delete
 * hides it again; both work on the same icon and menu, which last as long as the object.
 */
#include "tray_icon.h"

#include "app_icon.h"

namespace quillmark {

namespace {
std::optional<bool>& ForcedAvailability() {
    static std::optional<bool> forced;
    return forced;
}

constexpr int kBalloonMilliseconds = 5000;
}  // namespace

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {
    QAction* show = m_menu.addAction(tr("&Show"), this, &TrayIcon::showRequested);
    show->setData(ID_TRAY_SHOW);
    m_menu.addAction(tr("&Chart"), this, &TrayIcon::chartRequested)->setData(ID_TRAY_CHART);
    m_menu.addSeparator();
    m_menu.addAction(tr("E&xit"), this, &TrayIcon::exitRequested)->setData(ID_TRAY_EXIT);
    m_menu.setDefaultAction(show);  // drawn bold

    m_icon.setIcon(AppIcon());
    // The icon does not take ownership of the menu; m_menu is declared before m_icon and so is
    // destroyed after it.
    m_icon.setContextMenu(&m_menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::OnActivated);
}

bool TrayIcon::Available() {
    // The desktop is asked even when a value is forced, as value_or's argument is evaluated first;
    // the forced value wins.
    return ForcedAvailability().value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

void TrayIcon::SetAvailableForTests(std::optional<bool> available) {
    ForcedAvailability() = available;
}

void TrayIcon::Add() {
    m_icon.show();
    m_icon.showMessage(BalloonTitle(), BalloonText(), QSystemTrayIcon::Information,
                       kBalloonMilliseconds);
}

QString TrayIcon::BalloonTitle() {
    return tr("Zel");
}

QString TrayIcon::BalloonText() {
    return tr("Quillmark");
}

void TrayIcon::Delete() {
    m_icon.hide();
}

void TrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason) {
    // Most Linux trays report a single click only.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        Q_EMIT showRequested();
}

}  // namespace quillmark
