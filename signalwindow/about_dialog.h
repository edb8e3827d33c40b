// The about box of the program.
#pragma once

#include <QDialog>

namespace quillmark {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace quillmark
