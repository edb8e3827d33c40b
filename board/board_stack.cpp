/*
 * Keeps this program's boards in stacking order and works out how much height lies below each one.
 * Boards and their registry numbers sit in two parallel lists that must change together. Registry
 * changes are followed by a fresh read into the cached live list, which the height and area
 * calculations use; a timer repeats that read and restacks the boards only when the list differs.
 */
#include "board_stack.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "signal_board_window.h"

namespace quillmark {

namespace {
// How soon the boards of this program close up when one of another program
// went, or make room when one came.
constexpr int kWatchMs = 1000;
}  // namespace

BoardStack& BoardStack::Instance() {
    static BoardStack stack;
    return stack;
}

BoardStack::BoardStack() {
    m_watch.setInterval(kWatchMs);
    connect(&m_watch, &QTimer::timeout, this, &BoardStack::Refresh);
}

void BoardStack::UseRegistry(const QString& path) {
    // Set even for an empty path, so that Add does not look up the display's file afterwards.
    m_registryChosen = true;
    m_registry = path.isEmpty() ? nullptr : std::make_unique<BoardRegistry>(path);
    m_live = m_registry ? m_registry->Live() : QList<RegisteredBoard>{};
}

void BoardStack::Add(SignalBoardWindow* board) {
    if (!m_registryChosen) UseRegistry(BoardRegistry::PathForDisplay());
    m_boards << board;
    m_numbers << m_nextNumber++;
    if (!m_registry) return;
    m_registry->Add(m_numbers.constLast());
    // Read after the registry's Add, so that ForeignBefore can find the new board's own entry.
    m_live = m_registry->Live();
    m_watch.start();
}

// The boards above close up.
void BoardStack::Remove(SignalBoardWindow* board) {
    const int index = IndexOf(board);
    if (index < 0) return;
    m_boards.removeAt(index);
    const int number = m_numbers.takeAt(index);
    if (m_registry) {
        m_registry->Remove(number);
        m_live = m_registry->Live();
    }
    if (m_boards.isEmpty()) m_watch.stop();
    Restack();
}

void BoardStack::Refresh() {
    if (!m_registry) return;
    const QList<RegisteredBoard> live = m_registry->Live();
    if (live == m_live) return;
    m_live = live;
    Restack();
}

void BoardStack::Restack() {
    for (SignalBoardWindow* board : m_boards) board->PlaceAlongDesktopBottom();
}

int BoardStack::IndexOf(const SignalBoardWindow* board) const {
    // The cast only matches the list's element type; the board is not changed. The result is -1
    // for a board not in the list.
    return static_cast<int>(m_boards.indexOf(const_cast<SignalBoardWindow*>(board)));
}

int BoardStack::ForeignBefore(int index) const {
    const RegisteredBoard own = BoardRegistry::ThisProcess(m_numbers.value(index));
    int foreign = 0;
    for (const RegisteredBoard& entry : m_live) {
        if (entry == own) return foreign;
        // Own boards are skipped because HeightBelow adds their real heights. With the entries
        // foreign, own 1, foreign, own 2, the result is 1 for own 1 and 2 for own 2.
        if (entry.pid != own.pid || entry.started != own.started) ++foreign;
    }
    return 0;  // not in the registry: it could not be written
}

int BoardStack::HeightBelow(const SignalBoardWindow* board, int frameHeight, int titleBar) {
    m_lastFrameHeight = frameHeight;
    m_lastTitleBar = titleBar;
    const int index = IndexOf(board);
    if (index < 0) return 0;
    int below = 0;
    for (int i = 0; i < index; ++i) {
        const SignalBoardWindow* lower = m_boards[i];
        // Before the window manager framed a board, its title bar is estimated.
        const bool framed = lower->frameGeometry() != lower->geometry();
        below += lower->frameGeometry().height() + (framed ? 0 : titleBar);
    }
    return below + ForeignBefore(index) * frameHeight;
}

int BoardStack::FrameTop(const QScreen& screen, int heightBelow, int frameHeight) {
    const QRect desktop = screen.geometry();
    // A desktop 1080 high from 0, a frame of 200 and 200 below give 1080 - 60 - 200 - 200 = 620. A
    // stack too tall for the desktop stops at its top edge.
    return std::max(desktop.y(), desktop.y() + desktop.height() - kGapAboveDesktopBottom -
                                     frameHeight - heightBelow);
}

QRect BoardStack::AreaAboveBoards(const QScreen& screen) const {
    const QRect area = screen.availableGeometry();
    int top = area.y() + area.height();
    for (const SignalBoardWindow* board : m_boards) {
        if (!board->isVisible() || !screen.geometry().intersects(board->frameGeometry())) continue;
        const bool framed = board->frameGeometry() != board->geometry();
        top = std::min(top, board->frameGeometry().top() - (framed ? 0 : m_lastTitleBar));
    }
    // Other programs' boards stand as tall as ours; the highest of them
    // bounds the area.
    if (m_lastFrameHeight > 0 && &screen == QGuiApplication::primaryScreen()) {
        const RegisteredBoard own = BoardRegistry::ThisProcess(0);
        for (int rank = 0; rank < m_live.size(); ++rank) {
            const RegisteredBoard& entry = m_live[rank];
            if (entry.pid == own.pid && entry.started == own.started) continue;
            // The rank counts own entries too, each taken as one frame of the last height.
            top = std::min(top, FrameTop(screen, rank * m_lastFrameHeight, m_lastFrameHeight));
        }
    }
    return QRect(area.x(), area.y(), area.width(), std::max(0, top - area.y()));
}

}  // namespace quillmark
