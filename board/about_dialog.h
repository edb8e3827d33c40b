// The about box of the program.
#pragma once

#include <QDialog>

namespace quillmark {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace quillmark
