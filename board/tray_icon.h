// The signal window's notification-area icon and its menu. The icon is shown
// only while the window is hidden in the tray.
#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <optional>

namespace quillmark {

inline constexpr int ID_TRAY_SHOW = 171;
inline constexpr int ID_TRAY_EXIT = 172;
inline constexpr int ID_TRAY_CHART = 173;

class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);

    // Whether the desktop has a notification area to hide the window in.
    static bool Available();
    // Tests decide; nullopt asks the desktop again.
    static void SetAvailableForTests(std::optional<bool> available);

    // Shows the icon with the balloon "Quillmark" titled "Zel".
    void Add();
    static QString BalloonTitle();
    static QString BalloonText();
    void Delete();
    bool IsShown() const { return m_icon.isVisible(); }

    QSystemTrayIcon& Icon() { return m_icon; }
    QMenu& Menu() { return m_menu; }

Q_SIGNALS:
    void showRequested();
    void chartRequested();
    void exitRequested();

private:
    void OnActivated(QSystemTrayIcon::ActivationReason reason);

    QMenu m_menu;
    QSystemTrayIcon m_icon;
};

}  // namespace quillmark
