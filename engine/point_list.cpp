#include "point_list.h"

#include <algorithm>
#include <limits>

namespace quillmark {

namespace {
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

bool Fits(std::int64_t v) {
    return v >= kMin && v <= kMax;
}
}  // namespace

PointList::PointList(std::vector<S_PUNKT> points) : m_stored(std::move(points)) {
    ResetBounds();
}

bool PointList::Store(const S_PUNKT& point, S_PUNKT& stored) const {
    const std::int64_t x = point.x - m_originX;
    const std::int64_t y = point.y - m_originY;
    if (!Fits(x) || !Fits(y)) return false;
    stored = point;
    stored.x = static_cast<std::int32_t>(x);
    stored.y = static_cast<std::int32_t>(y);
    return true;
}

void PointList::Widen(const S_PUNKT& stored) {
    m_minX = std::min(m_minX, stored.x);
    m_maxX = std::max(m_maxX, stored.x);
    m_minY = std::min(m_minY, stored.y);
    m_maxY = std::max(m_maxY, stored.y);
}

void PointList::push_back(const S_PUNKT& point) {
    S_PUNKT stored;
    if (!Store(point, stored)) {
        Rebase();
        stored = point;
    }
    if (m_stored.empty()) {
        m_minX = m_maxX = stored.x;
        m_minY = m_maxY = stored.y;
    }
    m_stored.push_back(stored);
    Widen(stored);
}

void PointList::clear() {
    m_stored.clear();
    m_originX = m_originY = 0;
}

void PointList::Set(std::size_t i, const S_PUNKT& point) {
    S_PUNKT stored;
    if (!Store(point, stored)) {
        Rebase();
        stored = point;
    }
    m_stored[i] = stored;
    Widen(m_stored[i]);
}

void PointList::Move(std::int64_t dx, std::int64_t dy) {
    if (m_stored.empty()) return;
    const bool inRange = Fits(m_minX + m_originX + dx) && Fits(m_maxX + m_originX + dx) &&
                         Fits(m_minY + m_originY + dy) && Fits(m_maxY + m_originY + dy);
    if (inRange) {
        m_originX += dx;
        m_originY += dy;
        return;
    }
    // Some point reaches an edge of the range: each one moves on its own.
    Rebase();
    for (S_PUNKT& point : m_stored) {
        point.x = static_cast<std::int32_t>(std::clamp(point.x + dx, kMin, kMax));
        point.y = static_cast<std::int32_t>(std::clamp(point.y + dy, kMin, kMax));
    }
    ResetBounds();
}

void PointList::Rebase() {
    for (std::size_t i = 0; i < m_stored.size(); ++i) m_stored[i] = (*this)[i];
    m_originX = m_originY = 0;
    ResetBounds();
}

void PointList::ResetBounds() {
    if (m_stored.empty()) return;
    m_minX = m_maxX = m_stored.front().x;
    m_minY = m_maxY = m_stored.front().y;
    for (const S_PUNKT& point : m_stored) Widen(point);
}

bool PointList::operator==(const PointList& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

}  // namespace quillmark
