#include "signal_board_window.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include "about_dialog.h"
#include "app_icon.h"
#include "board_frame.h"
#include "board_stack.h"
#include "chart/font_faces.h"
#include "forum_page.h"
#include "journal/journal.h"
#include "settings_dialog.h"
#include "signal_card_tip.h"
#include "sound_player.h"
#include "storage/settings_file.h"
#include "track_record_dialog.h"
#include "tray_icon.h"
#include "widgets/dialog_units.h"
#include "widgets/modal.h"
#include "widgets/program_settings.h"

namespace quillmark {

namespace {
constexpr const char* kStartSound = "./Musik/B2.WAV";
constexpr int kTemplateHeight = 137;  // the window's laid-out height, dialog units
}  // namespace

SignalBoardWindow::SignalBoardWindow(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      m_clock([] { return QDateTime::currentSecsSinceEpoch(); }) {
    SoundPlayer::Instance().Play(QString::fromLatin1(kStartSound));
    setWindowTitle(tr("Zel"));
    setFont(FaceFont(QStringLiteral("MS Shell Dlg"), 8));

    m_tray = new TrayIcon(this);
    connect(m_tray, &TrayIcon::showRequested, this, &SignalBoardWindow::RestoreFromTray);
    connect(m_tray, &TrayIcon::chartRequested, this, &SignalBoardWindow::ShowChart);
    connect(m_tray, &TrayIcon::exitRequested, this, &SignalBoardWindow::ExitProgram);

    BuildMenu();
    setMouseTracking(true);  // a bar under the mouse shows its card
    m_board = new BoardFrame(*this);
    // Hidden and out of reach, like in the template; it opens the forum page.
    m_forumButton = new QPushButton(tr("Zel Forum"), this);
    m_forumButton->setObjectName(QStringLiteral("forumButton"));
    m_forumButton->setFlat(true);
    m_forumButton->setAutoDefault(false);
    m_forumButton->setGeometry(DialogUnits(font()).Rect(38, 12, 42, 8));
    m_forumButton->hide();
    connect(m_forumButton, &QPushButton::clicked, this, &SignalBoardWindow::OpenForum);

    BoardStack::Instance().Add(this);
    PlaceAlongDesktopBottom();
    setWindowIcon(AppIcon());
}

SignalBoardWindow::~SignalBoardWindow() {
    BoardStack::Instance().Remove(this);
}

QWidget* SignalBoardWindow::Board() const {
    return m_board;
}

void SignalBoardWindow::BuildMenu() {
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);  // the menu belongs to this strip
    // The blank item and the divider do nothing.
    auto add = [this](QWidget* menu, const char* text, int id, void (SignalBoardWindow::*slot)()) {
        auto* action = new QAction(tr(text), menu);
        action->setData(id);
        if (slot) connect(action, &QAction::triggered, this, slot);
        menu->addAction(action);
    };
    add(m_menuBar, "  ", ID_BLANK, nullptr);
    QMenu* general = m_menuBar->addMenu(tr("General"));
    general->setObjectName(QLatin1String(kGeneralMenuName));
    add(general, QT_TR_NOOP("Settings            "), ID_SETTINGS, &SignalBoardWindow::OpenSettings);
    add(general, QT_TR_NOOP("Track record..."), ID_TRACK_RECORD,
        &SignalBoardWindow::OpenTrackRecord);
    general->addSeparator();
    add(general, QT_TR_NOOP("&Chart"), ID_CHART, &SignalBoardWindow::ShowChart);
    add(general, QT_TR_NOOP(" Exit"), ID_EXIT, &SignalBoardWindow::ExitProgram);
    add(m_menuBar, "|", ID_DIVIDER, nullptr);
    QMenu* help = m_menuBar->addMenu(tr("Help"));
    add(help, QT_TR_NOOP(" Zel forum"), ID_FORUM, &SignalBoardWindow::OpenForum);
    help->addSeparator();
    add(help, QT_TR_NOOP("    About"), ID_ABOUT, &SignalBoardWindow::OpenAbout);
}

// Full desktop width, the bottom edge 60 pixels above the desktop's bottom:
// the template's height less 60, measured from the desktop's bottom. Each
// further board stands on the ones before it, as far as the desktop reaches.
void SignalBoardWindow::PlaceAlongDesktopBottom() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desktop = screen->geometry();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int windowHeight =
        DialogUnits(font()).Y(kTemplateHeight) + m_menuBar->sizeHint().height() + titleBar;
    const int frameHeight =
        std::max(titleBar + 1, windowHeight - BoardStack::kGapAboveDesktopBottom);
    BoardStack& stack = BoardStack::Instance();
    const int top =
        BoardStack::FrameTop(*screen, stack.HeightBelow(this, frameHeight, titleBar), frameHeight);
    // The window manager puts its title bar above the client area.
    setGeometry(desktop.x(), top + titleBar, desktop.width(), frameHeight - titleBar);
}

void SignalBoardWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int menuHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, width(), menuHeight);
    m_board->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    m_boardRect = m_board->rect();
    if (m_boardRect.height() != 0) m_boardHeight = m_boardRect.height();
    update();
}

void SignalBoardWindow::OpenForum() {
    OpenForumPage();
}

void SignalBoardWindow::OpenSettings() {
    SettingsDialog dialog(*this, this);
    RunModal(dialog);
}

void SignalBoardWindow::OpenAbout() {
    AboutDialog dialog(this);
    RunModal(dialog);
}

void SignalBoardWindow::OpenTrackRecord() {
    const std::string root = SignalsRootOf(m_startDir.empty() ? "." : m_startDir);
    TrackRecordDialog dialog(root + "/" + kJournalFileName, CardCostSteps(*ProgramSettings()),
                             this);
    RunModal(dialog);
}

void SignalBoardWindow::ShowCardAt(const QPoint& point) {
    const BoardEntry* bar = BarAt(m_signals, point.x());
    if (!bar || point.y() < m_menuBar->height()) {
        m_cardBar = -1;
        QToolTip::hideText();
        return;
    }
    const auto index = bar - m_signals.data();
    if (index == m_cardBar && QToolTip::isVisible()) return;
    m_cardBar = index;
    const std::string root = SignalsRootOf(m_startDir.empty() ? "." : m_startDir);
    QToolTip::showText(mapToGlobal(point),
                       SignalCardText(root + "/" + kJournalFileName, m_symbol, m_settings, *bar,
                                      CardCostSteps(*ProgramSettings())),
                       this);
}

void SignalBoardWindow::accept() {}

void SignalBoardWindow::reject() {
    HideToTray();
}

// The close box hides the window into the tray; a close by the program
// itself, as when the application quits, is let through so that it can end.
void SignalBoardWindow::closeEvent(QCloseEvent* event) {
    if (!event->spontaneous()) {
        event->accept();
        return;
    }
    event->ignore();
    HideToTray();
}

void SignalBoardWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    if (!TrayIcon::Available()) return;  // an ordinary minimise keeps it reachable
    // Hiding inside the state change confuses some window managers.
    QTimer::singleShot(0, this, [this] {
        if (isMinimized() && isVisible()) HideToTray();
    });
}

void SignalBoardWindow::HideToTray() {
    if (!TrayIcon::Available()) {
        showMinimized();
        return;
    }
    hide();
    m_tray->Add();
}

void SignalBoardWindow::RestoreFromTray() {
    m_tray->Delete();
    showNormal();
    raise();
    activateWindow();
}

void SignalBoardWindow::ExitProgram() {
    m_tray->Delete();
    Q_EMIT exitRequested();
}

void SignalBoardWindow::ExitCancelled() {
    if (!isVisible()) m_tray->Add();
}

// The way back to the chart, which the first paint hid.
void SignalBoardWindow::ShowChart() {
    Q_EMIT chartRequested();
}

void SignalBoardWindow::RunFirstPaintDuty() {
    Q_EMIT shown();
    Q_EMIT priceFileWanted();
}

void SignalBoardWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressPoint = event->position().toPoint();
        m_dragging = true;
    }
    QDialog::mousePressEvent(event);
}

void SignalBoardWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        // A click that did not drag shows the bar's card.
        if (event->position().toPoint() == m_pressPoint) ShowCardAt(event->position().toPoint());
    }
    QDialog::mouseReleaseEvent(event);
}

// Every move while the button is held shifts once; the press point stays.
void SignalBoardWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) {
        const int x = event->position().toPoint().x();
        if (x < m_pressPoint.x())
            ShiftBoardLeft();
        else if (x > m_pressPoint.x())
            ShiftBoardRight();
    } else {
        ShowCardAt(event->position().toPoint());
    }
    QDialog::mouseMoveEvent(event);
}

}  // namespace quillmark
