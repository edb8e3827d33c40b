#include "page_object_pens.h"

#include <QPainter>
#include <array>

#include "colorref.h"
#include "hit_test.h"
#include "page_object.h"

namespace quillmark {

namespace {

// The stored pen styles: solid, dash, dot, dash-dot, dash-dot-dot, none,
// inside frame.
Qt::PenStyle PenStyle(std::uint32_t style) {
    constexpr std::array styles{Qt::SolidLine,      Qt::DashLine, Qt::DotLine,  Qt::DashDotLine,
                                Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
    return style < styles.size() ? styles[style] : Qt::SolidLine;
}

// The stored brush styles: solid, none, hatched (with six hatches).
QBrush Brush(const BrushRecord& fill) {
    const QColor colour = FromColorRef(fill.colour);
    if (fill.style == 1) return Qt::NoBrush;
    if (fill.style == 2) {
        constexpr std::array hatches{Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                     Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(colour, fill.hatch < hatches.size() ? hatches[fill.hatch] : Qt::SolidPattern);
    }
    return QBrush(colour);
}

}  // namespace

void SelectPenAndBrush(QPainter& painter, const PageObject& object) {
    painter.setBrush(object.m_filled ? Brush(object.m_fill) : QBrush(Qt::NoBrush));
    if (!object.m_outlined) {
        painter.setPen(Qt::NoPen);
        return;
    }
    QPen pen(FromColorRef(object.m_outline.colour), std::max(0, object.m_outline.widthX),
             PenStyle(object.m_outline.style), Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
}

QRectF InsideFrame(const QRect& box, const PageObject& object) {
    // From the edges themselves: a box from a file may span the whole range.
    const QRectF edges = EdgeBox(box);
    if (!object.m_outlined || object.m_outline.style != kPenInsideFrame) return edges;
    const qreal half = std::max(0, object.m_outline.widthX) / 2.0;
    return edges.adjusted(half, half, -half, -half);
}

}  // namespace quillmark
