/*
 * Appends, replaces and shifts points stored as 32-bit offsets from a 64-bit origin. A new point
 * goes through Store, and when its offset does not fit, Rebase folds the origin into the stored
 * points and the point goes in as it is. Move usually changes the origin alone, relying on the
 * bounds that Widen keeps at least as wide as the stored coordinates. The packed kinds are a
 * cache: edits drop it and GatherNewestKinds refills it.
 */
#include "point_list.h"

#include <algorithm>
#include <limits>

namespace quillmark {

namespace {
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

constexpr std::uint64_t kKindsMask = (std::uint64_t{1} << (2 * PointList::kPackedKinds)) - 1;

bool Fits(std::int64_t v) {
    return v >= kMin && v <= kMax;
}
}  // namespace

PointList::PointList(std::vector<ChartPoint> points) {
    reserve(points.size());
    for (const ChartPoint& point : points) push_back(point);
}

bool PointList::Store(const ChartPoint& point, ChartPoint& stored) const {
    const std::int64_t x = point.x - m_originX;
    const std::int64_t y = point.y - m_originY;
    if (!Fits(x) || !Fits(y)) return false;
    stored = point;
    stored.x = static_cast<std::int32_t>(x);
    stored.y = static_cast<std::int32_t>(y);
    return true;
}

void PointList::Widen(const ChartPoint& stored) {
    m_minX = std::min(m_minX, stored.x);
    m_maxX = std::max(m_maxX, stored.x);
    m_minY = std::min(m_minY, stored.y);
    m_maxY = std::max(m_maxY, stored.y);
}

void PointList::push_back(const ChartPoint& point) {
    // Must run before the append, while back() is still the previous point.
    if (m_size > 0 && point.x < back().x) m_xInOrder = false;
    ChartPoint stored;
    if (!Store(point, stored)) {
        Rebase();
        // With the origin now 0, a placed point is its own stored form.
        stored = point;
    }
    // The bounds of an empty list are stale, so the first point replaces them instead of widening
    // them.
    if (m_size == 0) {
        m_minX = m_maxX = stored.x;
        m_minY = m_maxY = stored.y;
    }
    const std::size_t chunk = Locate(m_size).first;
    if (chunk == m_chunks.size()) m_chunks.emplace_back().reserve(ChunkCapacity(chunk));
    Chunk& points = m_chunks[chunk];
    // A chunk is filled in a huge page at a time (a smaller chunk whole),
    // ahead of its points: one call instead of a fault every 4 KiB.
    if (const std::size_t offset = points.size() * sizeof(ChartPoint);
        offset % kLargePage < sizeof(ChartPoint)) {
        const std::size_t room = (ChunkCapacity(chunk) - points.size()) * sizeof(ChartPoint);
        Prefault(points.data() + points.size(), std::min(room, kLargePage));
    }
    points.push_back(stored);
    ++m_size;
    Widen(stored);
    // The unsigned cast turns a negative kind into a large number, so one comparison rejects both
    // ends.
    if (m_kindsKnown && static_cast<std::uint16_t>(point.kind) <= 3u) {
        // The newest kind takes the low two bits and the mask drops the 25th: kinds 1, 2, 3 give
        // 1, 6, 27.
        m_newestKinds = (m_newestKinds << 2 | static_cast<std::uint64_t>(point.kind)) & kKindsMask;
    } else {
        m_kindsKnown = false;
    }
}

void PointList::pop_back() {
    --m_size;
    m_chunks[Locate(m_size).first].pop_back();
    // The kind that moves back into the newest 24 was already masked off, so they must be gathered
    // again.
    m_kindsKnown = false;
}

void PointList::clear() {
    m_chunks.clear();
    m_size = 0;
    m_newestKinds = 0;
    m_kindsKnown = true;
    m_originX = m_originY = 0;
    m_xInOrder = true;
}

void PointList::reserve(std::size_t n) {
    if (n == 0) return;
    // For n = 5000, point 4999 lies in chunk 1, so two chunks are needed.
    const std::size_t chunks = Locate(n - 1).first + 1;
    while (m_chunks.size() < chunks)
        m_chunks.emplace_back().reserve(ChunkCapacity(m_chunks.size()));
}

void PointList::Set(std::size_t i, const ChartPoint& point) {
    if (point.x != (*this)[i].x) m_xInOrder = false;
    ChartPoint stored;
    if (!Store(point, stored)) {
        Rebase();
        stored = point;
    }
    Stored(i) = stored;
    Widen(stored);
    m_kindsKnown = false;
}

std::optional<std::uint64_t> PointList::GatherNewestKinds() const {
    std::uint64_t packed = 0;
    // Needs at least kPackedKinds points, which NewestKinds checks; with fewer the subtraction
    // would wrap.
    for (std::size_t i = m_size - kPackedKinds; i < m_size; ++i) {
        const auto kind = static_cast<std::uint16_t>(Stored(i).kind);
        if (kind > 3u) return std::nullopt;
        packed = packed << 2 | kind;
    }
    m_newestKinds = packed;
    m_kindsKnown = true;
    return packed;
}

void PointList::Move(std::int64_t dx, std::int64_t dy) {
    if (m_size == 0) return;
    // Bounds wider than the points can only force the slower path, never let a coordinate
    // overflow. With a largest x of 2147483640, a dx of 10 does not fit, and that point stops at
    // 2147483647.
    const bool inRange = Fits(m_minX + m_originX + dx) && Fits(m_maxX + m_originX + dx) &&
                         Fits(m_minY + m_originY + dy) && Fits(m_maxY + m_originY + dy);
    if (inRange) {
        m_originX += dx;
        m_originY += dy;
        return;
    }
    // Some point reaches an edge of the range: each one moves on its own.
    Rebase();
    ForEachStored([dx, dy](ChartPoint& point) {
        point.x = static_cast<std::int32_t>(std::clamp(point.x + dx, kMin, kMax));
        point.y = static_cast<std::int32_t>(std::clamp(point.y + dy, kMin, kMax));
    });
    ResetBounds();
}

void PointList::Rebase() {
    // Reads each point through the old origin, so the origin may be zeroed only after the loop.
    for (std::size_t i = 0; i < m_size; ++i) Stored(i) = (*this)[i];
    m_originX = m_originY = 0;
    ResetBounds();
}

void PointList::ResetBounds() {
    if (m_size == 0) return;
    m_minX = m_maxX = Stored(0).x;
    m_minY = m_maxY = Stored(0).y;
    ForEachStored([this](const ChartPoint& point) { Widen(point); });
}

bool PointList::operator==(const PointList& other) const {
    // Compares placed points, so lists with different origins can be equal.
    return std::equal(begin(), end(), other.begin(), other.end());
}

}  // namespace quillmark
