/*
 * Builds a tray icon with a three-entry menu and turns clicks on either into signals, acting on no
 * window itself. The constructor wires everything but leaves the icon hidden; Add shows it and
 * Delete hides it again, so the pair can be repeated on one object.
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

CTrayIcon::CTrayIcon(QObject* parent) : QObject(parent) {
    QAction* show = m_menu.addAction(QStringLiteral("&Show"), this, &CTrayIcon::showRequested);
    show->setData(ID_TRAY_SHOW);
    m_menu.addAction(QStringLiteral("&Chart"), this, &CTrayIcon::chartRequested)
        ->setData(ID_TRAY_CHART);
    m_menu.addSeparator();
    m_menu.addAction(QStringLiteral("E&xit"), this, &CTrayIcon::exitRequested)
        ->setData(ID_TRAY_EXIT);
    m_menu.setDefaultAction(show);  // drawn bold

    m_icon.setIcon(AppIcon());
    // The icon does not take ownership of the menu. Members are destroyed in reverse order, so
    // m_menu, declared first, outlives m_icon.
    m_icon.setContextMenu(&m_menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this, &CTrayIcon::OnActivated);
}

bool CTrayIcon::Available() {
    // The argument of value_or is evaluated first, so the desktop is asked even when a forced
    // value wins.
    return ForcedAvailability().value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

void CTrayIcon::SetAvailableForTests(std::optional<bool> available) {
    ForcedAvailability() = available;
}

void CTrayIcon::Add() {
    m_icon.show();
    m_icon.showMessage(QStringLiteral("Zel"), QStringLiteral("Quillmark"),
                       QSystemTrayIcon::Information, kBalloonMilliseconds);
}

void CTrayIcon::Delete() {
    m_icon.hide();
}

void CTrayIcon::OnActivated(QSystemTrayIcon::ActivationReason reason) {
    // Most Linux trays report a single click only.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        Q_EMIT showRequested();
}

}  // namespace quillmark
