// A view's signal window as the board of its chart session.
#pragma once

#include <QPointer>

#include "board/signal_board_window.h"
#include "session/session_board.h"

namespace quillmark {

// Holds the signal window through a QPointer, which turns null when the window is destroyed; the
// link never deletes it. Built without a window, it is a board that ignores what it is told. The
// page view assigns a link with a window over that one before handing it to the session.
class BoardLink : public SessionBoard {
public:
    explicit BoardLink(SignalBoardWindow* window = nullptr) : m_window(window) {}

    void ShowCaption(const std::vector<UserText>& parts) override;
    void SetPriceText(const std::string& text) override;
    void AddSignal(Side side, int strength) override;
    void ShowSignalCount(int count) override;
    void ShowLeftOutSignals(int count) override;
    void ShowJournal(const std::string& path) override;
    void SetSymbol(const std::string& symbol) override;
    void SetSignalFilesLoaded(bool loaded) override;
    ChartSettings Settings() const override;
    void SetSettings(const ChartSettings& settings) override;
    bool RunSettingsDialog() override;

private:
    QPointer<SignalBoardWindow> m_window;  // gone with the window
};

}  // namespace quillmark
