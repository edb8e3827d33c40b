/*
 * Keeps one process-wide hook that RunModal looks up on each call, so setting an empty one brings
 * real dialogs back.
 */
#include "modal.h"

#include <QDialog>

namespace quillmark {

namespace {
ModalHook& Hook() {
    static ModalHook hook;
    return hook;
}
}  // namespace

int RunModal(QDialog& dialog) {
    if (Hook()) return Hook()(dialog);
    return dialog.exec();
}

void SetModalHookForTests(ModalHook hook) {
    Hook() = std::move(hook);
}

}  // namespace quillmark
