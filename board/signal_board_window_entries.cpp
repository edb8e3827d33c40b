// The board of the signal window: its records, their tallies and painting.
#include <QDateTime>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "board_colors.h"
#include "board_frame.h"
#include "journal/journal_row.h"
#include "signal_board_window.h"
#include "sound_player.h"
#include "widgets/offscreen_painter.h"
#include "widgets/program_settings.h"

namespace quillmark {

namespace {
constexpr const char* kAlarmSound = "./Musik/SOUND19.WAV";

LocalTime ToLocalTime(std::int64_t seconds) {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    const QDate date = local.date();
    const QTime time = local.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}
}  // namespace

// The raw strength is divided with the fraction dropped, and both the alarm test and the record
// use the quotient: raw 49 at divisor 10 gives 4, silent at alarm level 5, while 50 gives 5 and
// sounds.
void SignalBoardWindow::AddSignal(int direction, int rawStrength) {
    const int strength = rawStrength / EffectiveStrengthDivisor(m_settings);
    if (strength >= m_settings.alarmLevel) {
        SoundPlayer::Instance().Play(QString::fromLatin1(kAlarmSound));
    }
    // One clock reading serves the texts, createdAt and the running maximum, so they agree.
    // timeCorrector goes to the time text alone; createdAt stays uncorrected.
    const std::int64_t now = m_clock();
    const LocalTime local = ToLocalTime(now);

    BoardEntry record;
    record.x = NextColumnX(m_signals);
    record.barTop = BarTop(m_boardHeight, strength);
    record.strength = strength;
    record.direction = direction;
    record.timeText = TimeText(local, m_settings.timeCorrector);
    record.dateText = DateText(local);
    record.createdAt = now;
    record.priceText = m_priceText;
    m_signals.push_back(std::move(record));
    // This list must grow in step with m_signals, one value per record. Taking the maximum keeps
    // it from falling when the clock steps back: times 100, 90, 120 give 100, 100, 120.
    m_newestUpTo.push_back(m_newestUpTo.empty() ? now : std::max(m_newestUpTo.back(), now));

    RecountFrames();
    m_board->update();
}

void SignalBoardWindow::SetSignalCount(int count) {
    m_signalCount = count;
    m_board->update();  // the board paints the count
}

void SignalBoardWindow::SetLeftOutSignals(int count) {
    m_leftOutSignals = count;
    m_board->update();
}

// The symbol, sensitivity and profit level pick the journal's signals. SetSettings does not read
// the line again, so a change of these shows only after another call.
void SignalBoardWindow::ReadTrackLine(const std::string& journalPath) {
    const JournalStream stream{m_symbol, m_settings.sensitivity, m_settings.profitLevel};
    const auto count = static_cast<std::size_t>(TrackedSignals(*ProgramSettings()));
    m_trackLine = m_trackReader.Read(journalPath, stream, count);
    m_board->update();
}

void SignalBoardWindow::RecountFrames() {
    // The qualified name is needed: the member hides the free function of the same name. DrawBoard
    // only paints m_frames, so the tallies stand still until the next recount.
    quillmark::RecountFrames(m_frames, m_signals, m_clock(), m_newestUpTo);
}

// Moves the stored columns themselves, with no limit: x may turn negative, and DrawBoard skips
// columns out of view.
void SignalBoardWindow::ShiftBoardLeft() {
    for (BoardEntry& record : m_signals) record.x -= kColumnWidth;
    m_board->update();
}

void SignalBoardWindow::ShiftBoardRight() {
    for (BoardEntry& record : m_signals) record.x += kColumnWidth;
    m_board->update();
}

// The flag is set before the timer is queued, so later paints do not start the duty again.
void SignalBoardWindow::OnBoardPaint(QWidget& board) {
    if (!m_firstPaintDone) {
        m_firstPaintDone = true;
        // The view answers with a modal file dialog, which must not run
        // inside a paint event: the duty follows right after this paint.
        QTimer::singleShot(0, this, &SignalBoardWindow::RunFirstPaintDuty);
    }
    QPainter target(&board);
    // Declared after target, so it is destroyed first, while the painter it was given still
    // exists.
    OffscreenPainter surface(target, board.rect(), board_colors::kBackground, m_boardBitmap);
    if (surface.Painter().isActive()) DrawBoard(surface.Painter(), board.rect());
}

void SignalBoardWindow::DrawBoard(QPainter& painter, const QRect& rect) {
    using namespace board_colors;
    const int W = rect.width();
    const int H = rect.height();
    painter.save();
    painter.translate(rect.topLeft());
    painter.fillRect(0, 0, W, H, kBackground);

    painter.setPen(QPen(kGrid, 1));
    for (int y = 20; y < H; y += 5) painter.drawLine(0, y, W, y);

    const QPen buyPen(kBuy, 2);
    const QPen sellPen(kSell, 2);
    painter.setBrush(Qt::white);
    for (std::size_t i = 0; i < m_signals.size(); ++i) {
        const BoardEntry& record = m_signals[i];
        const int x = record.x;  // this record keeps its place if the board moves
        const bool buy = record.direction == 0;
        // Worked out from the present board height instead of the stored barTop, so that old bars
        // follow a resize.
        const int top = BarTop(m_boardHeight, record.strength);
        // A column whose right edge reaches W moves the whole board one column left. This one is
        // still drawn at its old x; later records already use the new one, and the update inside
        // the shift asks for another paint. During a drag this rests, or it would work against the
        // user's shifting.
        if (!m_dragging && x >= W - kColumnWidth) ShiftBoardLeft();
        // A long board lies mostly left of the window: those columns would be clipped whole.
        if (!ColumnReaches(x, W)) continue;

        painter.setPen(buy ? buyPen : sellPen);
        const int barLeft = x + (buy ? 16 : 13);
        // The bar stands on H - 40, leaving room below for time, date and strength. Its top
        // usually has the smaller y, so the corners are put in order: from 260 up to 200 becomes y
        // 200, height 60.
        painter.drawRect(QRectF(QPointF(barLeft, H - 40), QPointF(barLeft + 2, top)).normalized());

        painter.setFont(m_fonts.small);
        painter.setPen(kTimeText);
        painter.drawText(QRect(x, H - 39, 40, 10), Qt::AlignRight | Qt::AlignTop,
                         Text(record.timeText));
        painter.drawText(QRect(x, H - 29, 40, 10), Qt::AlignRight | Qt::AlignTop,
                         Text(record.dateText));

        painter.setFont(m_fonts.bold);
        painter.setPen(buy ? kBuy : kSell);
        painter.drawText(QRect(x, H - 19, 40, 14), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(record.strength));

        if (m_settings.showPrice) {
            painter.setFont(m_fonts.small);
            painter.setPen(kBuy);
            painter.drawText(QRect(QPoint(x, top - 15), QPoint(x + 39, H - 6)),
                             Qt::AlignHCenter | Qt::AlignTop, Text(record.priceText));
        }
    }

    painter.setFont(m_fonts.text);
    painter.setPen(kNeutral);
    painter.drawText(QRect(0, 10, 250, 20), Qt::AlignCenter,
                     tr("Signals counter: %1").arg(m_signalCount));
    // Between the counter and the frames, one after the other, clear of the
    // 120-minute frame.
    int left = 260;
    // The 120-minute frame starts at W - 445, and 10 more pixels stay free. At W = 1000 the texts
    // have 260 to 545; at 715 or less there is no room and none is drawn.
    const int right = W - 445 - 10;
    const auto headerText = [&](const QString& text, const QColor& colour) {
        if (right - left <= 0) return;
        const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, right - left);
        painter.setPen(colour);
        painter.drawText(QRect(left, 10, right - left, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         shown);
        // The next text starts 20 pixels after this one, so a 100 pixel track line puts the
        // history note at 380. Without a track line the note starts at 260.
        left += painter.fontMetrics().horizontalAdvance(shown) + 20;
    };
    if (!m_trackLine.text.isEmpty()) headerText(m_trackLine.text, m_trackLine.colour);
    if (m_leftOutSignals > 0) {
        headerText(tr("history: %1 earlier signals not shown").arg(m_leftOutSignals), kNeutral);
    }

    // 15 minutes rightmost, 120 leftmost.
    static constexpr std::array<int, 4> kCentreFromRight{95, 195, 295, 395};
    for (std::size_t f = 0; f < m_frames.size(); ++f) {
        const FrameTally& frame = m_frames[f];
        // The colour tells which side leads, as the text prints only the difference; a tie is
        // neutral.
        painter.setPen(frame.difference == 0 ? kNeutral : frame.buyLeads ? kBuy : kSell);
        const int centre = W - kCentreFromRight[f];
        painter.drawText(QRect(centre - 50, 10, 100, 20), Qt::AlignCenter,
                         QStringLiteral("%1:[ %2 ]").arg(kFrameMinutes[f]).arg(frame.difference));
    }
    painter.restore();
}

}  // namespace quillmark
