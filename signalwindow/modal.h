// Runs the program's modal dialogs; tests answer them through a hook instead.
#pragma once

#include <functional>

class QDialog;

namespace quillmark {

// QDialog::exec(), or the hook's answer when one is set.
int RunModal(QDialog& dialog);

using ModalHook = std::function<int(QDialog& dialog)>;
void SetModalHookForTests(ModalHook hook);

}  // namespace quillmark
