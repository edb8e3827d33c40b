#include "dialog_placement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>

#include "board_stack.h"
#include "chart_dialog.h"

namespace quillmark {

namespace {
// The window manager's border around a framed dialog, at most.
constexpr int kFrameBorder = 4;

class DialogWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    // Show comes after the dialog's window is made and before it is mapped.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && qobject_cast<QDialog*>(widget) &&
                !qobject_cast<CChartDialog*>(widget))
                PlaceClearOfBoards(*widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

QWidget* Asker(const QWidget& dialog) {
    if (QWidget* parent = dialog.parentWidget()) return parent->window();
    QWidget* active = QApplication::activeWindow();
    if (active && active != &dialog && active->isVisible()) return active;
    const QList<CChartDialog*>& boards = BoardStack::Instance().Boards();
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
