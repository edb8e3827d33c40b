/*
 * Checks what the engine learns when one point is added to a chart arranged by hand. A test seeds
 * points of known kinds, places the high or low itself, and then adds a point through the engine.
 * It compares the records in the stores with kinds worked out from the point indices, and checks
 * where the high and low start again. Seeding has to come first, because it resets the column and
 * marks the low as set, and adding reads the last point.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "chart_fixture.h"

namespace quillmark {
namespace {

// Point kinds without a short period, so that a pattern cut at the wrong
// place cannot look right.
std::int16_t KindAt(int i) {
    return static_cast<std::int16_t>((i * i + i / 4) % 3);
}

// Seed needs a count of at least 1, since it copies the last point into the column. That one-point
// column is too short for the run of equal kinds that blocks a lesson.
struct LearningFixture : testing::ChartFixture {
    void Seed(int count) {
        for (int i = 0; i < count; ++i) state.m_points.push_back({i, 0, 1.0, KindAt(i), 0});
        state.m_column = {state.m_points.back()};
        state.m_lowSet = true;
    }
    // Adds a new point in the column of the last one.
    void Add(double price, std::int16_t kind = Up) {
        state.m_newPoint = {state.m_points.back().x, 0, price, kind, 0};
        engine.AddPoint();
    }
    static Extreme At(int index, double price) { return {index, index, 0, price}; }
};

// Kinds are listed newest first, as the records hold them: KindsFrom<25>(28) covers points 28 down
// to 4. The first index must be at least count - 1, or KindAt gets negative indices.
template <int N>
std::vector<std::int32_t> KindsFrom(int first, int count = N) {
    std::vector<std::int32_t> kinds;
    for (int i = 0; i < count; ++i) kinds.push_back(KindAt(first - i));
    return kinds;
}

template <int N>
std::vector<std::int32_t> Pattern(const PatternRecord<N>& record) {
    return {record.pattern.begin(), record.pattern.end()};
}

TEST(Learning, BuyLessonAtPoint29TakesPoints28DownTo4) {
    LearningFixture f;
    f.Seed(29);
    // The new point gets index 29 and lies 0.0025 above this low. That one rise fills all four buy
    // stores, each starting from point 28.
    f.state.m_low = LearningFixture::At(5, 1.0);
    f.Add(1.0025);
    const PatternStores& s = f.stores;
    ASSERT_EQ(s.m_buyStore10.size(), 1u);
    ASSERT_EQ(s.m_buyStore25.size(), 1u);
    EXPECT_EQ(Pattern(s.m_buyStore25[0]), KindsFrom<25>(28));
    EXPECT_EQ(Pattern(s.m_buyStore20[0]), KindsFrom<20>(28));
    EXPECT_EQ(Pattern(s.m_buyStore15[0]), KindsFrom<15>(28));
    EXPECT_EQ(Pattern(s.m_buyStore10[0]), KindsFrom<10>(28));
    EXPECT_EQ(s.m_buyStore10[0].repeatCount, 0);
    EXPECT_TRUE(s.m_sellStore10.empty());
    EXPECT_EQ(f.state.m_low.index, 29);
    EXPECT_EQ(f.state.m_patternEnd, 29);
    EXPECT_EQ(f.state.m_high.index, 29);  // the new point is the highest so far
}

TEST(Learning, SellLessonWithTheHighAt40TakesPoints39DownTo15) {
    LearningFixture f;
    f.Seed(45);
    f.state.m_high = LearningFixture::At(40, 1.01);
    // A low of 2.0 lies above the new price, so there is no rise to learn from and only the sell
    // side stores records. Those start one point before the high at 40, not at the new point 45.
    f.state.m_low = LearningFixture::At(41, 2.0);
    f.Add(1.0, Down);
    const PatternStores& s = f.stores;
    ASSERT_EQ(s.m_sellStore25.size(), 1u);
    EXPECT_EQ(Pattern(s.m_sellStore25[0]), KindsFrom<25>(39));
    EXPECT_EQ(Pattern(s.m_sellStore10[0]), KindsFrom<10>(39));
    EXPECT_TRUE(s.m_buyStore25.empty());
    EXPECT_EQ(f.state.m_patternEnd, 40);
    EXPECT_EQ(f.state.m_high.index, 45);
    EXPECT_EQ(f.state.m_low.index, 45);
}

TEST(Learning, RepeatedLessonIsCountedNotStoredTwice) {
    LearningFixture f;
    f.Seed(29);
    f.state.m_low = LearningFixture::At(5, 1.0);
    f.Add(1.0025);
    // Removing point 29 lets the next one take the same index, so points 28 down to 4 lead up to
    // it again. The low now stands at 1.0025, so 1.0050 is another rise of 0.0025.
    f.state.m_points.pop_back();  // the same 25 points lead up to the next lesson
    f.Add(1.0050);
    ASSERT_EQ(f.stores.m_buyStore15.size(), 1u);
    EXPECT_EQ(f.stores.m_buyStore15[0].repeatCount, 1);
}

struct RunCase {
    std::vector<std::int16_t> column;  // kinds before the new Up point
    bool learns;
    friend std::ostream& operator<<(std::ostream& out, const RunCase& c) {
        for (const auto kind : c.column) out << kind;
        return out;
    }
};

class LearningRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(LearningRun, FourEqualNeighboursBlockTheLessonButNotTheRestart) {
    LearningFixture f;
    f.Seed(29);
    f.state.m_column.clear();
    for (const std::int16_t kind : GetParam().column)
        f.state.m_column.push_back({28, 0, 1.0, kind, 0});
    f.state.m_low = LearningFixture::At(5, 1.0);
    f.Add(1.0025);
    EXPECT_EQ(f.stores.m_buyStore10.size(), GetParam().learns ? 1u : 0u);
    // The low moves to the new point even when the lesson was blocked, so a blocked rise is not
    // offered again.
    EXPECT_EQ(f.state.m_low.index, 29);
}

// Only the four kinds directly before the new point count, not its own: three Up kinds followed by
// the new Up still learn. Four Down kinds block an Up point just as well.
INSTANTIATE_TEST_SUITE_P(Columns, LearningRun,
                         ::testing::Values(RunCase{{Up, Up, Up, Up}, false},
                                           RunCase{{Down, Up, Up, Up}, true},
                                           RunCase{{Up, Up, Down, Down, Down}, true},
                                           RunCase{{Up, Up, Down, Down, Down, Down}, false}));

struct LowCase {
    int seeded;  // points before the new one
    bool lowSet;
    int lowIndex;
    friend std::ostream& operator<<(std::ostream& out, const LowCase& c) {
        return out << c.seeded << " points, low " << (c.lowSet ? "set" : "unset");
    }
};

class FirstLow : public ::testing::TestWithParam<LowCase> {};

// When the 24th point was a fill point, the low starts at the first new point after it.
TEST_P(FirstLow, StartsAtThe24thPointOrTheFirstNewPointAfterIt) {
    const LowCase& c = GetParam();
    LearningFixture f;
    f.Seed(c.seeded);
    f.state.m_lowSet = c.lowSet;
    f.state.m_low = LearningFixture::At(3, 0.5);
    f.Add(1.0);
    EXPECT_EQ(f.state.m_low.index, c.lowIndex);
    EXPECT_EQ(f.state.m_lowSet, c.seeded >= 23 || c.lowSet);
    EXPECT_TRUE(f.stores.m_buyStore10.empty());  // no lesson from a low set just now
}

// With 22 points seeded, the new one is the 23rd and the low stays at 3. With 23 it is the 24th,
// at index 23, and becomes the low. A low that is already set stays where it was.
INSTANTIATE_TEST_SUITE_P(Counts, FirstLow,
                         ::testing::Values(LowCase{22, false, 3}, LowCase{23, false, 23},
                                           LowCase{24, false, 24}, LowCase{30, false, 30},
                                           LowCase{24, true, 3}));

TEST(Learning, LowFromTheFirstNewPointFeedsTheNextLesson) {
    LearningFixture f;
    f.Seed(24);
    f.state.m_lowSet = false;
    f.Add(1.0);
    // The first added point, at index 24, becomes the low at 1.0. A rise of 0.001 teaches nothing
    // yet, while 1.0021 at index 26 gives the single lesson.
    f.Add(1.001);
    f.Add(1.0021);
    EXPECT_EQ(f.stores.m_buyStore10.size(), 1u);
    EXPECT_EQ(f.state.m_patternEnd, 26);
}

}  // namespace
}  // namespace quillmark
