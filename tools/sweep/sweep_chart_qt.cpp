// quillmark-sweep's heat maps, one per strength threshold side by side: a
// cell per sensitivity (rows) and profit level (columns), coloured by how far
// the hit rate lies from the base rate of blind bets where its interval
// tells them apart.
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "sweep_chart.h"
#include "sweep_verdict.h"
#include "tools/common/offscreen_application.h"

namespace quillmark {

namespace {

// All sizes are in pixels. The cell has to hold the two lines of text that PaintCell writes.
constexpr int kCellWidth = 100;
constexpr int kCellHeight = 30;
// The gap also holds the sensitivity numbers of the map to its right, which end 8 pixels before
// that map.
constexpr int kMapGap = 36;
constexpr int kLeft = 96;
// Room for everything above the grid: the title and verdict down to 52, three notes down to 102,
// then the map's heading from 106, "profit level" from 128 and the column numbers from 148.
constexpr int kTop = 172;
constexpr int kBottom = 24;
// The legend uses 28 pixels of space, an 18 pixel bar, 8 more to the labels and 70 for them, 124
// in all.
constexpr int kLegendWidth = 130;
// Edges this far from the base take the full colour.
constexpr double kColourSpan = 0.10;

const QColor kNeutral(247, 247, 247);
const QColor kLow(215, 48, 39);
const QColor kHigh(26, 152, 80);
// Lies outside the colour scale, so a cell without decided signals is not mistaken for one at the
// base rate.
const QColor kNoRate(200, 200, 200);

// Blends each channel in a straight line, with t from 0 to 1. Adding 0.5 before the cast rounds to
// the nearest value: halfway from 247 to 48 is 147.5 and gives 148.
QColor Mix(const QColor& from, const QColor& to, double t) {
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

// -1 .. 1: how far the rate lies below or above the base, in colour spans.
double Lean(double edge) {
    // An edge of 0.05 gives 0.5, and 0.25 is cut to 1, so one extreme cell cannot wash out the
    // rest.
    return std::clamp(edge / kColourSpan, -1.0, 1.0);
}

QColor EdgeColour(double edge) {
    const double lean = Lean(edge);
    return lean < 0 ? Mix(kNeutral, kLow, -lean) : Mix(kNeutral, kHigh, lean);
}

// Sized in pixels rather than points, so the text fits the fixed layout whatever the resolution.
QFont Font(int pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString Title(const std::vector<SweepRow>& rows) {
    if (rows.empty()) return QStringLiteral("Hit rate of the signals: no settings");
    // Learning length, quotes and cost are read from the first row only, so the rows must all come
    // from one sweep.
    const SweepRow& row = rows.front();
    QString title = row.learn == 0
                        ? QStringLiteral("Hit rate of the signals against blind bets, %1 quotes")
                              .arg(row.quotes)
                        : QStringLiteral(
                              "Hit rate of the signals against blind bets, after learning on %1 "
                              "of %2 quotes")
                              .arg(row.learn)
                              .arg(row.quotes);
    return title + QStringLiteral(", cost %1 steps per trade").arg(row.cost);
}

// The title's second line: what the maps come to.
QString Verdict(const std::vector<SweepRow>& rows) {
    // The headline must not be empty, even for no rows, since its first letter is raised in place.
    QString verdict = QString::fromStdString(VerdictHeadline(rows));
    verdict[0] = verdict[0].toUpper();
    return verdict + QLatin1Char('.');
}

// Draws the scale one pixel row at a time, from +0.10 at the top to -0.10 at the bottom, with the
// colours the cells use. The height must be more than 1 because of the division; HeatMap passes at
// least 150.
void PaintLegend(QPainter& painter, int x, int top, int height) {
    const int barWidth = 18;
    for (int y = 0; y < height; ++y) {
        const double edge = kColourSpan * (1.0 - 2.0 * y / (height - 1));
        painter.fillRect(x, top + y, barWidth, 1, EdgeColour(edge));
    }
    painter.setPen(Qt::black);
    painter.drawRect(x, top, barWidth, height - 1);
    painter.setFont(Font(12));
    // Three marks, at the top, middle and bottom. Only the positive one needs a sign added, as a
    // negative number prints its own.
    for (int step = 0; step <= 2; ++step) {
        const int y = top + step * (height - 1) / 2;
        const double edge = kColourSpan * (1 - step);
        painter.drawLine(x + barWidth, y, x + barWidth + 4, y);
        painter.drawText(
            QRect(x + barWidth + 8, y - 8, 70, 16), Qt::AlignLeft | Qt::AlignVCenter,
            step == 1 ? QStringLiteral("0")
                      : QStringLiteral("%1%2").arg(edge > 0 ? "+" : "").arg(edge, 0, 'f', 2));
    }
    painter.drawText(QRect(x - 10, top - 38, 120, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("hit rate"));
    painter.drawText(QRect(x - 10, top - 22, 120, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("minus base"));
}

// The sets hold each value once and in rising order, and so fix the order of columns, lines and
// maps. The cells point into the vector given to GridOf, which must outlive the grid and stay
// unchanged.
struct Grid {
    std::set<int> sensitivities;
    std::set<int> profits;
    std::set<int> strengths;
    std::map<std::tuple<int, int, int>, const SweepRow*> cells;
};

Grid GridOf(const std::vector<SweepRow>& rows) {
    Grid grid;
    for (const SweepRow& row : rows) {
        grid.sensitivities.insert(row.sensitivity);
        grid.profits.insert(row.profit);
        grid.strengths.insert(row.minStrength);
        // If two rows have the same three settings, the later one is shown.
        grid.cells[{row.minStrength, row.sensitivity, row.profit}] = &row;
    }
    // With no rows, one empty map is still drawn, and the width reckoned from the number of maps
    // does not go below zero.
    if (grid.strengths.empty()) grid.strengths.insert(1);
    return grid;
}

void PaintCell(QPainter& painter, const QRect& cell, const SweepRow& row) {
    const HitCount total = row.Total();
    // Comes before the rate is worked out, which would divide by zero here.
    if (total.Decided() == 0) {
        painter.fillRect(cell, kNoRate);
        painter.setPen(Qt::black);
        painter.setFont(Font(11));
        painter.drawText(cell, Qt::AlignCenter, QStringLiteral("n=0"));
        return;
    }
    const RowFigures f = FiguresOf(row);
    const double rate = static_cast<double>(total.wins) / static_cast<double>(total.Decided());
    // Only a rate whose interval leaves the base out differs from blind bets.
    const bool apart = f.baseKnown && (f.interval.low > f.base || f.interval.high < f.base);
    // With a base of 0.50, a rate of 0.58 and an interval from 0.52 to 0.64, the edge is 0.08 and
    // the cell a strong green. Were the interval to start at 0.47, the edge would be 0 and the
    // cell pale.
    const double edge = apart ? rate - f.base : 0;
    painter.fillRect(cell, EdgeColour(edge));
    // Beyond an edge of 0.06 the fill is dark enough to need white text.
    painter.setPen(std::abs(Lean(edge)) > 0.6 ? Qt::white : Qt::black);
    painter.setFont(Font(11));
    // The two halves are moved toward each other, so they overlap by 2 pixels and the lines of
    // text sit close together in the middle.
    const QRect upper(cell.x(), cell.y() + 1, cell.width(), cell.height() / 2);
    const QRect lower(cell.x(), cell.y() + cell.height() / 2 - 1, cell.width(), cell.height() / 2);
    painter.drawText(upper, Qt::AlignCenter,
                     QStringLiteral("%1  n=%2").arg(rate, 0, 'f', 3).arg(total.Decided()));
    painter.setFont(Font(10));
    painter.drawText(lower, Qt::AlignCenter,
                     QStringLiteral("%1%2 steps")
                         .arg(f.result.meanSteps > 0 ? "+" : "")
                         .arg(f.result.meanSteps, 0, 'f', 2));
}

// One map: a row per sensitivity, a column per profit level, of the rows of
// one strength threshold; the best lower end of the interval framed.
void PaintMap(QPainter& painter, const Grid& grid, int strength, int left) {
    const int gridWidth = static_cast<int>(grid.profits.size()) * kCellWidth;
    const int gridHeight = static_cast<int>(grid.sensitivities.size()) * kCellHeight;
    painter.setPen(Qt::black);
    painter.setFont(Font(13, true));
    // Half a gap wider than the grid on each side, so that the heading has room above a map with a
    // single column.
    painter.drawText(QRect(left - kMapGap / 2, kTop - 66, gridWidth + kMapGap, 18), Qt::AlignCenter,
                     strength <= 1 ? QStringLiteral("every signal")
                                   : QStringLiteral("strength %1 or more").arg(strength));
    painter.setFont(Font(12, true));
    painter.drawText(QRect(left, kTop - 44, gridWidth, 18), Qt::AlignCenter,
                     QStringLiteral("profit level"));
    painter.setFont(Font(12));
    int column = 0;
    for (const int profit : grid.profits) {
        painter.drawText(QRect(left + column++ * kCellWidth, kTop - 24, kCellWidth, 20),
                         Qt::AlignCenter, QString::number(profit));
    }
    // Stays null when no cell has a decided signal, and then nothing is framed.
    const SweepRow* best = nullptr;
    double bestLow = -1;
    int line = 0;
    for (const int sensitivity : grid.sensitivities) {
        const int y = kTop + line++ * kCellHeight;
        painter.setPen(Qt::black);
        painter.setFont(Font(12));
        painter.drawText(QRect(left - 44, y, 36, kCellHeight), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(sensitivity));
        // Starts again for every line, as the same counter placed the column numbers above.
        column = 0;
        for (const int profit : grid.profits) {
            const QRect cell(left + column++ * kCellWidth, y, kCellWidth, kCellHeight);
            const auto found = grid.cells.find({strength, sensitivity, profit});
            if (found == grid.cells.end()) continue;  // not swept
            PaintCell(painter, cell, *found->second);
            const HitCount total = found->second->Total();
            if (total.Decided() == 0) continue;
            // Choosing by the lower end favours rates with many signals behind them: 3 hits of 3
            // reach only about 0.44, while 60 of 100 reach about 0.50 and win.
            const double low = WilsonInterval(total).low;
            // Only a strictly better value replaces the best, so a tie goes to the lower
            // sensitivity and then to the lower profit level.
            if (!best || low > bestLow) {
                best = found->second;
                bestLow = low;
            }
        }
    }
    // Drawn after the cells, whose fills would otherwise cover the lines. Both loops start at 1
    // because only the borders between cells get one.
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    for (std::size_t c = 1; c < grid.profits.size(); ++c) {
        const int x = left + static_cast<int>(c) * kCellWidth;
        painter.drawLine(x, kTop, x, kTop + gridHeight);
    }
    for (std::size_t l = 1; l < grid.sensitivities.size(); ++l) {
        const int y = kTop + static_cast<int>(l) * kCellHeight;
        painter.drawLine(left, y, left + gridWidth, y);
    }
    if (best) {
        // The position in the ordered set is the column in which the loop above drew the cell; the
        // line is found the same way.
        const int x =
            static_cast<int>(std::distance(grid.profits.begin(), grid.profits.find(best->profit)));
        const int y = static_cast<int>(
            std::distance(grid.sensitivities.begin(), grid.sensitivities.find(best->sensitivity)));
        painter.setPen(QPen(Qt::black, 3));
        // A pen 3 pixels wide reaches one pixel to each side of its outline, so the inset of 1 and
        // the size less 3 keep the frame exactly inside its cell.
        painter.drawRect(left + x * kCellWidth + 1, kTop + y * kCellHeight + 1, kCellWidth - 3,
                         kCellHeight - 3);
    }
}

QImage HeatMap(const std::vector<SweepRow>& rows) {
    const Grid grid = GridOf(rows);
    // At least one column and one line, so that an empty sweep still leaves space for its
    // headings.
    const int columns = std::max<int>(static_cast<int>(grid.profits.size()), 1);
    const int lines = std::max<int>(static_cast<int>(grid.sensitivities.size()), 1);
    const int maps = static_cast<int>(grid.strengths.size());
    const int mapWidth = columns * kCellWidth;
    const int gridHeight = lines * kCellHeight;
    // The legend starts 48 pixels below the grid's top, so taking 48 off makes both end together:
    // ten lines give 300 and 252. Small grids get 150, and the image height below allows for that.
    const int legendHeight = std::max(gridHeight - 48, 5 * kCellHeight);
    const QString title = Title(rows);
    const QString verdict = Verdict(rows);
    const QString notes[] = {
        QStringLiteral("A buy hits when the price rises by the profit level before it falls by "
                       "it, a sell the other way round; the base is the rate of a blind buy or "
                       "sell at every quote."),
        QStringLiteral("Coloured only where the 95% interval of the hit rate leaves the base "
                       "out: green above it, red below; pale: not told apart from blind bets; "
                       "grey: no signal decided."),
        QStringLiteral("n: signals decided; below it the mean result per signal after costs, in "
                       "price steps. Framed: the best lower end of the interval, per map."),
    };
    // The title, verdict and notes are each drawn on a single line, so the widest of them can
    // decide the image's width. Their fonts here must match the ones used for drawing; the 24
    // added below are the two margins of 12.
    int textWidth = std::max(QFontMetrics(Font(15, true)).horizontalAdvance(title),
                             QFontMetrics(Font(14, true)).horizontalAdvance(verdict));
    for (const QString& note : notes)
        textWidth = std::max(textWidth, QFontMetrics(Font(11)).horizontalAdvance(note));
    // Three maps with four profit levels take 3 * 400 + 2 * 36 = 1272 pixels, and the image is
    // then at least 96 + 1272 + 130 = 1498 wide.
    const int mapsWidth = maps * mapWidth + (maps - 1) * kMapGap;
    QImage image(std::max(kLeft + mapsWidth + kLegendWidth, textWidth + 24),
                 kTop + std::max(gridHeight, legendHeight + 48) + kBottom, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and cells that were not swept are never painted over.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(Qt::black);
    painter.setFont(Font(15, true));
    painter.drawText(QRect(12, 8, image.width() - 24, 22), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(Font(14, true));
    painter.drawText(QRect(12, 30, image.width() - 24, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     verdict);
    painter.setFont(Font(11));
    // The count must match the number of notes; a fourth would also run into the map headings.
    for (int i = 0; i < 3; ++i) {
        painter.drawText(QRect(12, 54 + 16 * i, image.width() - 24, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, notes[i]);
    }
    painter.setFont(Font(12, true));
    painter.drawText(QRect(4, kTop - 24, kLeft - 8, 20), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("sensitivity"));
    int map = 0;
    for (const int strength : grid.strengths) {
        // Maps run from left to right by rising strength, each one map width and one gap after the
        // last.
        PaintMap(painter, grid, strength, kLeft + map++ * (mapWidth + kMapGap));
    }
    PaintLegend(painter, kLeft + mapsWidth + 28, kTop + 48, legendHeight);
    return image;
}

// Used for both the early check and the writing, so the two cannot disagree on the type:
// "run.2.PNG" gives "png".
QByteArray Suffix(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1();
}

class HeatMaps : public SweepChart {
public:
    std::string TypeError(const std::string& path) override {
        m_application.Ensure();
        const QByteArray suffix = Suffix(path);
        const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
        // An empty text means that the type can be written; a path without an extension is refused
        // like an unknown one.
        if (!suffix.isEmpty() && formats.contains(suffix)) return {};
        return "cannot tell the picture type of \"" + path +
               "\" from its extension; use one of: " + formats.join(", ").toStdString();
    }

    void Write(const std::string& path, const std::vector<SweepRow>& rows) override {
        // Repeated here so that Write does not depend on TypeError having been called; measuring
        // and drawing text need the application.
        m_application.Ensure();
        const QImage image = HeatMap(rows);
        // Written beside the old file and renamed over it, so that a failed
        // write leaves no half picture.
        QSaveFile file(QString::fromStdString(path));
        QImageWriter writer(&file, Suffix(path));
        // The order matters: commit, which replaces the old file, is reached only after the image
        // was written in full. If a step fails, the old file stays and the temporary one is
        // dropped with the QSaveFile.
        if (!file.open(QIODevice::WriteOnly) || !writer.write(image) || !file.commit()) {
            throw std::runtime_error("cannot write \"" + path + "\"");
        }
    }

private:
    OffscreenApplication m_application{"quillmark-sweep"};
};

}  // namespace

std::unique_ptr<SweepChart> MakeSweepChart() {
    return std::make_unique<HeatMaps>();
}

}  // namespace quillmark
