/*
 * Draws nothing itself: each paint event is handed to the owning CChartDialog, and mouse events
 * pass through to the widget beneath.
 */
#include "board_frame.h"

#include "chart_dialog.h"

namespace quillmark {

CBoardFrame::CBoardFrame(CChartDialog& window) : QWidget(&window), m_window(window) {
    setObjectName(QStringLiteral("boardFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the board covers every pixel
}

void CBoardFrame::paintEvent(QPaintEvent*) {
    m_window.OnBoardPaint(*this);
}

}  // namespace quillmark
