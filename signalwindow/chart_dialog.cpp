#include "chart_dialog.h"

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
#include "chart_settings_dlg.h"
#include "dialog_units.h"
#include "forum_page.h"
#include "journal/journal.h"
#include "modal.h"
#include "signal_card_tip.h"
#include "sound_player.h"
#include "storage/settings_file.h"
#include "track_record_dialog.h"
#include "tray_icon.h"

namespace quillmark {

namespace {
constexpr const char* kStartSound = "./Musik/B2.WAV";
constexpr int kTemplateHeight = 137;  // template 128, dialog units
}  // namespace

CChartDialog::CChartDialog(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      m_clock([] { return QDateTime::currentSecsSinceEpoch(); }) {
    SoundPlayer::Instance().Play(QString::fromLatin1(kStartSound));
    setWindowTitle(QStringLiteral("Zel"));
    setFont(FaceFont(QStringLiteral("MS Shell Dlg"), 8));

    m_tray = new CTrayIcon(this);
    connect(m_tray, &CTrayIcon::showRequested, this, &CChartDialog::RestoreFromTray);
    connect(m_tray, &CTrayIcon::chartRequested, this, &CChartDialog::ShowChart);
    connect(m_tray, &CTrayIcon::exitRequested, this, &CChartDialog::ExitProgram);

    BuildMenu();
    setMouseTracking(true);  // a bar under the mouse shows its card
    m_board = new CBoardFrame(*this);
    // Hidden and out of reach, like in the template; it opens the forum page.
    m_forumButton = new QPushButton(QStringLiteral("Zel Forum"), this);
    m_forumButton->setObjectName(QStringLiteral("control140"));
    m_forumButton->setFlat(true);
    m_forumButton->setAutoDefault(false);
    m_forumButton->setGeometry(DialogUnits(font()).Rect(38, 12, 42, 8));
    m_forumButton->hide();
    connect(m_forumButton, &QPushButton::clicked, this, &CChartDialog::OpenForum);

    BoardStack::Instance().Add(this);
    PlaceAlongDesktopBottom();
    setWindowIcon(AppIcon());
}

CChartDialog::~CChartDialog() {
    BoardStack::Instance().Remove(this);
}

QWidget* CChartDialog::Board() const {
    return m_board;
}

void CChartDialog::BuildMenu() {
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);  // the menu belongs to this strip
    // The blank item and the divider do nothing.
    auto add = [this](QWidget* menu, const char* text, int id, void (CChartDialog::*slot)()) {
        auto* action = new QAction(QString::fromLatin1(text), menu);
        action->setData(id);
        if (slot) connect(action, &QAction::triggered, this, slot);
        menu->addAction(action);
    };
    add(m_menuBar, "  ", ID_BLANK, nullptr);
    QMenu* general = m_menuBar->addMenu(QStringLiteral("General"));
    add(general, "Settings            ", ID_SETTINGS, &CChartDialog::OpenSettings);
    add(general, "Track record...", ID_TRACK_RECORD, &CChartDialog::OpenTrackRecord);
    general->addSeparator();
    add(general, "&Chart", ID_CHART, &CChartDialog::ShowChart);
    add(general, " Exit", ID_EXIT, &CChartDialog::ExitProgram);
    add(m_menuBar, "|", ID_DIVIDER, nullptr);
    QMenu* help = m_menuBar->addMenu(QStringLiteral("Help"));
    add(help, " Zel forum", ID_FORUM, &CChartDialog::OpenForum);
    help->addSeparator();
    add(help, "    About", ID_ABOUT, &CChartDialog::OpenAbout);
}

// Full desktop width, the bottom edge 60 pixels above the desktop's bottom:
// the template's height less 60, measured from the desktop's bottom. Each
// further board stands on the ones before it, as far as the desktop reaches.
void CChartDialog::PlaceAlongDesktopBottom() {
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

void CChartDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int menuHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, width(), menuHeight);
    m_board->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    m_boardRect = m_board->rect();
    if (m_boardRect.height() != 0) m_boardHeight = m_boardRect.height();
    update();
}

void CChartDialog::OpenForum() {
    OpenForumPage();
}

void CChartDialog::OpenSettings() {
    CChartSettingsDlg dialog(*this, this);
    RunModal(dialog);
}

void CChartDialog::OpenAbout() {
    CAboutDlg dialog(this);
    RunModal(dialog);
}

void CChartDialog::OpenTrackRecord() {
    const std::string root = SignalsRootOf(m_startDir.empty() ? "." : m_startDir);
    TrackRecordDialog dialog(root + "/" + kJournalFileName, this);
    RunModal(dialog);
}

void CChartDialog::ShowCardAt(const QPoint& point) {
    const ST* bar = BarAt(m_signals, point.x());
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
                       SignalCardText(root + "/" + kJournalFileName, m_symbol, m_settings, *bar),
                       this);
}

void CChartDialog::accept() {}

void CChartDialog::reject() {
    HideToTray();
}

// The close box hides the window into the tray; a close by the program
// itself, as when the application quits, is let through so that it can end.
void CChartDialog::closeEvent(QCloseEvent* event) {
    if (!event->spontaneous()) {
        event->accept();
        return;
    }
    event->ignore();
    HideToTray();
}

void CChartDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    if (!CTrayIcon::Available()) return;  // an ordinary minimise keeps it reachable
    // Hiding inside the state change confuses some window managers.
    QTimer::singleShot(0, this, [this] {
        if (isMinimized() && isVisible()) HideToTray();
    });
}

void CChartDialog::HideToTray() {
    if (!CTrayIcon::Available()) {
        showMinimized();
        return;
    }
    hide();
    m_tray->Add();
}

void CChartDialog::RestoreFromTray() {
    m_tray->Delete();
    showNormal();
    raise();
    activateWindow();
}

void CChartDialog::ExitProgram() {
    m_tray->Delete();
    Q_EMIT exitRequested();
}

void CChartDialog::ExitCancelled() {
    if (!isVisible()) m_tray->Add();
}

// The way back to the chart, which the first paint hid.
void CChartDialog::ShowChart() {
    Q_EMIT chartRequested();
}

void CChartDialog::RunFirstPaintDuty() {
    Q_EMIT shown();
    Q_EMIT priceFileWanted();
}

void CChartDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressPoint = event->position().toPoint();
        m_dragging = true;
    }
    QDialog::mousePressEvent(event);
}

void CChartDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        // A click that did not drag shows the bar's card.
        if (event->position().toPoint() == m_pressPoint) ShowCardAt(event->position().toPoint());
    }
    QDialog::mouseReleaseEvent(event);
}

// Every move while the button is held shifts once; the press point stays.
void CChartDialog::mouseMoveEvent(QMouseEvent* event) {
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
