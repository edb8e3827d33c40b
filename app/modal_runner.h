// Every modal dialog of the shell runs through RunModal, so that tests can
// answer dialogs in place of a user.
#pragma once

#include <QDialog>
#include <functional>

namespace quillmark {

// Shows the dialog and returns its result code, as QDialog::exec does.
using ModalRunner = std::function<int(QDialog&)>;

int RunModal(QDialog& dialog);

// Replaces how modal dialogs run; an empty runner restores exec().
void SetModalRunner(ModalRunner runner);

}  // namespace quillmark
