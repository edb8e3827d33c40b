// The black frame that fills the signal window and shows the
// board. Mouse events pass through to the window, which drags the board.
#pragma once

#include <QWidget>

namespace quillmark {

class CChartDialog;

class CBoardFrame : public QWidget {
public:
    explicit CBoardFrame(CChartDialog& window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CChartDialog& m_window;
};

}  // namespace quillmark
