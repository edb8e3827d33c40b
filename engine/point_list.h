// The points of a chart. Scrolling moves every point; here they are kept
// relative to an origin that a move shifts instead, so that a scroll costs
// the same however long the chart is. Readers see each point where it is.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "base/large_memory.h"
#include "records.h"

namespace quillmark {

class PointList {
public:
    // Yields the points by value, placed.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = ChartPoint;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ChartPoint;

        const_iterator() = default;
        ChartPoint operator*() const { return (*m_points)[m_index]; }
        ChartPoint operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() { return ++m_index, *this; }
        const_iterator operator++(int) { return {m_points, m_index++}; }
        const_iterator& operator--() { return --m_index, *this; }
        const_iterator operator--(int) { return {m_points, m_index--}; }
        const_iterator& operator+=(difference_type n) { return m_index += n, *this; }
        const_iterator& operator-=(difference_type n) { return m_index -= n, *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.m_index) -
                   static_cast<difference_type>(b.m_index);
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }
        auto operator<=>(const const_iterator& other) const { return m_index <=> other.m_index; }

    private:
        friend class PointList;
        const_iterator(const PointList* points, std::size_t index)
            : m_points(points), m_index(index) {}
        const PointList* m_points = nullptr;
        std::size_t m_index = 0;
    };
    using iterator = const_iterator;
    using value_type = ChartPoint;
    using size_type = std::size_t;

    PointList() = default;
    PointList(
        std::vector<ChartPoint> points);  // NOLINT: a plain list of points is a chart's points
    PointList(std::initializer_list<ChartPoint> points)
        : PointList(std::vector<ChartPoint>(points)) {}

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    ChartPoint operator[](std::size_t i) const {
        ChartPoint point = Stored(i);
        point.x = static_cast<std::int32_t>(point.x + m_originX);
        point.y = static_cast<std::int32_t>(point.y + m_originY);
        return point;
    }
    // The kind of the point at i, which a move leaves as it is.
    std::int16_t Kind(std::size_t i) const { return Stored(i).kind; }
    // The kinds of the newest kPackedKinds points, newest first, packed as
    // PatternIndex::Pack packs them; none when there are fewer points or a
    // kind is outside 0..3. Kept up to date as points are appended, so that
    // comparing after every box does not gather the kinds again.
    static constexpr std::size_t kPackedKinds = 24;
    std::optional<std::uint64_t> NewestKinds() const {
        if (m_size < kPackedKinds) return std::nullopt;
        if (m_kindsKnown) return m_newestKinds;
        return GatherNewestKinds();
    }
    ChartPoint front() const { return (*this)[0]; }
    ChartPoint back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(const ChartPoint& point);
    void pop_back();
    void clear();
    void reserve(std::size_t n);
    // Replaces the point at i.
    void Set(std::size_t i, const ChartPoint& point);

    // Moves every point by dx, dy; a coordinate that would leave the 32-bit
    // range stops at its edge.
    void Move(std::int64_t dx, std::int64_t dy);

    std::vector<ChartPoint> Vector() const { return {begin(), end()}; }

    // Whether no point lies left of the one before it, as a chart grows; a
    // painter then finds the points of a page by their x alone.
    bool XInOrder() const { return m_xInOrder; }

    bool operator==(const PointList& other) const;
    friend bool operator==(const PointList& a, const std::vector<ChartPoint>& b) {
        return a == PointList(b);
    }

private:
    // A long chart grows by chunks that never move, each twice the size of
    // the one before: no point is copied as it grows, no memory is touched
    // twice, and there are few chunks however long the chart.
    static constexpr int kFirstChunkBits = 12;
    static constexpr std::size_t kFirstChunk = std::size_t{1} << kFirstChunkBits;
    static std::size_t ChunkCapacity(std::size_t chunk) { return kFirstChunk << chunk; }
    // The chunk of point i and its place there.
    static std::pair<std::size_t, std::size_t> Locate(std::size_t i) {
        const std::size_t j = i + kFirstChunk;
        const auto chunk = static_cast<std::size_t>(std::bit_width(j) - 1 - kFirstChunkBits);
        return {chunk, j - ChunkCapacity(chunk)};
    }
    const ChartPoint& Stored(std::size_t i) const {
        const auto [chunk, at] = Locate(i);
        return m_chunks[chunk][at];
    }
    ChartPoint& Stored(std::size_t i) {
        const auto [chunk, at] = Locate(i);
        return m_chunks[chunk][at];
    }
    template <typename F>
    void ForEachStored(F&& f) {
        for (auto& chunk : m_chunks)
            for (ChartPoint& point : chunk) f(point);
    }

    std::optional<std::uint64_t> GatherNewestKinds() const;

    // Stores a placed point relative to the origin; false when it does not fit.
    bool Store(const ChartPoint& point, ChartPoint& stored) const;
    void Widen(const ChartPoint& stored);
    void ResetBounds();
    // Places every point and moves the origin to 0.
    void Rebase();

    // Chunk k holds points from kFirstChunk * (2^k - 1) on; a chunk is
    // reserved whole, and the chunks after the last point's are empty.
    using Chunk = std::vector<ChartPoint, LargeAllocator<ChartPoint, false>>;
    std::vector<Chunk> m_chunks;
    std::size_t m_size = 0;
    // NewestKinds() of up to the newest kPackedKinds points, while m_kindsKnown.
    mutable std::uint64_t m_newestKinds = 0;
    mutable bool m_kindsKnown = true;
    std::int64_t m_originX = 0;
    std::int64_t m_originY = 0;
    // Bounds of the stored coordinates while there are any; a removed point
    // may leave them wider than needed.
    std::int32_t m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
    // Moves keep the order: clamping at the edges keeps it too.
    bool m_xInOrder = true;
};

}  // namespace quillmark
