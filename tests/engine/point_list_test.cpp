#include "engine/point_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "engine/pattern_index.h"

namespace quillmark {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// The newest kinds gathered one by one, as the list must report them.
std::optional<std::uint64_t> GatheredKinds(const std::vector<ChartPoint>& points) {
    if (points.size() < PointList::kPackedKinds) return std::nullopt;
    std::vector<std::int32_t> kinds;
    for (std::size_t i = 0; i < PointList::kPackedKinds; ++i)
        kinds.push_back(points[points.size() - 1 - i].kind);
    return PatternIndex::Pack(kinds);
}

// Every change a chart makes to its points, against a plain list of points
// moved one by one: long charts that cross many chunks, moves to the edges
// of the coordinate range and back, edits, removals and kinds no chart makes.
TEST(PointList, HoldsWhatAPlainListHolds) {
    std::mt19937 random(17);
    const auto pick = [&random](std::int64_t n) {
        return static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(n));
    };
    const auto randomPoint = [&] {
        ChartPoint p;
        p.x = static_cast<std::int32_t>(pick(2001) - 1000);
        p.y = static_cast<std::int32_t>(pick(2001) - 1000);
        p.price = static_cast<double>(pick(1000)) / 7;
        p.kind = static_cast<std::int16_t>(pick(200) == 0 ? pick(9) - 4 : pick(3));
        p.spare = static_cast<std::int32_t>(pick(3));
        return p;
    };
    PointList points;
    std::vector<ChartPoint> plain;
    std::size_t longest = 0;
    for (int step = 0; step < 60000; ++step) {
        const std::int64_t op = pick(1000);
        if (op < 900 || plain.empty()) {
            const ChartPoint p = randomPoint();
            points.push_back(p);
            plain.push_back(p);
        } else if (op < 960) {
            points.pop_back();
            plain.pop_back();
        } else if (op < 980) {
            const auto i = static_cast<std::size_t>(pick(static_cast<std::int64_t>(plain.size())));
            const ChartPoint p = randomPoint();
            points.Set(i, p);
            plain[i] = p;
        } else if (op < 999) {
            // Mostly small scrolls; now and then far beyond the range.
            const std::int64_t far = pick(4) == 0 ? kMax * (pick(5) - 2) : 0;
            const std::int64_t dx = pick(41) - 20 + far;
            const std::int64_t dy = pick(41) - 20 - far;
            points.Move(dx, dy);
            for (ChartPoint& p : plain) {
                p.x = static_cast<std::int32_t>(std::clamp(p.x + dx, kMin, kMax));
                p.y = static_cast<std::int32_t>(std::clamp(p.y + dy, kMin, kMax));
            }
        } else if (pick(10) == 0) {
            points.clear();
            plain.clear();
            points.reserve(static_cast<std::size_t>(pick(20000)));
        }
        ASSERT_EQ(points.size(), plain.size()) << step;
        longest = std::max(longest, plain.size());
        ASSERT_EQ(points.NewestKinds(), GatheredKinds(plain)) << step;
        if (step % 997 == 0 || op >= 980) {
            ASSERT_TRUE(points == plain) << step;
        }
    }
    EXPECT_TRUE(points == plain);
    EXPECT_GT(longest, 20000u);  // across several chunks
}

bool XSorted(const PointList& points) {
    return std::is_sorted(points.begin(), points.end(),
                          [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; });
}

// A chart grows to the right and scrolls as a whole, so its points stay in
// order of x; the list says so only while it is true.
TEST(PointList, KnowsWhileItsPointsAreInOrderOfX) {
    PointList points;
    for (int i = 0; i < 10000; ++i) points.push_back({i / 3 * 5, (i % 7) * 5, 1.0, Up, 0});
    EXPECT_TRUE(points.XInOrder());
    points.Move(-kMax, 0);  // the oldest points stop at the edge of the range
    points.Move(kMax - 20000, 7);
    points.pop_back();
    ChartPoint same = points[5];
    same.y += 5;
    points.Set(5, same);
    points.push_back(points.back());
    ASSERT_TRUE(XSorted(points));
    EXPECT_TRUE(points.XInOrder());

    PointList behind = points;
    ChartPoint left = behind.back();
    --left.x;
    behind.push_back(left);
    EXPECT_FALSE(behind.XInOrder());

    PointList moved = points;
    ChartPoint far = moved[3];
    far.x += 100000;
    moved.Set(3, far);
    ASSERT_FALSE(XSorted(moved));
    EXPECT_FALSE(moved.XInOrder());

    moved.clear();
    moved.push_back({9, 0, 1.0, Up, 0});
    EXPECT_TRUE(moved.XInOrder());
    EXPECT_FALSE(PointList({{5, 0, 1.0, Up, 0}, {0, 0, 1.0, Up, 0}}).XInOrder());
}

TEST(PointList, CopiesKeepEveryPoint) {
    std::vector<ChartPoint> plain;
    for (int i = 0; i < 13000; ++i)
        plain.push_back({i, -i, i * 0.5, static_cast<std::int16_t>(i % 3), 0});
    PointList points(plain);
    points.Move(5, -5);
    const PointList copy = points;
    for (ChartPoint& p : plain) p.x += 5, p.y -= 5;
    EXPECT_EQ(copy.Vector(), plain);
    EXPECT_EQ(copy.NewestKinds(), GatheredKinds(plain));
}

}  // namespace
}  // namespace quillmark
