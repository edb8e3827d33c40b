#include "hit_test.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace quillmark {

namespace {

// Products of page coordinates need more than 64 bits.
__extension__ typedef __int128 Wide;

// The open box (x0, x1) x (y0, y1), every coordinate doubled so that its
// centre is whole too.
struct Box {
    std::int64_t x0, y0, x1, y1;
};

// A fraction with a positive denominator.
struct Fraction {
    Wide num;
    Wide den;
};

bool Less(const Fraction& a, const Fraction& b) {
    return a.num * b.den < b.num * a.den;
}

// Whether the segment from p to q (doubled coordinates) passes through the
// open box: the parameters s in [0, 1] inside the box in x and in y
// overlap.
bool SegmentCrossesBox(PagePoint p, PagePoint q, const Box& box) {
    Fraction low{0, 1};
    Fraction high{1, 1};
    const auto clip = [&](std::int64_t from, std::int64_t delta, std::int64_t lo, std::int64_t hi) {
        if (delta == 0) return lo < from && from < hi;
        Fraction enter{Wide{lo} - from, delta};
        Fraction leave{Wide{hi} - from, delta};
        if (delta < 0) {
            enter = {Wide{from} - hi, -Wide{delta}};
            leave = {Wide{from} - lo, -Wide{delta}};
        }
        if (Less(low, enter)) low = enter;
        if (Less(leave, high)) high = leave;
        return true;
    };
    if (!clip(p.x, q.x - p.x, box.x0, box.x1) || !clip(p.y, q.y - p.y, box.y0, box.y1))
        return false;
    return Less(low, high);
}

// Alternate fill: whether a ray from the point to the right crosses the
// outline an odd number of times (doubled coordinates).
bool Inside(std::span<const PagePoint> points, PagePoint at) {
    bool inside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PagePoint& a = points[i];
        const PagePoint& b = points[(i + 1) % points.size()];
        if ((a.y <= at.y) == (b.y <= at.y)) continue;
        const Wide side = Wide{a.x - at.x} * (b.y - a.y) + Wide{at.y - a.y} * (b.x - a.x);
        if ((b.y > a.y) ? side > 0 : side < 0) inside = !inside;
    }
    return inside;
}

// One edge on its line: the line's reduced direction and offset, and the
// edge's ends as positions along it.
struct LinePiece {
    std::int64_t dx, dy;
    Wide offset;
    Wide from, to;
    PagePoint start, end;
};

// The parts of the outline that an odd number of edges cover: across each,
// the fill changes. Edges on one line are laid over each other first, so
// that an outline traced twice leaves nothing.
std::vector<std::pair<PagePoint, PagePoint>> OddOutline(std::span<const PagePoint> points) {
    std::vector<LinePiece> pieces;
    pieces.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        PagePoint a = points[i];
        PagePoint b = points[(i + 1) % points.size()];
        std::int64_t dx = b.x - a.x;
        std::int64_t dy = b.y - a.y;
        if (dx == 0 && dy == 0) continue;
        const std::int64_t divisor = std::gcd(dx, dy);
        dx /= divisor;
        dy /= divisor;
        if (dx < 0 || (dx == 0 && dy < 0)) {
            dx = -dx;
            dy = -dy;
        }
        Wide from = Wide{dx} * a.x + Wide{dy} * a.y;
        Wide to = Wide{dx} * b.x + Wide{dy} * b.y;
        if (to < from) {
            std::swap(from, to);
            std::swap(a, b);
        }
        pieces.push_back({dx, dy, Wide{dx} * a.y - Wide{dy} * a.x, from, to, a, b});
    }
    const auto sameLine = [](const LinePiece& a, const LinePiece& b) {
        return a.dx == b.dx && a.dy == b.dy && a.offset == b.offset;
    };
    std::sort(pieces.begin(), pieces.end(), [](const LinePiece& a, const LinePiece& b) {
        if (a.dx != b.dx) return a.dx < b.dx;
        if (a.dy != b.dy) return a.dy < b.dy;
        return a.offset < b.offset;
    });
    std::vector<std::pair<PagePoint, PagePoint>> odd;
    struct Event {
        Wide at;
        PagePoint point;
    };
    std::vector<Event> events;
    for (auto first = pieces.begin(); first != pieces.end();) {
        auto last = first;
        while (last != pieces.end() && sameLine(*first, *last)) ++last;
        // Each end flips the cover's parity from there on along the line.
        events.clear();
        for (auto it = first; it != last; ++it) {
            events.push_back({it->from, it->start});
            events.push_back({it->to, it->end});
        }
        std::sort(events.begin(), events.end(),
                  [](const Event& a, const Event& b) { return a.at < b.at; });
        bool covered = false;
        for (std::size_t i = 0; i + 1 < events.size(); ++i) {
            covered = !covered;
            if (covered && events[i].at != events[i + 1].at)
                odd.emplace_back(events[i].point, events[i + 1].point);
        }
        first = last;
    }
    return odd;
}

}  // namespace

QRectF EdgeBox(const QRect& normalised) {
    return QRectF(QPointF(normalised.left(), normalised.top()),
                  QPointF(static_cast<double>(normalised.right()) + 1,
                          static_cast<double>(normalised.bottom()) + 1));
}

bool BoxesMeet(const QRect& a, const QRect& b) {
    if (a.left() > a.right() || a.top() > a.bottom() || b.left() > b.right() ||
        b.top() > b.bottom())
        return false;
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

bool AreaMeets(std::span<const PagePoint> polygon, const QRect& normalised) {
    if (polygon.size() < 3) return false;
    const Box box{2 * std::int64_t{normalised.left()}, 2 * std::int64_t{normalised.top()},
                  2 * (std::int64_t{normalised.right()} + 1),
                  2 * (std::int64_t{normalised.bottom()} + 1)};
    if (box.x0 >= box.x1 || box.y0 >= box.y1) return false;
    std::vector<PagePoint> doubled(polygon.begin(), polygon.end());
    for (PagePoint& point : doubled) point = {2 * point.x, 2 * point.y};
    // Where the fill changes inside the box, part of the box is filled;
    // elsewhere the whole box is as its centre is.
    for (const auto& [from, to] : OddOutline(doubled))
        if (SegmentCrossesBox(from, to, box)) return true;
    return Inside(doubled, {(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2});
}

}  // namespace quillmark
