// The signal window: a wide, top-most strip along the bottom of the desktop
// that shows the signal board, hides into the tray and is the way the user
// ends the program.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board_entry.h"
#include "board_fonts.h"
#include "storage/chart_settings.h"
#include "track_line.h"

class QMenuBar;
class QPushButton;

namespace quillmark {

// The window property that carries, after a board's own caption, what the
// alerts have to say while a channel fails.
inline constexpr char kAlertNoticeProperty[] = "alertNotice";
// The name of the menu that others extend, whatever its title says in the
// user's language.
inline constexpr char kGeneralMenuName[] = "generalMenu";

class BoardFrame;
class TrayIcon;

// Commands of the window's menu and hidden controls.
enum ChartCommand : int {
    ID_BOARD_LEFT = 133,
    ID_BOARD_RIGHT = 134,
    ID_FORUM_BUTTON = 140,
    ID_SETTINGS = 32830,
    ID_FORUM = 32831,
    ID_ABOUT = 32832,
    ID_EXIT = 32833,
    ID_BLANK = 32834,
    ID_CHART = 32835,
    ID_TRACK_RECORD = 32836,
    ID_DIVIDER = 65535,
};

class SignalBoardWindow : public QDialog {
    Q_OBJECT
public:
    // Built at once and invisible; the creating view shows it.
    explicit SignalBoardWindow(QWidget* parent = nullptr);
    ~SignalBoardWindow() override;

    std::string m_symbol;
    std::string m_priceText;  // copied into each new board record

    QRect m_boardRect;      // the board, in its own coordinates
    int m_boardHeight = 0;  // kept over a resize to height 0
    bool m_firstPaintDone = false;
    bool m_dragging = false;
    QPoint m_pressPoint;
    std::array<FrameTally, 4> m_frames{};
    std::vector<BoardEntry> m_signals;
    // The newest createdAt of m_signals[0..i], for RecountFrames.
    std::vector<std::int64_t> m_newestUpTo;
    QPixmap m_boardBitmap;  // the board is painted here first, paint after paint

    // Seconds since 1970-01-01 UTC; tests pin it.
    std::function<std::int64_t()> m_clock;

    // A new signal: direction 0 buy, 1 sell.
    void AddSignal(int direction, int rawStrength);
    void RecountFrames();
    void ShiftBoardLeft();
    void ShiftBoardRight();
    // Paints the whole board into rect; may scroll the board left.
    void DrawBoard(QPainter& painter, const QRect& rect);

    // The live settings record; the settings dialog and the start-up
    // configuration replace it.
    const ChartSettings& Settings() const { return m_settings; }
    void SetSettings(const ChartSettings& settings) { m_settings = settings; }

    // The settings file of m_symbol in the view's start directory.
    bool LoadSettings();
    bool SaveSettings();
    // The folder of the chart's files; none: the current folder.
    void SetStartDir(const std::string& dir) { m_startDir = dir; }
    // Whether the chart's signal files were loaded: the settings that choose
    // them then stay fixed.
    bool SignalFilesLoaded() const { return m_signalFilesLoaded; }
    void SetSignalFilesLoaded(bool loaded) { m_signalFilesLoaded = loaded; }
    // The number of learned level-25 patterns on the board.
    int SignalCount() const { return m_signalCount; }
    void SetSignalCount(int count);
    // Signals of a history opened at start that the board leaves out; the
    // header says how many.
    int LeftOutSignals() const { return m_leftOutSignals; }
    void SetLeftOutSignals(int count);
    // The journal at the path changed, or the board was given it: the
    // header's track line of the last decided signals of m_symbol at the
    // settings is read again (their count from the program's settings). No
    // journal, or no decided signal: no line.
    void ReadTrackLine(const std::string& journalPath);
    const TrackLine& HeaderTrackLine() const { return m_trackLine; }
    // The settings dialog's values for the chart, before the window keeps them.
    void ChooseSettings(const ChartSettings& settings) { Q_EMIT settingsChosen(settings); }

    // The menu's commands and the hidden forum button's.
    void OpenForum();
    void OpenSettings();
    void OpenAbout();
    // "Track record...": the journal's picture.
    void OpenTrackRecord();
    // The card of the bar at the window's point, as a tool tip; none off a bar.
    void ShowCardAt(const QPoint& point);
    // The user chose to stay after Exit: a board in the tray goes back there.
    void ExitCancelled();

    TrayIcon& Tray() { return *m_tray; }
    QMenuBar* MenuBar() const { return m_menuBar; }
    QWidget* Board() const;
    // Along the desktop's bottom, on the boards before it.
    void PlaceAlongDesktopBottom();

Q_SIGNALS:
    // The board painted for the first time: the chart's window may step back.
    void shown();
    // Right after: the chart wants its price file.
    void priceFileWanted();
    // Exit from the menu or the tray; the chart's program decides.
    void exitRequested();
    // The way back to the chart.
    void chartRequested();
    // OK in the settings dialog, with the values the chart takes.
    void settingsChosen(const quillmark::ChartSettings& settings);

protected:
    void accept() override;  // Enter does not close the window
    void reject() override;  // Esc hides it into the tray
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    friend class BoardFrame;
    void OnBoardPaint(QWidget& board);
    void RunFirstPaintDuty();

    void BuildMenu();
    void HideToTray();
    void RestoreFromTray();
    void ExitProgram();
    void ShowChart();
    const std::string& StartDir() const { return m_startDir; }

    ChartSettings m_settings{};
    std::string m_startDir;
    bool m_signalFilesLoaded = false;
    int m_signalCount = 0;
    int m_leftOutSignals = 0;
    TrackLineReader m_trackReader;
    TrackLine m_trackLine;
    std::ptrdiff_t m_cardBar = -1;  // the bar whose card shows
    BoardFonts m_fonts;
    QMenuBar* m_menuBar = nullptr;
    BoardFrame* m_board = nullptr;
    QPushButton* m_forumButton = nullptr;
    TrayIcon* m_tray = nullptr;
};

}  // namespace quillmark
