// An engine and a chart layer painted into an image at one pixel per page
// unit, with the page's pixels read back in page units. Page areas are
// QRects with y() the lowest unit and bottom() the highest.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cstring>
#include <string>

#include "chart/chart_layer.h"
#include "chart/page_mapping.h"
#include "engine/engine_fixture.h"
#include "support/match_text.h"

namespace quillmark::testing {

struct ChartCanvas : EngineFixture {
    ChartLayer layer;
    QSize page{1000, 700};
    QColor paper = Qt::black;
    QImage image;

    int Paint() {
        image = QImage(page, QImage::Format_RGB32);
        image.fill(paper);
        QPainter painter(&image);
        painter.setTransform(PageToDevice(page, 100, 100, {}));
        return layer.DrawChart(painter, engine, page, paper);
    }

    // The pixel that a unit at (x, y) paints: right of x and below y.
    QColor At(int x, int y) const {
        return image.pixelColor(x + page.width() / 2, page.height() / 2 - y);
    }

    // Where `colour` was painted inside a page area, in page units.
    struct InkBox {
        int count = 0;
        int left = 0, right = 0, bottom = 0, top = 0;
    };
    InkBox Ink(const QColor& colour, QRect area) const {
        InkBox box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (At(x, y) != colour) continue;
                if (box.count++ == 0) box = {1, x, x, y, y};
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
            }
        }
        return box;
    }
    // Units left..right by low..high, each included.
    static QRect Area(int left, int right, int low, int high) {
        return QRect(QPoint(left, low), QPoint(right, high));
    }
    // The whole page.
    QRect Page() const {
        return QRect(-(page.width() / 2), 1 - page.height() / 2, page.width(), page.height());
    }

    // The sum of one channel over a page area: how much ink a text has.
    long Weight(int channel(QRgb), QRect area) const {
        long sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) sum += channel(At(x, y).rgb());
        return sum;
    }

    // A match shown with these texts.
    static PatternMatch Match(const std::string& label, const std::string& repeat) {
        return ReadMatchText(label, repeat).value();
    }
};

}  // namespace quillmark::testing
