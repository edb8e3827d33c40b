// The engine against its literal form: random quote series of every kind,
// with scrolls, shifts and cell changes in between, must leave the same
// points, column, grid, extremes, matches, stores and signals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "oracle/engine_pair.h"
#include "support/colliding_patterns.h"

namespace quillmark {
namespace {

using testing::ChartSetup;
using testing::EnginePair;

::testing::AssertionResult SameMatches(const std::vector<PatternMatch>& a,
                                       const std::vector<oracle::LiteralMatch>& b) {
    // Sizes are compared first because the loop below indexes both lists by the length of one of
    // them.
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " matches, not " << b.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!testing::SameMatch(a[i], b[i]))
            return ::testing::AssertionFailure() << "match " << i << " differs";
    }
    return ::testing::AssertionSuccess();
}

// What every step may change.
void ExpectSameStep(const EnginePair& p) {
    // This runs after each tick, so it compares the sizes and the newest point but not the older
    // points. A difference further back shows up only in ExpectSameChart.
    const EngineState& a = p.fast.State();
    const oracle::EngineState& b = p.literal.State();
    ASSERT_EQ(a.m_points.size(), b.m_points.size());
    // The sizes agree at this point, so testing one side for emptiness keeps back() off an empty
    // vector on both.
    if (!b.m_points.empty()) {
        ASSERT_EQ(a.m_points.back(), b.m_points.back());
    }
    ASSERT_EQ(a.m_column, b.m_column);
    ASSERT_TRUE(SameMatches(a.m_sellMatches, b.m_sellMatches));
    ASSERT_TRUE(SameMatches(a.m_buyMatches, b.m_buyMatches));
    ASSERT_EQ(a.m_dynamicSignals.size(), b.m_dynamicSignals.size());
    ASSERT_EQ(p.fastHost.signals, p.literalHost.signals);
    ASSERT_EQ(p.fastHost.exports, p.literalHost.exports);
    ASSERT_EQ(a.m_centrePrice, b.m_centrePrice);
    ASSERT_EQ(p.fast.ComparisonCount(), p.literal.ComparisonCount());
}

// Everything, every point included.
void ExpectSameChart(const EnginePair& p) {
    ExpectSameStep(p);
    const EngineState& a = p.fast.State();
    const oracle::EngineState& b = p.literal.State();
    ASSERT_EQ(a.m_points, b.m_points);
    ASSERT_EQ(a.m_grid, b.m_grid);
    ASSERT_TRUE(testing::SameExtreme(a.m_high, b.m_high));
    ASSERT_TRUE(testing::SameExtreme(a.m_low, b.m_low));
    ASSERT_EQ(a.m_patternEnd, b.m_patternEnd);
    for (std::size_t i = 0; i < b.m_dynamicSignals.size(); ++i) {
        const EmittedSignal& x = a.m_dynamicSignals[i];
        const EmittedSignal& y = b.m_dynamicSignals[i];
        ASSERT_TRUE(x.pointIndex == y.pointIndex && x.isBuy == y.isBuy &&
                    x.strength == y.strength && x.valid == y.valid)
            << i;
    }
    ASSERT_TRUE(testing::SameStores(p.fastStores, p.literalStores));
}

// How one kind of price series is written. The step is one unit of the last digit the format
// prints, so a walk of 3 steps from 1.2345 at 0.0001 reads 1.2348.
struct KindFormat {
    const char* format;
    double start;
    double step;
    const char* dataPath;
};

// RunCase indexes this table without a bounds check, and Cases() counts to 5 by hand. An added row
// is only exercised once that bound is raised, and a removed row needs it lowered.
constexpr KindFormat kKinds[] = {
    {"%.4f", 1.2345, 0.0001, "EURUSD.dat"}, {"%.3f", 12.345, 0.001, "X.dat"},
    {"%.2f", 123.45, 0.01, "X.dat"},        {"%.2f", 1234.56, 0.01, "X.dat"},
    {"%.3f", 123.456, 0.001, "IBM.dat"},
};

// One run of the random test: kind is an index into kKinds, width and height are the page, and
// seed alone decides the walk and the commands mixed into it.
struct Case {
    int kind;
    int sensitivity;
    int width;
    int height;
    unsigned seed;
};

// A failing case names its values, not its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << "{kind " << c.kind << ", sensitivity " << c.sensitivity << ", page " << c.width << "x"
         << c.height << ", seed " << c.seed << "}";
}

// A random walk with jumps of every size, a few lines that are no price,
// and the view's commands now and then.
void RunCase(const Case& c, int ticks) {
    const KindFormat& k = kKinds[c.kind];
    EnginePair p(ChartSetup{c.sensitivity, 20, c.width, c.height, k.dataPath});
    // One generator feeds all the draws, so a seed repeats the same run with the same standard
    // library. Adding, removing or reordering a draw changes everything after it for each case.
    std::mt19937 random(c.seed);
    const auto chance = [&random](double probability) {
        return std::uniform_real_distribution<>(0, 1)(random) < probability;
    };
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<>(low, high)(random);
    };
    long steps = 0;
    for (int t = 0; t < ticks; ++t) {
        // The second chance is drawn only when the first fails: 90% of ticks move by up to 3
        // steps, 8% (0.1 * 0.8) by up to 80, and the other 2% by up to 400.
        if (chance(0.9)) {
            steps += between(-3, 3);
        } else if (chance(0.8)) {
            steps += between(-80, 80);
        } else {
            steps += between(-400, 400);
        }
        char line[64];
        // The price is worked out from the total number of steps instead of being summed tick by
        // tick, so rounding errors do not build up over a long run.
        std::snprintf(line, sizeof line, k.format, k.start + static_cast<double>(steps) * k.step);
        const std::string text = chance(0.005) ? "" : line;
        p.Both([&](auto& e) { e.AnalyseLine(text); });
        if (chance(0.01)) {
            // Random arguments are drawn before Both, here and below. A draw inside the lambda
            // would be made anew for each engine, giving them different commands and a difference
            // that is no fault of theirs.
            const int rows = between(1, 20);
            p.Both([&](auto& e) { e.ScrollPointsUp(rows); });
        }
        if (chance(0.01)) {
            const int rows = between(1, 20);
            p.Both([&](auto& e) { e.ScrollPointsDown(rows); });
        }
        if (chance(0.005)) {
            const int dx = chance(0.5) ? 100 : -100;
            p.Both([&](auto& e) { e.ShiftChart(dx); });
        }
        if (chance(0.002)) p.Both([](auto& e) { e.ToggleCellSize(); });
        if (chance(0.005)) p.Both([](auto& e) { e.StepRight(); });
        // A fatal assertion only leaves the function it stands in. The wrapper ends the walk at
        // the first tick that differs, instead of reporting each later tick as well.
        ASSERT_NO_FATAL_FAILURE(ExpectSameStep(p)) << "tick " << t;
        // The full comparison goes through every point, so it runs at ticks 99, 199 and so on. The
        // one after the loop covers tick counts that are no multiple of 100.
        if (t % 100 == 99) {
            ASSERT_NO_FATAL_FAILURE(ExpectSameChart(p)) << "tick " << t;
        }
    }
    ASSERT_NO_FATAL_FAILURE(ExpectSameChart(p));
}

class RandomSeries : public ::testing::TestWithParam<Case> {};

// With 1500 ticks a case expects about 15 scrolls each way, 7 or 8 shifts, as many steps right,
// and 3 changes of cell size. A much shorter run could miss the rarest commands.
TEST_P(RandomSeries, EngineAndLiteralFormAgree) {
    RunCase(GetParam(), 1500);
}

// Five kinds, three sensitivities and two page sizes give 30 cases with seeds 1 to 30. Inserting a
// case in the middle shifts the seeds, and so the series, of those after it.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    unsigned seed = 1;
    for (int kind = 0; kind < 5; ++kind) {
        for (const int sensitivity : {1, 3, 10}) {
            cases.push_back({kind, sensitivity, 1000, 700, seed++});
            cases.push_back({kind, sensitivity, 260, 180, seed++});
        }
    }
    return cases;
}

// Test names must be unique and hold only letters, digits and underscores, giving for example
// kind0_s1_1000x700. The seed can stay out because the other four values already differ between
// cases.
INSTANTIATE_TEST_SUITE_P(Cases, RandomSeries, ::testing::ValuesIn(Cases()), [](const auto& info) {
    const Case& c = info.param;
    return "kind" + std::to_string(c.kind) + "_s" + std::to_string(c.sensitivity) + "_" +
           std::to_string(c.width) + "x" + std::to_string(c.height);
});

}  // namespace
}  // namespace quillmark

namespace quillmark {
namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();

// A damaged history can put points anywhere in the coordinate range. Placing
// prices, scrolling and shifting then stop coordinates at the range's edges
// instead of wrapping them around, in both forms alike.
TEST(CoordinateRange, PointsAtTheEdgesStopThere) {
    // Each point lies two units inside one limit, first in y and then in x, so any move of three
    // units or more towards that limit would cross it.
    const ChartPoint edges[] = {{0, kTop - 2, 1.2345, Up, 0},
                                {0, kBottom + 2, 1.2345, Down, 0},
                                {kTop - 2, 0, 1.2345, Up, 0},
                                {kBottom + 2, 0, 1.2345, Down, 0}};
    for (const ChartPoint& edge : edges) {
        EnginePair p(ChartSetup{1, 20, 1000, 700, "EURUSD.dat"});
        p.Both([](auto& e) { e.AnalyseLine("1.2345"); });
        std::vector<ChartPoint> points;
        for (int i = 0; i < 60; ++i) points.push_back({i * 5, (i % 7) * 5, 1.2345, Up, 0});
        // The edge point goes last, which makes it the newest point when the following prices are
        // placed.
        points.push_back(edge);
        p.Both([&](auto& e) {
            e.RestoreChart(SavedChart{points, std::vector<ChartPoint>{edge}, {}});
        });
        // The prices jump up, fall by 99 steps of 0.0001, rise by a single step and jump up again,
        // so placing is tried in both directions from the edge.
        for (const char* line : {"1.2395", "1.2296", "1.2297", "1.2500"})
            p.Both([&](auto& e) { e.AnalyseLine(line); });
        // Both directions are needed: a given edge point is pushed past its limit by only one of
        // them.
        p.Both([](auto& e) { e.ScrollPointsUp(3); });
        p.Both([](auto& e) { e.ScrollPointsDown(7); });
        p.Both([](auto& e) { e.ShiftChart(100); });
        p.Both([](auto& e) { e.ShiftChart(-100); });
        p.Both([](auto& e) { e.ScrollPointsLeft(); });
        ASSERT_NO_FATAL_FAILURE(ExpectSameChart(p));
    }
}

TEST(CoordinateRange, AScrollPastTheEdgeStopsAtIt) {
    EnginePair p(ChartSetup{});
    p.Both([](auto& e) { e.AnalyseLine("1.2345"); });
    const std::vector<ChartPoint> points{{0, 0, 1.2345, Up, 0}, {5, kTop - 2, 1.2345, Up, 0}};
    p.Both([&](auto& e) { e.RestoreChart(SavedChart{points, {}, {}}); });
    p.Both([](auto& e) { e.ScrollPointsUp(10); });
    // Ten rows move a point by 50 units. The upper point would land at kTop + 48 and is held at
    // kTop, while the other moves freely from 0 to 50.
    EXPECT_EQ(p.fast.State().m_points[1].y, kTop);
    EXPECT_EQ(p.fast.State().m_points[0].y, 50);
    p.Both([](auto& e) { e.ScrollPointsDown(10); });
    // The 48 units cut off on the way up are not remembered. Scrolling back therefore leaves the
    // upper point at kTop - 50 and not at its old kTop - 2, while the other returns to 0.
    EXPECT_EQ(p.fast.State().m_points[1].y, kTop - 50);
    EXPECT_EQ(p.fast.State().m_points[0].y, 0);
    ASSERT_NO_FATAL_FAILURE(ExpectSameChart(p));
}

}  // namespace
}  // namespace quillmark

namespace quillmark {
namespace {

// Stores holding records that all but match the chart's newest kinds (one
// value changed, the last compared and the oldest among the favourites, to
// kinds a chart makes or values of damaged files), and a chart whose newest
// points carry kinds of a damaged history: both forms find the same matches,
// rate them alike and learn on into the same stores.
template <int N>
void SeedNear(const std::vector<std::int32_t>& newestKinds, unsigned seed, PatternStore<N>& fast,
              std::vector<PatternRecord<N>>& literal) {
    // newestKinds runs from the newest point backwards and must hold at least N values, since
    // copy_n does not check. The caller has 70 and the longest pattern takes 25.
    PatternRecord<N> base;
    std::copy_n(newestKinds.begin(), N, base.pattern.begin());
    testing::CollidingPatterns<N> patterns(seed, {base});
    for (const auto& record : patterns.Take(40)) {
        fast.push_back(record);
        literal.push_back(record);
    }
}

TEST(CollidingStores, EngineAndLiteralFormAgree) {
    for (const std::int16_t damagedKind : {std::int16_t{3}, std::int16_t{-1}, std::int16_t{7}}) {
        for (const unsigned seed : {31u, 32u}) {
            EnginePair p(ChartSetup{1, 20, 1000, 700, "EURUSD.dat"});
            p.Both([](auto& e) { e.AnalyseLine("1.2345"); });
            std::vector<ChartPoint> points;
            for (int i = 0; i < 70; ++i) {
                // Points 4, 13, 22 and so on up to 67 get the damaged kind, and the others
                // alternate between 1 and 2. Point 67 is the third newest of 70, so the damaged
                // kind falls within the newest points at each pattern length.
                const auto kind = static_cast<std::int16_t>(i % 9 == 4 ? damagedKind : 1 + i % 2);
                points.push_back({i * 5, (i % 7) * 5, 1.2345, kind, 0});
            }
            std::vector<std::int32_t> newestKinds;
            for (auto it = points.rbegin(); it != points.rend(); ++it)
                newestKinds.push_back(it->kind);
            // The stores must be filled before RestoreChart, because the matches are expected
            // right after it. Each store gets its own seed, so the four do not share one series of
            // changes.
            SeedNear(newestKinds, seed, p.fastStores.m_sellStore10, p.literalStores.m_sellStore10);
            SeedNear(newestKinds, seed + 1, p.fastStores.m_sellStore15,
                     p.literalStores.m_sellStore15);
            SeedNear(newestKinds, seed + 2, p.fastStores.m_buyStore20,
                     p.literalStores.m_buyStore20);
            SeedNear(newestKinds, seed + 3, p.fastStores.m_buyStore25,
                     p.literalStores.m_buyStore25);
            p.Both([&](auto& e) { e.RestoreChart(SavedChart{points, {}, {}}); });
            ASSERT_NO_FATAL_FAILURE(ExpectSameChart(p)) << damagedKind << " seed " << seed;
            // Two engines that both found nothing would also agree, so this makes sure the seeded
            // records really produce matches.
            EXPECT_FALSE(p.fast.State().m_sellMatches.empty());
            std::mt19937 random(seed);
            long steps = 0;
            for (int t = 0; t < 400; ++t) {
                steps += std::uniform_int_distribution<>(-4, 4)(random);
                char line[64];
                std::snprintf(line, sizeof line, "%.4f",
                              1.2345 + static_cast<double>(steps) * 0.0001);
                p.Both([&](auto& e) { e.AnalyseLine(line); });
                ASSERT_NO_FATAL_FAILURE(ExpectSameStep(p)) << damagedKind << " tick " << t;
            }
            ASSERT_NO_FATAL_FAILURE(ExpectSameChart(p)) << damagedKind << " seed " << seed;
        }
    }
}

}  // namespace
}  // namespace quillmark
