// A small modeless dialog of three spin fields that F12 opens. Each press
// opens one more; no value of it is read by the rest of the program.
#pragma once

#include <QDialog>

class QSpinBox;

namespace quillmark {

class CellReversalDialog : public QDialog {
    Q_OBJECT

public:
    explicit CellReversalDialog(QWidget* parent = nullptr);

    // Each spin field is an edit with its arrows.
    QSpinBox* m_spin104 = nullptr;
    QSpinBox* m_spin105 = nullptr;
};

}  // namespace quillmark
