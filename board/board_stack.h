// The boards along the bottom of the desktop, bottom first: each new board
// stands on the ones before it, those of this program and, through the
// registry of the display, those of the user's other programs. The screen
// area above them is where dialogs go.
#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <memory>

#include "board_registry.h"

class QScreen;

namespace quillmark {

class SignalBoardWindow;

class BoardStack : public QObject {
    Q_OBJECT
public:
    // Between the lowest board's bottom edge and the desktop's.
    static constexpr int kGapAboveDesktopBottom = 60;

    static BoardStack& Instance();

    void Add(SignalBoardWindow* board);
    void Remove(SignalBoardWindow* board);
    // This program's boards, bottom first.
    const QList<SignalBoardWindow*>& Boards() const { return m_boards; }

    // The height taken below a board whose frame is `frameHeight` tall: this
    // program's boards before it as tall as their frames (a title bar yet to
    // come counted as `titleBar`), other programs' boards before it as tall
    // as this one.
    int HeightBelow(const SignalBoardWindow* board, int frameHeight, int titleBar);
    // The top of the frame of a board with that much below it, on the screen
    // whose desktop the boards stand on: the lowest one's bottom edge lies a
    // little above the desktop's bottom, and no board leaves the desktop.
    static int FrameTop(const QScreen& screen, int heightBelow, int frameHeight);
    // The work area of the screen above every board on it.
    QRect AreaAboveBoards(const QScreen& screen) const;

    // Another file than the display's; empty: boards of this program only.
    void UseRegistry(const QString& path);

private:
    BoardStack();
    // Rereads the registry; the boards move when the programs below changed.
    void Refresh();
    void Restack();
    int ForeignBefore(int index) const;  // other programs' boards below entry `index`
    int IndexOf(const SignalBoardWindow* board) const;

    QList<SignalBoardWindow*> m_boards;
    QList<int> m_numbers;  // each board's number in the registry, as m_boards
    int m_nextNumber = 1;
    bool m_registryChosen = false;
    std::unique_ptr<BoardRegistry> m_registry;
    QList<RegisteredBoard> m_live;  // the registry as last read
    QTimer m_watch;
    int m_lastFrameHeight = 0;  // of the last board placed, for other programs' boards
    int m_lastTitleBar = 0;
};

}  // namespace quillmark
