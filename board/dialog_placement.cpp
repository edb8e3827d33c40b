#include "dialog_placement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "board_stack.h"
#include "signal_board_window.h"

namespace quillmark {

namespace {
// The window manager's border around a framed dialog, at most.
constexpr int kFrameBorder = 4;

// The windows the user worked in, the latest first; the window that asked
// for a dialog is the latest of them still showing.
QList<QPointer<QWidget>>& ActiveWindows() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}
constexpr int kActiveWindowsKept = 8;

class DialogWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    // Show comes after the dialog's window is made and before it is mapped.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return QObject::eventFilter(watched, event);
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget->isWindow() && qobject_cast<QDialog*>(widget) &&
            !qobject_cast<SignalBoardWindow*>(widget))
            PlaceClearOfBoards(*widget);
        if (event->type() == QEvent::WindowActivate && widget->isWindow()) {
            QList<QPointer<QWidget>>& windows = ActiveWindows();
            windows.removeAll(nullptr);
            windows.removeAll(widget);
            windows.prepend(widget);
            if (windows.size() > kActiveWindowsKept) windows.removeLast();
        }
        return QObject::eventFilter(watched, event);
    }
};

QWidget* Asker(const QWidget& dialog) {
    if (QWidget* parent = dialog.parentWidget()) return parent->window();
    const auto showing = [&dialog](const QWidget* window) {
        return window && window != &dialog && window->isVisible();
    };
    if (QWidget* active = QApplication::activeWindow(); showing(active)) return active;
    for (const QPointer<QWidget>& window : ActiveWindows()) {
        if (showing(window)) return window;
    }
    const QList<SignalBoardWindow*>& boards = BoardStack::Instance().Boards();
    for (auto board = boards.crbegin(); board != boards.crend(); ++board) {
        if ((*board)->isVisible()) return *board;
    }
    return nullptr;
}
}  // namespace

void KeepDialogsClearOfBoards() {
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    qApp->installEventFilter(new DialogWatcher(qApp));
}

QRect FitInto(const QRect& frame, const QRect& area) {
    const auto fit = [](int start, int length, int areaStart, int areaLength) {
        if (length > areaLength) return areaStart;
        return std::clamp(start, areaStart, areaStart + areaLength - length);
    };
    return QRect(fit(frame.x(), frame.width(), area.x(), area.width()),
                 fit(frame.y(), frame.height(), area.y(), area.height()), frame.width(),
                 frame.height());
}

void PlaceClearOfBoards(QWidget& dialog) {
    QWindow* window = dialog.windowHandle();
    if (!window) return;
    if (!window->transientParent()) {
        if (QWidget* asker = Asker(dialog); asker && asker->windowHandle())
            window->setTransientParent(asker->windowHandle());
    }
    // Above the boards even where the area above them is too small for it.
    window->setFlag(Qt::WindowStaysOnTopHint, true);

    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = BoardStack::Instance().AreaAboveBoards(*screen);
    // Until the window manager frames the dialog its frame is estimated.
    const bool framed = dialog.frameGeometry() != dialog.geometry();
    const bool frameless = dialog.windowFlags().testFlag(Qt::FramelessWindowHint);
    QRect frame = dialog.frameGeometry();
    if (!framed && !frameless) {
        const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        frame.adjust(0, 0, 2 * kFrameBorder, titleBar + 2 * kFrameBorder);
    }
    // A dialog too big for the area shrinks to it, as far as its contents let it.
    const QSize decoration = frame.size() - dialog.size();
    const QSize smallest = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
    const QSize fitting = dialog.size()
                              .boundedTo(area.size() - decoration)
                              .expandedTo(smallest)
                              .boundedTo(dialog.size());
    if (fitting != dialog.size()) {
        dialog.resize(fitting);
        frame.setSize(fitting + decoration);
    }
    // A dialog not placed by its code would be centred over the window that
    // asked, often a board: it starts from there, or from the area's middle.
    if (!dialog.testAttribute(Qt::WA_Moved)) {
        const QWindow* asker = window->transientParent();
        frame.moveCenter(asker && asker->isVisible() ? asker->frameGeometry().center()
                                                     : area.center());
    }
    // Moved, the dialog keeps this place when QDialog shows it.
    dialog.move(FitInto(frame, area).topLeft());
}

}  // namespace quillmark
