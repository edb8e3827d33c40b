// The chart layer of the view: the cell grid, the points, the current price
// beside the newest point, the pattern matches of the latest comparison and
// the two strength bars. Painting it also lays out the engine's chart
// geometry, so the engine relies on it as much as the user does.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QSize>

#include "engine/signal_engine.h"
#include "page_rect.h"

namespace quillmark {

class ChartLayer {
public:
    ChartLayer();

    // Paints the layer with `painter`, whose transform maps page units
    // (hundredths of an inch, y up, origin at the page centre) to the device;
    // the paper is already painted. Runs engine.LayOutChart for `pageSize`
    // first. Returns the signal count of the signal window: the records of
    // the level-25 buy and sell stores.
    int DrawChart(QPainter& painter, SignalEngine& engine, QSize pageSize, const QColor& paper);

    // Whether the next horizontal grid line is a long one; carried from one
    // paint to the next.
    bool m_longRow = false;
    // The area that toggles the music, in page units; set by every paint.
    PageRect m_musicButtonRect;

    // Heights in page units (chart_fonts.h).
    QFont m_labelFont;
    QFont m_matchFont;
    QFont m_priceFont;
};

}  // namespace quillmark
