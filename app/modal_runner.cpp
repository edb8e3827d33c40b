/*
 * Keeps one replaceable runner for the whole process; while it is empty, dialogs run through their
 * own exec().
 */
#include "modal_runner.h"

#include <utility>

namespace quillmark {

namespace {
ModalRunner& Runner() {
    static ModalRunner runner;
    return runner;
}
}  // namespace

int RunModal(QDialog& dialog) {
    if (Runner()) return Runner()(dialog);
    return dialog.exec();
}

void SetModalRunner(ModalRunner runner) {
    Runner() = std::move(runner);
}

}  // namespace quillmark
