/*
 * Lays out and paints the track record on a canvas of fixed width, then saves the finished image.
 * Each record becomes a panel: a badge with its totals, below it the equity curve on the left and
 * the table of weeks on the right. PanelHeight decides both how tall the picture is and where the
 * next panel starts, so sizing and painting must follow the same arithmetic. The painting
 * functions change pen and font as they go and do not restore them, so each sets what it needs
 * first. Both writers go through QSaveFile, which replaces the target only on commit.
 */
#include "track_record_picture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "evaluation/signal_evaluation.h"

namespace quillmark {

namespace {

// Gives the free functions here a tr() that looks translations up in the context
// TrackRecordPicture.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TrackRecordPicture)
};

constexpr int kWidth = 1000;
constexpr int kMargin = 16;
constexpr int kHeader = 64;
// The badge's 46 pixels and a gap of 12 before the curve and the table.
constexpr int kPanelHead = 58;
constexpr int kCurveHeight = 190;
constexpr int kWeekLine = 17;
constexpr int kTableWidth = 430;

const QColor kNeutral(247, 247, 247);
const QColor kLow(215, 48, 39);
const QColor kHigh(26, 152, 80);
const QColor kPaleText(110, 110, 110);

// Pixel sizes keep the text within the fixed layout whatever the device's resolution; point sizes
// would grow with it.
QFont Font(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// An unknown rate shows as a dash and its value is not used; a known 0.5 reads 0.500.
QString Rate(bool known, double rate) {
    return known ? QString::number(rate, 'f', 3) : QStringLiteral("-");
}

// Only a gain gets its sign here; zero and losses read as StepsText gives them.
QString Steps(double steps) {
    const QString text = QString::fromStdString(StepsText(steps));
    return steps > 0 ? QStringLiteral("+") + text : text;
}

QColor EdgeColour(int edge) {
    return edge > 0 ? kHigh : edge < 0 ? kLow : kNeutral;
}

// Asks first for a decided signal, then for a base, and only then for the edge. Of Base() only the
// return value counts here; the rate it fills in is dropped.
QString Verdict(const TrackFigures& f) {
    if (f.Total().Decided() == 0) return Texts::tr("no signal decided yet");
    double base = 0;
    if (!f.Base(base)) return Texts::tr("no base rate yet");
    switch (f.Edge()) {
        case 1:
            return Texts::tr("above the base: an edge over blind bets");
        case -1:
            return Texts::tr("below the base: worse than blind bets");
        default:
            return Texts::tr("not told apart from blind bets");
    }
}

// One line more than there are weeks, for the headings. Up to nine weeks the curve sets the
// height: 10 * 17 + 8 = 178 is below 190, so the panel takes 58 + 190 + 24 = 272 pixels. Ten weeks
// need 11 * 17 + 8 = 195, which makes 277.
int PanelHeight(const TrackRecord& record) {
    const int weeks = static_cast<int>(record.weeks.size()) + 1;
    return kPanelHead + std::max(kCurveHeight, weeks * kWeekLine + 8) + 24;
}

void PaintCurve(QPainter& painter, const QRect& area, const TrackRecord& record) {
    painter.setPen(QColor(180, 180, 180));
    // Holds for the curve's path below as well, which a brush would fill.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setFont(Font(11));
    // Has to leave before x() is used, which divides by the number of values.
    if (record.equity.empty()) {
        painter.setPen(kPaleText);
        painter.drawText(area, Qt::AlignCenter, Texts::tr("no decided signal"));
        return;
    }
    // Starting both at zero keeps the zero line inside the plot even when all values lie on one
    // side of it.
    double low = 0, high = 0;
    for (const double value : record.equity) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // A flat curve would make y() divide by zero, so the range spans at least one step.
    if (high - low < 1) high = low + 1;
    const QRect plot = area.adjusted(56, 10, -10, -22);
    // Index 0 is the start before any signal and index i + 1 the state after equity[i], so n
    // values span n equal intervals.
    const auto x = [&](std::size_t i) {
        return plot.left() +
               plot.width() * static_cast<double>(i) / static_cast<double>(record.equity.size());
    };
    const auto y = [&](double value) {
        return plot.bottom() - plot.height() * (value - low) / (high - low);
    };
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left() + 2, plot.top() - 6, 50, 14),
                     Qt::AlignRight | Qt::AlignVCenter, Steps(high));
    painter.drawText(QRect(area.left() + 2, plot.bottom() - 8, 50, 14),
                     Qt::AlignRight | Qt::AlignVCenter, Steps(low));
    painter.drawText(QRect(plot.left(), plot.bottom() + 4, plot.width(), 14),
                     Qt::AlignHCenter | Qt::AlignTop,
                     Texts::tr("%1 decided signals, one unit each; steps after costs")
                         .arg(record.equity.size()));
    painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), y(0)), QPointF(plot.right(), y(0)));

    // The largest drawdown, shaded from its peak to its trough.
    double peak = 0, worst = 0;
    // The peak begins at the zero starting point, so losses at the outset count as a drawdown. For
    // equity 2, -1, 3 the peak 2 stands at index 1 and the fall of 3 ends at index 2: x(1) to x(2)
    // is shaded, and the later peak changes nothing.
    std::size_t peakAt = 0, from = 0, to = 0;
    for (std::size_t i = 0; i < record.equity.size(); ++i) {
        if (record.equity[i] > peak) {
            peak = record.equity[i];
            peakAt = i + 1;
        }
        // Of two equal drawdowns the first is kept. The peak's index is copied now because peakAt
        // moves on with later peaks.
        if (peak - record.equity[i] > worst) {
            worst = peak - record.equity[i];
            from = peakAt;
            to = i + 1;
        }
    }
    // Painted before the curve, so that the line stays on top of the shade.
    if (worst > 0) {
        painter.fillRect(QRectF(QPointF(x(from), plot.top()), QPointF(x(to), plot.bottom())),
                         QColor(215, 48, 39, 40));
    }
    QPainterPath path(QPointF(x(0), y(0)));
    for (std::size_t i = 0; i < record.equity.size(); ++i)
        path.lineTo(x(i + 1), y(record.equity[i]));
    painter.setPen(QPen(QColor(33, 102, 172), 2));
    painter.drawPath(path);
}

void PaintWeeks(QPainter& painter, int left, int top, const TrackRecord& record) {
    painter.setFont(Font(11, true));
    painter.setPen(Qt::black);
    const int columns[] = {0, 92, 150, 200, 250, 300, 360};
    const QString heads[] = {Texts::tr("week"), Texts::tr("hits"), Texts::tr("misses"),
                             Texts::tr("open"), Texts::tr("hit"),  Texts::tr("base"),
                             Texts::tr("steps")};
    for (int c = 0; c < 7; ++c)
        painter.drawText(QRect(left + columns[c], top, 70, kWeekLine), Qt::AlignLeft, heads[c]);
    painter.setFont(Font(11));
    int line = 1;
    for (const WeekRecord& week : record.weeks) {
        const TrackFigures& f = week.figures;
        const HitCount total = f.Total();
        double base = 0;
        const bool baseKnown = f.Base(base);
        const QString cells[] = {QString::fromStdString(week.week),
                                 QString::number(total.wins),
                                 QString::number(total.losses),
                                 QString::number(f.open),
                                 QString::fromStdString(HitRateText(total)),
                                 Rate(baseKnown, base),
                                 Steps(week.result.totalSteps)};
        const int y = top + line++ * kWeekLine;
        // Filled before the text, which it would otherwise cover. Its 50 pixels start 2 before the
        // column at 250 and so end short of the next one at 300.
        if (f.Edge() != 0) {
            painter.fillRect(QRect(left + columns[4] - 2, y, 50, kWeekLine - 1),
                             EdgeColour(f.Edge()).lighter(150));
        }
        painter.setPen(Qt::black);
        for (int c = 0; c < 7; ++c)
            painter.drawText(QRect(left + columns[c], y, 90, kWeekLine), Qt::AlignLeft, cells[c]);
    }
}

void PaintRecord(QPainter& painter, int top, const TrackRecord& record, double costSteps) {
    const TrackFigures& f = record.figures;
    const HitCount total = f.Total();
    const RateInterval interval = f.Interval();
    double base = 0;
    const bool baseKnown = f.Base(base);
    // With nothing decided, both ends of the interval are shown as dashes.
    const bool decided = total.Decided() > 0;
    const int edge = f.Edge();
    const QRect badge(kMargin, top, kWidth - 2 * kMargin, 46);
    painter.fillRect(badge, edge == 0 ? kNeutral : EdgeColour(edge));
    painter.setPen(edge == 0 ? Qt::black : Qt::white);
    painter.setFont(Font(14, true));
    // Strings given to one arg() call are put in together, so a percent sign and digit inside the
    // record's name is not taken for a place to fill.
    painter.drawText(
        badge.adjusted(8, 3, -8, -24), Qt::AlignLeft | Qt::AlignVCenter,
        Texts::tr("%1:  hit %2  [%3, %4]  base %5  —  %6")
            .arg(QString::fromStdString(RecordName(record.stream)),
                 QString::fromStdString(HitRateText(total)), Rate(decided, interval.low),
                 Rate(decided, interval.high), Rate(baseKnown, base), Verdict(f)));
    painter.setFont(Font(12));
    // The four counts fill %1 to %4 one after another, then the last call fills %5 to %8 at once;
    // the order of the calls has to follow the numbers.
    painter.drawText(
        badge.adjusted(8, 24, -8, -3), Qt::AlignLeft | Qt::AlignVCenter,
        Texts::tr("%1 decided (%2 buys, %3 sells), %4 open;  after costs of %5 steps: %6 "
                  "steps (%7 per signal);  largest drawdown %8 steps")
            .arg(total.Decided())
            .arg(f.buys.Decided())
            .arg(f.sells.Decided())
            .arg(f.open)
            .arg(QString::fromStdString(StepsText(costSteps)), Steps(record.result.totalSteps),
                 Steps(record.result.meanSteps),
                 QString::fromStdString(StepsText(record.drawdown))));
    const int body = top + kPanelHead;
    // 1000 - 32 - 430 - 16 = 522 pixels. The table then starts at 554, and its 430 pixels end at
    // the right margin, 984.
    const int curveWidth = kWidth - 2 * kMargin - kTableWidth - 16;
    PaintCurve(painter, QRect(kMargin, body, curveWidth, kCurveHeight), record);
    PaintWeeks(painter, kMargin + curveWidth + 16, body, record);
}

}  // namespace

// Must add up what PaintTrackRecord moves down by. One record of up to nine weeks gives 64 + 16 +
// 272 = 352; no records give 64 + 16 + 60 = 140, with room for the notice.
QSize TrackRecordPictureSize(const std::vector<TrackRecord>& records) {
    int height = kHeader + kMargin;
    for (const TrackRecord& record : records) height += PanelHeight(record);
    if (records.empty()) height += 60;
    return {kWidth, height};
}

QImage TrackRecordPicture(const std::vector<TrackRecord>& records, double costSteps,
                          const QString& title) {
    QImage image(TrackRecordPictureSize(records), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and PaintTrackRecord paints no background of its own.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintTrackRecord(painter, records, costSteps, title);
    return image;
}

void PaintTrackRecord(QPainter& painter, const std::vector<TrackRecord>& records, double costSteps,
                      const QString& title) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    painter.setFont(Font(16, true));
    painter.drawText(QRect(kMargin, 8, kWidth - 2 * kMargin, 22), Qt::AlignLeft, title);
    painter.setFont(Font(11));
    painter.setPen(kPaleText);
    painter.drawText(
        QRect(kMargin, 32, kWidth - 2 * kMargin, 28), Qt::AlignLeft | Qt::TextWordWrap,
        Texts::tr("A signal hits when the price moves by the profit level its way before it "
                  "moves so far against it. The base is a blind buy or sell at every quote. "
                  "Coloured only where the 95% interval of the hit rate leaves the base "
                  "out: green above, red below."));
    int top = kHeader;
    if (records.empty()) {
        painter.setPen(Qt::black);
        painter.setFont(Font(13));
        painter.drawText(QRect(kMargin, top, kWidth - 2 * kMargin, 40), Qt::AlignLeft,
                         Texts::tr("No signals in the journal yet."));
    }
    for (const TrackRecord& record : records) {
        PaintRecord(painter, top, record, costSteps);
        top += PanelHeight(record);
    }
}

// The suffix in small letters names the format, so "record.PNG" is written as png. The steps stop
// at the first failure, and without the commit a file already at the path stays as it was.
bool WriteTrackRecordImage(const QString& path, const QImage& picture) {
    QSaveFile file(path);
    QImageWriter writer(&file, QFileInfo(path).suffix().toLower().toLatin1());
    return file.open(QIODevice::WriteOnly) && writer.write(picture) && file.commit();
}

bool WriteTrackRecordPdf(const QString& path, const QImage& picture) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        // The inner block ends the writer before the file under it is committed.
        QPdfWriter pdf(&file);
        pdf.setResolution(120);
        // At 120 dots per inch an image pixel takes one dot: 1000 pixels are 1000 / 120 * 25.4 =
        // 211.7 mm, with one millimetre to spare. Size and margins come before begin(), which
        // opens the first page.
        pdf.setPageSize(QPageSize(
            QSizeF(picture.width() / 120.0 * 25.4 + 1, picture.height() / 120.0 * 25.4 + 1),
            QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        // Returning here skips the commit, so an existing file is kept.
        if (!painter.begin(&pdf)) return false;
        painter.drawImage(QPointF(0, 0), picture);
        painter.end();
    }
    return file.commit();
}

}  // namespace quillmark
