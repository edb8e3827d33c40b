// The modeless form that F12 opens to ask for the cell's sensitivity and the
// reversals: four spin fields under their Russian labels. Each press opens
// one more; the program reads none of its values.
#pragma once

#include <QDialog>

class QSpinBox;

namespace quillmark {

class CellReversalDialog : public QDialog {
    Q_OBJECT

public:
    explicit CellReversalDialog(QWidget* parent = nullptr);

    // Each spin field is an edit with its arrows.
    QSpinBox* m_cellSensitivity = nullptr;
    QSpinBox* m_firstReversal = nullptr;
};

}  // namespace quillmark
