// The main window's menus: the command actions in the order of the layouts,
// and the recently used files in place of "Recent File".
#include <QCoreApplication>
#include <QFileInfo>

#include "application.h"
#include "commands/command_actions.h"
#include "commands/command_ids.h"
#include "main_window.h"

namespace quillmark {

namespace {
const char* const kRecentItemProperty = "quillmarkRecentItem";
}  // namespace

std::vector<QMenu*> MainWindow::BuildMenus(const MenuLayout& layout) {
    std::vector<QMenu*> menus;
    for (const MenuPopup& popup : layout) {
        auto* menu = new QMenu(QCoreApplication::translate("Menus", popup.title), this);
        for (const int command : popup.commands) {
            if (command == kMenuSeparator)
                menu->addSeparator();
            else
                menu->addAction(m_actions->Action(command));
        }
        connect(menu, &QMenu::aboutToShow, this, [this, menu] {
            UpdateRecentFileItems(menu);
            m_actions->Update();
        });
        UpdateRecentFileItems(menu);
        menus.push_back(menu);
    }
    return menus;
}

const std::vector<QMenu*>& MainWindow::CurrentMenus() const {
    return *m_currentMenus;
}

// The list of recently used files takes the place of the "Recent File" item,
// which stays, greyed, while the list is empty.
void MainWindow::UpdateRecentFileItems(QMenu* menu) {
    QAction* placeholder = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->property(kRecentItemProperty).toBool()) {
            menu->removeAction(action);
            action->deleteLater();
        } else if (action->data().toInt() == cmd::FileMruFirst) {
            placeholder = action;
        }
    }
    if (!placeholder) return;
    const QStringList files = m_app.RecentFiles();
    placeholder->setVisible(files.isEmpty());
    for (int i = 0; i < files.size(); ++i) {
        const QString text =
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName());
        auto* action = new QAction(text, menu);
        action->setProperty(kRecentItemProperty, true);
        action->setToolTip(files[i]);
        const QString file = files[i];
        connect(action, &QAction::triggered, this, [this, file] { m_app.OpenDocumentFile(file); });
        menu->insertAction(placeholder, action);
    }
}

}  // namespace quillmark
