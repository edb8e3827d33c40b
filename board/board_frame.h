// The black frame that fills the signal window and shows the
// board. Mouse events pass through to the window, which drags the board.
#pragma once

#include <QWidget>

namespace quillmark {

class SignalBoardWindow;

class BoardFrame : public QWidget {
public:
    explicit BoardFrame(SignalBoardWindow& window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SignalBoardWindow& m_window;
};

}  // namespace quillmark
