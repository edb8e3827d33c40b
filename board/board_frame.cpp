/*
 * Forwards each paint event to the window, its Qt parent, passing itself along; the frame holds no
 * drawing code or board state.
 */
#include "board_frame.h"

#include "signal_board_window.h"

namespace quillmark {

BoardFrame::BoardFrame(SignalBoardWindow& window) : QWidget(&window), m_window(window) {
    setObjectName(QStringLiteral("boardFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the board covers every pixel
}

void BoardFrame::paintEvent(QPaintEvent*) {
    m_window.OnBoardPaint(*this);
}

}  // namespace quillmark
