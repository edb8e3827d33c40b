// Runs the program's modal dialogs; tests answer them through a hook instead.
#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace quillmark {

// QDialog::exec(), or the hook's answer when one is set. A dialog without a
// parent names the window that asks for it as `asker`, which it is then
// transient for, without being owned by it.
int RunModal(QDialog& dialog, QWidget* asker = nullptr);

using ModalHook = std::function<int(QDialog& dialog)>;
void SetModalHookForTests(ModalHook hook);

}  // namespace quillmark
