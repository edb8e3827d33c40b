// quillmark-sweep's heat map: one cell per sensitivity (rows) and profit level
// (columns), coloured by the hit rate, red below one half and green above.
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "offscreen_application.h"
#include "sweep_chart.h"

namespace quillmark {

namespace {

// Layout in pixels. kLeft holds the sensitivity labels, kTop the title, the note and the column
// headings. The note ends at 48 and "profit level" starts at kTop - 44, so a kTop below 92 would
// make them overlap.
constexpr int kCellWidth = 120;
constexpr int kCellHeight = 24;
constexpr int kLeft = 110;
constexpr int kTop = 96;
constexpr int kBottom = 24;
// Room for the legend right of the grid: a gap of 24, the bar of 18, 8 more to the text and 60 for
// the text make 110.
constexpr int kLegendWidth = 110;
// Rates this far from one half take the full colour.
constexpr double kColourSpan = 0.10;

const QColor kNeutral(247, 247, 247);
const QColor kLow(215, 48, 39);
const QColor kHigh(26, 152, 80);
// Darker than kNeutral, so that a setting without a decided signal does not look like one with a
// rate of one half.
const QColor kNoRate(200, 200, 200);

// Straight line between two colours, channel by channel; t must lie in 0 .. 1. The added 0.5 turns
// the cut to int into rounding. Half way from kNeutral to kLow gives (231, 148, 143).
QColor Mix(const QColor& from, const QColor& to, double t) {
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

// -1 .. 1: how far the rate lies below or above one half, in colour spans.
double Lean(double rate) {
    // 0.53 gives about 0.3; 0.62 would give 1.2 and is held at 1.
    return std::clamp((rate - 0.5) / kColourSpan, -1.0, 1.0);
}

// Negates a negative lean because Mix needs a share of 0 or more: a rate of 0.45 leans -0.5 and is
// mixed half way to kLow.
QColor RateColour(double rate) {
    const double lean = Lean(rate);
    return lean < 0 ? Mix(kNeutral, kLow, -lean) : Mix(kNeutral, kHigh, lean);
}

QFont Font(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixels rather than points, so that the text keeps its proportion to the cells, which are
    // sized in pixels too.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString Title(const std::vector<SweepRow>& rows) {
    if (rows.empty()) return QStringLiteral("Hit rate of the signals: no settings");
    // The first row's quotes and learn stand for the whole picture, so all rows must come from one
    // series with one learning count.
    const SweepRow& row = rows.front();
    if (row.learn == 0)
        return QStringLiteral("Hit rate of the signals over %1 quotes").arg(row.quotes);
    return QStringLiteral("Hit rate of the signals after learning on %1 of %2 quotes")
        .arg(row.learn)
        .arg(row.quotes);
}

// Draws the bar one pixel line at a time, from the highest rate down. With a height of 120, y = 0
// stands for 0.60 and y = 119 for 0.40. The height must be above 1, since height - 1 is a divisor;
// HeatMap passes at least 120.
void PaintLegend(QPainter& painter, int x, int top, int height) {
    const int barWidth = 18;
    for (int y = 0; y < height; ++y) {
        const double rate = 0.5 + kColourSpan * (1.0 - 2.0 * y / (height - 1));
        painter.fillRect(x, top + y, barWidth, 1, RateColour(rate));
    }
    painter.setPen(Qt::black);
    painter.drawRect(x, top, barWidth, height - 1);
    painter.setFont(Font(12));
    // Ticks at the top, middle and bottom: 0.60+, 0.50 and 0.40-. The plus and minus say that
    // rates beyond the ends share the end colours, as Lean clamps them.
    for (int step = 0; step <= 2; ++step) {
        const int y = top + step * (height - 1) / 2;
        const double rate = 0.5 + kColourSpan * (1 - step);
        painter.drawLine(x + barWidth, y, x + barWidth + 4, y);
        painter.drawText(
            QRect(x + barWidth + 8, y - 8, 60, 16), Qt::AlignLeft | Qt::AlignVCenter,
            (step == 0 ? QStringLiteral("%1+") : QStringLiteral("%1")).arg(rate, 0, 'f', 2) +
                (step == 2 ? QStringLiteral("-") : QString()));
    }
    painter.drawText(QRect(x - 10, top - 22, 90, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("hit rate"));
}

QImage HeatMap(const std::vector<SweepRow>& rows) {
    // The sets give each axis its values in increasing order without repeats, whatever the order
    // of the rows. The cells point into rows, which must stay unchanged while the picture is
    // drawn.
    std::set<int> sensitivities;
    std::set<int> profits;
    std::map<std::pair<int, int>, const SweepRow*> cells;
    for (const SweepRow& row : rows) {
        sensitivities.insert(row.sensitivity);
        profits.insert(row.profit);
        cells[{row.sensitivity, row.profit}] = &row;
    }
    // At least one column and one line, so that an empty sweep still gets a picture with a title.
    const int columns = std::max<int>(static_cast<int>(profits.size()), 1);
    const int lines = std::max<int>(static_cast<int>(sensitivities.size()), 1);
    const int gridWidth = columns * kCellWidth;
    const int gridHeight = lines * kCellHeight;
    // The legend starts 24 below the top of the grid, so taking 24 off makes both end level: 30
    // lines give a grid of 720 and a legend of 696. Short grids still get a legend of 120.
    const int legendHeight = std::max(gridHeight - 24, 5 * kCellHeight);
    const QString title = Title(rows);
    const QString note = QStringLiteral(
        "a buy hits when the price rises by the profit level before it falls by it, a sell the "
        "other way round; n: signals decided");
    // Measured with the same fonts as drawn below; the 24 added to the width is the margin of 12
    // on each side.
    const int textWidth = std::max(QFontMetrics(Font(15, true)).horizontalAdvance(title),
                                   QFontMetrics(Font(11)).horizontalAdvance(note));
    // Four profit levels and 30 sensitivities give 110 + 480 + 110 = 700 wide, or more if the text
    // needs it, and 96 + 720 + 24 = 840 high.
    QImage image(std::max(kLeft + gridWidth + kLegendWidth, textWidth + 24),
                 kTop + std::max(gridHeight, legendHeight + 24) + kBottom, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(Qt::black);
    painter.setFont(Font(15, true));
    painter.drawText(QRect(12, 8, image.width() - 24, 22), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(Font(11));
    painter.drawText(QRect(12, 30, image.width() - 24, 18), Qt::AlignLeft | Qt::AlignVCenter, note);

    painter.setFont(Font(12, true));
    painter.drawText(QRect(kLeft, kTop - 44, gridWidth, 18), Qt::AlignCenter,
                     QStringLiteral("profit level"));
    painter.drawText(QRect(8, kTop - 24, kLeft - 16, 20), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("sensitivity"));
    painter.setFont(Font(12));
    int column = 0;
    for (const int profit : profits) {
        painter.drawText(QRect(kLeft + column++ * kCellWidth, kTop - 24, kCellWidth, 20),
                         Qt::AlignCenter, QString::number(profit));
    }

    // Stays null when no row has a decided signal; then no cell is framed.
    const SweepRow* best = nullptr;
    for (const SweepRow& row : rows) {
        if (row.Total().wins + row.Total().losses > 0) {
            best = &row;  // the table is sorted: the first decided row leads
            break;
        }
    }
    int line = 0;
    for (const int sensitivity : sensitivities) {
        const int y = kTop + line++ * kCellHeight;
        painter.setPen(Qt::black);
        painter.setFont(Font(12));
        painter.drawText(QRect(8, y, kLeft - 16, kCellHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(sensitivity));
        column = 0;
        for (const int profit : profits) {
            const QRect cell(kLeft + column++ * kCellWidth, y, kCellWidth, kCellHeight);
            const auto found = cells.find({sensitivity, profit});
            if (found == cells.end()) continue;  // not swept
            const HitCount total = found->second->Total();
            const std::int64_t decided = total.wins + total.losses;
            const double rate =
                decided > 0 ? static_cast<double>(total.wins) / static_cast<double>(decided) : 0;
            painter.fillRect(cell, decided > 0 ? RateColour(rate) : kNoRate);
            // White text only on strong colours, where the rate is more than 0.06 from one half:
            // 0.57 leans 0.7 and gets white, 0.55 leans 0.5 and stays black.
            painter.setPen(decided > 0 && std::abs(Lean(rate)) > 0.6 ? Qt::white : Qt::black);
            painter.drawText(cell, Qt::AlignCenter,
                             decided > 0
                                 ? QStringLiteral("%1  n=%2").arg(rate, 0, 'f', 3).arg(decided)
                                 : QStringLiteral("-"));
        }
    }
    // Drawn after the cells, whose fill would cover the lines; the frame of the best cell comes
    // later still, to lie on top of both.
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    for (int c = 1; c < columns; ++c)
        painter.drawLine(kLeft + c * kCellWidth, kTop, kLeft + c * kCellWidth, kTop + gridHeight);
    for (int l = 1; l < lines; ++l)
        painter.drawLine(kLeft, kTop + l * kCellHeight, kLeft + gridWidth, kTop + l * kCellHeight);
    if (best) {
        // The place in the ordered set is the column: with 20, 50, 100 and 150, level 100 is in
        // column 2. Both finds succeed, since best is one of the rows that filled the sets.
        const int x = static_cast<int>(std::distance(profits.begin(), profits.find(best->profit)));
        const int y = static_cast<int>(
            std::distance(sensitivities.begin(), sensitivities.find(best->sensitivity)));
        painter.setPen(QPen(Qt::black, 3));
        // The pen of 3 covers one pixel on each side of its line, so an outline from 1 to 118
        // fills 0 to 119, just inside a cell of 120.
        painter.drawRect(kLeft + x * kCellWidth + 1, kTop + y * kCellHeight + 1, kCellWidth - 3,
                         kCellHeight - 3);
    }
    PaintLegend(painter, kLeft + gridWidth + 24, kTop + 24, legendHeight);
    return image;
}

// Lower case to match Qt's format names, so "map.PNG" gives "png"; a path without an extension
// gives an empty suffix.
QByteArray Suffix(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1();
}

class HeatMaps : public SweepChart {
public:
    // An empty answer means that the path can be drawn to. The application has to exist before Qt
    // is asked for its formats.
    std::string TypeError(const std::string& path) override {
        m_application.Ensure();
        const QByteArray suffix = Suffix(path);
        const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
        if (!suffix.isEmpty() && formats.contains(suffix)) return {};
        return "cannot tell the picture type of \"" + path +
               "\" from its extension; use one of: " + formats.join(", ").toStdString();
    }

    void Write(const std::string& path, const std::vector<SweepRow>& rows) override {
        // HeatMap measures and draws text, which needs Qt's application in place.
        m_application.Ensure();
        const QImage image = HeatMap(rows);
        // Written beside the old file and renamed over it, so that a failed
        // write leaves no half picture.
        QSaveFile file(QString::fromStdString(path));
        // The format is passed by name because the writer gets a device, not a path to take it
        // from.
        QImageWriter writer(&file, Suffix(path));
        // Stops at the first step that fails, so commit, which does the renaming, runs only after
        // a complete write.
        if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
            throw std::runtime_error("cannot write \"" + path + "\"");
        }
    }

private:
    OffscreenApplication m_application{"quillmark-sweep"};
};

}  // namespace

// sweep_chart_module.cpp defines the same function, so a binary can link only one of the two.
std::unique_ptr<SweepChart> MakeSweepChart() {
    return std::make_unique<HeatMaps>();
}

}  // namespace quillmark
