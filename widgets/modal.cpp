/*
 * Runs dialogs through a single point, where a hook, if set, answers in place of exec(), after any
 * transient parent has been assigned.
 */
#include "modal.h"

#include <QDialog>
#include <QWindow>

namespace quillmark {

namespace {
ModalHook& Hook() {
    static ModalHook hook;
    return hook;
}
}  // namespace

int RunModal(QDialog& dialog, QWidget* asker) {
    if (asker && !dialog.parentWidget() && asker->window()->windowHandle()) {
        dialog.winId();  // its window, to be transient for the asker
        dialog.windowHandle()->setTransientParent(asker->window()->windowHandle());
    }
    if (Hook()) return Hook()(dialog);
    return dialog.exec();
}

void SetModalHookForTests(ModalHook hook) {
    // An empty hook brings exec() back.
    Hook() = std::move(hook);
}

}  // namespace quillmark
