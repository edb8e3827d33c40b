#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/match_strength.h"
#include "engine_fixture.h"

namespace quillmark {
namespace {

std::int16_t KindAt(int i) {
    return static_cast<std::int16_t>((i * i + i / 4) % 3);
}

template <std::size_t N>
std::string Text(const std::array<char, N>& field) {
    return field.data();
}

struct DetectionFixture : testing::EngineFixture {
    void Seed(int count) {
        for (int i = 0; i < count; ++i) state.m_points.push_back({i, 0, 1.0, KindAt(i), 0});
    }
    // A record whose first N - 1 values are the kinds of the newest points
    // and whose last value differs from the point it would stand for.
    template <int N>
    PatternRecord<N> Matching(int repeatCount) const {
        PatternRecord<N> record;
        const int newest = static_cast<int>(state.m_points.size()) - 1;
        for (int i = 0; i < N; ++i) record.pattern[i] = KindAt(newest - i);
        record.pattern[N - 1] = (record.pattern[N - 1] + 1) % 3;
        record.repeatCount = repeatCount;
        return record;
    }
    static PatternMatch Match(const char* label, const char* repeats) {
        PatternMatch match;
        std::string(label).copy(match.label.data(), match.label.size() - 1);
        std::string(repeats).copy(match.repeatText.data(), match.repeatText.size() - 1);
        return match;
    }
};

class MatchBoundary : public ::testing::TestWithParam<int> {};

TEST_P(MatchBoundary, MatchesFromFortyPointsOnTheFirstNMinusOneValues) {
    DetectionFixture f;
    f.Seed(GetParam());
    auto differsAt8 = f.Matching<10>(0);
    differsAt8.pattern[8] = (differsAt8.pattern[8] + 1) % 3;
    f.stores.m_sellStore10 = {differsAt8, f.Matching<10>(3)};
    f.stores.m_buyStore25 = {f.Matching<25>(0)};

    f.engine.MatchPatterns();

    if (GetParam() < 40) {
        EXPECT_TRUE(f.state.m_sellMatches.empty());
        EXPECT_TRUE(f.state.m_buyMatches.empty());
        return;
    }
    ASSERT_EQ(f.state.m_sellMatches.size(), 1u);
    const PatternMatch& sell = f.state.m_sellMatches[0];
    EXPECT_EQ(sell.patternIndex, 1);
    EXPECT_EQ(sell.matched, 1);
    EXPECT_EQ(Text(sell.label), "DS|10|1");
    EXPECT_EQ(Text(sell.repeatText), "3");
    ASSERT_EQ(f.state.m_buyMatches.size(), 1u);
    EXPECT_EQ(Text(f.state.m_buyMatches[0].label), "DB|25|0");
}

INSTANTIATE_TEST_SUITE_P(Points, MatchBoundary, ::testing::Values(39, 40));

TEST(MatchPatterns, RebuildsTheListsOnEveryComparison) {
    DetectionFixture f;
    f.Seed(40);
    f.stores.m_buyStore10 = {f.Matching<10>(0)};
    f.engine.MatchPatterns();
    ASSERT_EQ(f.state.m_buyMatches.size(), 1u);
    f.state.m_points.push_back({40, 0, 1.0, static_cast<std::int16_t>((KindAt(39) + 1) % 3), 0});
    f.engine.MatchPatterns();
    EXPECT_TRUE(f.state.m_buyMatches.empty());
}

// A damaged history can give points kinds no chart makes; they still match
// records holding the same values, and only those.
TEST(MatchPatterns, KindsNoChartMakesMatchEqualValues) {
    DetectionFixture f;
    f.Seed(40);
    f.state.m_points.push_back({40, 0, 1.0, -7, 0});
    auto odd = f.Matching<15>(2);
    odd.pattern[0] = -7;
    auto oldestDiffers = odd;
    oldestDiffers.pattern[14] = 9;
    auto other = odd;
    other.pattern[0] = 7;
    auto lastComparedDiffers = odd;
    lastComparedDiffers.pattern[13] = (lastComparedDiffers.pattern[13] + 1) % 3;
    f.stores.m_sellStore15 = {other, oldestDiffers, odd, f.Matching<15>(0), lastComparedDiffers};
    f.engine.MatchPatterns();
    ASSERT_EQ(f.state.m_sellMatches.size(), 2u);
    EXPECT_EQ(Text(f.state.m_sellMatches[0].label), "DS|15|1");
    EXPECT_EQ(Text(f.state.m_sellMatches[1].label), "DS|15|2");
    EXPECT_EQ(Text(f.state.m_sellMatches[1].repeatText), "2");
}

TEST(RateSignals, WeighsMatchesByLevelAndRepeats) {
    DetectionFixture f;
    f.Seed(1);
    f.state.m_sellMatches = {DetectionFixture::Match("DS|10|0", "0"),
                             DetectionFixture::Match("DS|10|1", "2"),
                             DetectionFixture::Match("DS|25|0", "1"),
                             DetectionFixture::Match("|25|", "9")};  // level tag at the start
    f.engine.RateSignals();
    // A zero buy sum emits no buy; the export still receives both sums.
    EXPECT_EQ(f.host.signals, (std::vector<std::pair<int, int>>{{1, 58}}));
    EXPECT_EQ(f.host.exports, (std::vector<std::pair<int, int>>{{0, 58}}));

    f.engine.RateSignals();
    EXPECT_EQ(f.host.signals.size(), 1u);
    EXPECT_EQ(f.host.exports.size(), 1u);
}

TEST(RateSignals, BuyAndSellAtOnePositionEachOnce) {
    DetectionFixture f;
    f.Seed(1);
    f.state.m_buyMatches = {DetectionFixture::Match("DB|15|0", "1")};
    f.state.m_sellMatches = {DetectionFixture::Match("DS|20|0", "0")};
    f.engine.RateSignals();
    f.engine.RateSignals();
    EXPECT_EQ(f.host.signals, (std::vector<std::pair<int, int>>{{0, 12}, {1, 8}}));
    EXPECT_EQ(f.host.exports, (std::vector<std::pair<int, int>>{{12, 8}}));
}

TEST(RateSignals, HugeRepeatCountsSaturate) {
    DetectionFixture f;
    f.Seed(1);
    f.state.m_buyMatches = {DetectionFixture::Match("DB|25|0", "2147483647"),
                            DetectionFixture::Match("DB|25|1", "2147483647")};
    f.engine.RateSignals();
    EXPECT_EQ(f.host.signals, (std::vector<std::pair<int, int>>{{0, 2147483647}}));
}

TEST(RateSignals, EmptyChartRatesNothing) {
    DetectionFixture f;
    f.state.m_sellMatches = {DetectionFixture::Match("DS|10|0", "0")};
    f.engine.RateSignals();
    EXPECT_TRUE(f.host.signals.empty());
    EXPECT_TRUE(f.state.m_dynamicSignals.empty());
}

TEST(RegisterSignal, EachDirectionOncePerPosition) {
    testing::EngineFixture f;
    CSignalEngine& e = f.engine;
    EXPECT_TRUE(e.RegisterSignal(1, 5, 10));
    EXPECT_FALSE(e.RegisterSignal(1, 5, 99));  // a changed strength is not new
    EXPECT_TRUE(e.RegisterSignal(0, 5, 10));
    EXPECT_FALSE(e.RegisterSignal(1, 5, 10));
    EXPECT_FALSE(e.RegisterSignal(0, 5, 10));
    EXPECT_TRUE(e.RegisterSignal(0, 6, 3));
    ASSERT_EQ(f.state.m_dynamicSignals.size(), 3u);
    EXPECT_EQ(f.state.m_dynamicSignals[2].pointIndex, 6);
    EXPECT_EQ(f.state.m_dynamicSignals[2].isBuy, 0);
    EXPECT_EQ(f.state.m_dynamicSignals[2].valid, 1);
    EXPECT_EQ(f.state.m_dynamicSignals[2].strength, 3);
}

}  // namespace
}  // namespace quillmark

namespace quillmark {
namespace {

PatternMatch Match(const char* label, const char* repeatText) {
    PatternMatch match;
    std::snprintf(match.label.data(), match.label.size(), "%s", label);
    std::snprintf(match.repeatText.data(), match.repeatText.size(), "%s", repeatText);
    return match;
}

TEST(MatchStrength, WeighsEachMatchByTheLevelInItsLabel) {
    const std::array<std::int32_t, 4> weight{1, 4, 8, 16}, multiplier{4, 8, 16, 32};
    EXPECT_EQ(MatchStrength({Match("DS|20|7", "3")}, weight, multiplier), 56);
    EXPECT_EQ(MatchStrength({Match("DB|10|0", "0"), Match("DB|25|4", "x")}, weight, multiplier),
              1 + 16);
    // A level marker at the first character or none at all adds nothing.
    EXPECT_EQ(MatchStrength({Match("|10|", "9"), Match("D", "9")}, weight, multiplier), 0);
}

// Repeat texts are read as strtoll reads them, whatever wrote them.
TEST(MatchStrength, ReadsRepeatTextsAsStrtoll) {
    const std::array<std::int32_t, 4> weight{1, 4, 8, 16}, multiplier{4, 8, 16, 32};
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::vector<std::pair<const char*, std::int32_t>> cases{
        {" 5", 21},
        {"+5", 21},
        {"-3", -11},
        {"12abc", 49},
        {"", 1},
        {"- 3", 1},
        {"1e3", 5},
        {"0x10", 1},
        {"\t7", 29},
        {"99999999999999999999", kMax},
        {"-99999999999999999999", -kMax - 1},
        {"536870912", kMax}};
    for (const auto& [text, strength] : cases)
        EXPECT_EQ(MatchStrength({Match("DS|10|0", text)}, weight, multiplier), strength) << text;
}

}  // namespace
}  // namespace quillmark
