/*
 * Follows detection from chart points to signals. MatchPatterns compares the newest point kinds
 * with the stored records and fills the buy and sell match lists; RateSignals turns those lists
 * into strengths, registers each direction once per position and reports to the host. The tests
 * enter at either stage by writing the shared state directly. MatchStrength is also checked
 * against a literal form that works on the label and repeat texts, with damaged labels included.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/match_strength.h"
#include "engine_fixture.h"
#include "oracle/signal_engine.h"
#include "support/match_text.h"

namespace quillmark {
namespace {

// Gives kinds 0 to 2 for indexes from 0 up. Squares alone would repeat every three points; the i /
// 4 term breaks that up. The newest three of 40 points, 39, 38 and 37, have kinds 0, 1 and 1.
std::int16_t KindAt(int i) {
    return static_cast<std::int16_t>((i * i + i / 4) % 3);
}

// Seed has to run before Matching, which takes the newest index from the points and needs at least
// N of them; with fewer, KindAt would be asked for negative indexes.
struct DetectionFixture : testing::EngineFixture {
    void Seed(int count) {
        for (int i = 0; i < count; ++i) state.m_points.push_back({i, 0, 1.0, KindAt(i), 0});
    }
    // A record whose first N - 1 values are the kinds of the newest points
    // and whose last value differs from the point it would stand for.
    template <int N>
    PatternRecord<N> Matching(int repeatCount) const {
        PatternRecord<N> record;
        // Values come from KindAt, not from the stored points, so a test that pushes a point of
        // another kind has to set pattern[0] itself.
        const int newest = static_cast<int>(state.m_points.size()) - 1;
        for (int i = 0; i < N; ++i) record.pattern[i] = KindAt(newest - i);
        // Adding one modulo 3 always gives a different kind, so a record still matches only if its
        // last value is left out of the comparison.
        record.pattern[N - 1] = (record.pattern[N - 1] + 1) % 3;
        record.repeatCount = repeatCount;
        return record;
    }
};

// Matches read from their texts; a label without a level tag reads as none.
std::vector<PatternMatch> Matches(
    std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
    std::vector<PatternMatch> matches;
    for (const auto& [label, repeatText] : texts) {
        if (const auto match = testing::ReadMatchText(label, repeatText)) matches.push_back(*match);
    }
    return matches;
}

class MatchBoundary : public ::testing::TestWithParam<int> {};

TEST_P(MatchBoundary, MatchesFromFortyPointsOnTheFirstNMinusOneValues) {
    DetectionFixture f;
    f.Seed(GetParam());
    // Index 8 is the last of the nine values compared for a length of 10, so this record must
    // fail. It sits first in the store, which puts the match at index 1.
    auto differsAt8 = f.Matching<10>(0);
    differsAt8.pattern[8] = (differsAt8.pattern[8] + 1) % 3;
    f.stores.m_sellStore10 = {differsAt8, f.Matching<10>(3)};
    f.stores.m_buyStore25 = {f.Matching<25>(0)};

    f.engine.MatchPatterns();

    // With 39 points nothing matches, though that is more than the 25 values of the longest record
    // here.
    if (GetParam() < 40) {
        EXPECT_TRUE(f.state.m_sellMatches.empty());
        EXPECT_TRUE(f.state.m_buyMatches.empty());
        return;
    }
    ASSERT_EQ(f.state.m_sellMatches.size(), 1u);
    const PatternMatch& sell = f.state.m_sellMatches[0];
    EXPECT_EQ(sell.patternIndex, 1);
    EXPECT_EQ(sell.matched, 1);
    // The label joins the side, the pattern length and the record's index in its store.
    EXPECT_EQ(MatchLabel(sell), "DS|10|1");
    EXPECT_EQ(RepeatText(sell), "3");
    ASSERT_EQ(f.state.m_buyMatches.size(), 1u);
    EXPECT_EQ(MatchLabel(f.state.m_buyMatches[0]), "DB|25|0");
}

INSTANTIATE_TEST_SUITE_P(Points, MatchBoundary, ::testing::Values(39, 40));

TEST(MatchPatterns, RebuildsTheListsOnEveryComparison) {
    DetectionFixture f;
    f.Seed(40);
    f.stores.m_buyStore10 = {f.Matching<10>(0)};
    f.engine.MatchPatterns();
    ASSERT_EQ(f.state.m_buyMatches.size(), 1u);
    // The record expects the kind of point 39, which is 0, as the newest value. The added point
    // has kind 1, so the earlier match must vanish.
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
    // Index 14 is the uncompared last value, so even a 9 there does not prevent the match.
    oldestDiffers.pattern[14] = 9;
    auto other = odd;
    other.pattern[0] = 7;
    auto lastComparedDiffers = odd;
    lastComparedDiffers.pattern[13] = (lastComparedDiffers.pattern[13] + 1) % 3;
    // Records 1 and 2 match. Record 0 has 7 instead of -7, record 3 expects the ordinary kind 2
    // for the newest point, and record 4 differs at index 13, the last value compared.
    f.stores.m_sellStore15 = {other, oldestDiffers, odd, f.Matching<15>(0), lastComparedDiffers};
    f.engine.MatchPatterns();
    ASSERT_EQ(f.state.m_sellMatches.size(), 2u);
    EXPECT_EQ(MatchLabel(f.state.m_sellMatches[0]), "DS|15|1");
    EXPECT_EQ(MatchLabel(f.state.m_sellMatches[1]), "DS|15|2");
    EXPECT_EQ(RepeatText(f.state.m_sellMatches[1]), "2");
}

TEST(RateSignals, WeighsMatchesByLevelAndRepeats) {
    DetectionFixture f;
    f.Seed(1);
    // Each match adds its level's weight plus repeats times the level's multiplier: 1, then 1 + 2
    // * 4 = 9, then 16 + 1 * 32 = 48, together 58. The last entry adds nothing.
    f.state.m_sellMatches = Matches({{"DS|10|0", "0"},
                                     {"DS|10|1", "2"},
                                     {"DS|25|0", "1"},
                                     {"|25|", "9"}});  // level tag at the start
    f.engine.RateSignals();
    // A zero buy sum emits no buy; the export still receives both sums.
    EXPECT_EQ(f.host.signals, (std::vector<std::pair<Side, int>>{{Side::Sell, 58}}));
    EXPECT_EQ(f.host.exports, (std::vector<std::pair<int, int>>{{0, 58}}));

    // The newest point is unchanged, so a second rating must neither signal nor export again.
    f.engine.RateSignals();
    EXPECT_EQ(f.host.signals.size(), 1u);
    EXPECT_EQ(f.host.exports.size(), 1u);
}

TEST(RateSignals, BuyAndSellAtOnePositionEachOnce) {
    DetectionFixture f;
    f.Seed(1);
    f.state.m_buyMatches = Matches({{"DB|15|0", "1"}});
    f.state.m_sellMatches = Matches({{"DS|20|0", "0"}});
    f.engine.RateSignals();
    f.engine.RateSignals();
    EXPECT_EQ(f.host.signals,
              (std::vector<std::pair<Side, int>>{{Side::Buy, 12}, {Side::Sell, 8}}));
    // An export pairs the buy sum with the sell sum: 4 + 8 = 12 and 8 + 0 = 8.
    EXPECT_EQ(f.host.exports, (std::vector<std::pair<int, int>>{{12, 8}}));
}

TEST(RateSignals, HugeRepeatCountsSaturate) {
    DetectionFixture f;
    f.Seed(1);
    // Either match alone, 16 + 2147483647 * 32, already exceeds 32 bits, so the strength has to
    // stop at the maximum rather than wrap.
    f.state.m_buyMatches = Matches({{"DB|25|0", "2147483647"}, {"DB|25|1", "2147483647"}});
    f.engine.RateSignals();
    EXPECT_EQ(f.host.signals, (std::vector<std::pair<Side, int>>{{Side::Buy, 2147483647}}));
}

TEST(RateSignals, EmptyChartRatesNothing) {
    DetectionFixture f;
    // There is a match to rate but no newest point to attach a signal to.
    f.state.m_sellMatches = Matches({{"DS|10|0", "0"}});
    f.engine.RateSignals();
    EXPECT_TRUE(f.host.signals.empty());
    EXPECT_TRUE(f.state.m_dynamicSignals.empty());
}

TEST(RegisterSignal, EachDirectionOncePerPosition) {
    testing::EngineFixture f;
    SignalEngine& e = f.engine;
    EXPECT_TRUE(e.RegisterSignal(Side::Buy, 5, 10));
    EXPECT_FALSE(e.RegisterSignal(Side::Buy, 5, 99));  // a changed strength is not new
    EXPECT_TRUE(e.RegisterSignal(Side::Sell, 5, 10));
    // The sell registered in between must not make the engine forget the buy at the same position.
    EXPECT_FALSE(e.RegisterSignal(Side::Buy, 5, 10));
    EXPECT_FALSE(e.RegisterSignal(Side::Sell, 5, 10));
    EXPECT_TRUE(e.RegisterSignal(Side::Sell, 6, 3));
    // Six calls, of which three were new: buy and sell at 5, and sell at 6.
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

// A match list as the literal form keeps it, and as the engine reads it.
struct TextMatches {
    std::vector<oracle::LiteralMatch> literal;
    std::vector<PatternMatch> read;

    // Texts are cut to one character less than their buffers, and the match is read back from
    // those buffers, so both forms see the same cut text. Entries that cannot be read stay in the
    // literal list only.
    void Add(std::string_view label, std::string_view repeatText) {
        oracle::LiteralMatch match;
        label.substr(0, match.label.size() - 1).copy(match.label.data(), match.label.size() - 1);
        repeatText.substr(0, match.repeatText.size() - 1)
            .copy(match.repeatText.data(), match.repeatText.size() - 1);
        literal.push_back(match);
        if (const auto m = testing::ReadMatchText(match.label.data(), match.repeatText.data()))
            read.push_back(*m);
    }
};

// Rates the texts in both forms and returns the engine's result. The check is an EXPECT because
// ASSERT cannot be used in a function that returns a value.
std::int32_t Strength(std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
    // The entries stand for levels 10, 15, 20 and 25 in that order.
    const std::array<std::int32_t, 4> weight{1, 4, 8, 16}, multiplier{4, 8, 16, 32};
    TextMatches matches;
    for (const auto& [label, repeatText] : texts) matches.Add(label, repeatText);
    const std::int32_t strength = MatchStrength(matches.read, weight, multiplier);
    EXPECT_EQ(strength, oracle::LiteralMatchStrength(matches.literal, weight, multiplier));
    return strength;
}

TEST(MatchStrength, WeighsEachMatchByTheLevelInItsLabel) {
    // Level 20 gives 8 + 3 * 16 = 56. In the next case the repeat text "x" reads as 0, leaving
    // only the weight.
    EXPECT_EQ(Strength({{"DS|20|7", "3"}}), 56);
    EXPECT_EQ(Strength({{"DB|10|0", "0"}, {"DB|25|4", "x"}}), 1 + 16);
    // A level marker at the first character or none at all adds nothing.
    EXPECT_EQ(Strength({{"|10|", "9"}, {"D", "9"}}), 0);
}

// Repeat texts are read as strtoll reads them, whatever wrote them.
TEST(MatchStrength, ReadsRepeatTextsAsStrtoll) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // At level 10 the result is 1 + 4 * repeats, so "12abc" reads as 12 and gives 49, and "0x10"
    // stops after its 0. The value 536870912 times 4 is already one past the maximum.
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
        EXPECT_EQ(Strength({{"DS|10|0", text}}), strength) << text;
}

// Labels from damaged text, their level tags garbled, missing, doubled or
// cut: read back, they rate exactly as the literal form rates their texts.
TEST(MatchStrength, DamagedLabelsRateAsTheirTexts) {
    // The first three labels lack a complete tag: a letter O replaces the zero, or a bar is
    // missing. The final label still counts, since its oversized index does not affect the rating.
    EXPECT_EQ(Strength({{"DS|1O|3", "2"},
                        {"DS|10", "2"},
                        {"DS10|3", "2"},
                        {"DS|25|10|", "1"},
                        {"X|20|", "1"},
                        {"||15||", "1"},
                        {"DB|15|", "-4"},
                        {"", "7"},
                        {"DB|25|99999999999999999", "1"}}),
              (1 + 4) + (8 + 16) + (4 + 8) + (4 - 32) + (16 + 32));  // "|10|" before "|25|"
    // A fixed seed repeats the same labels on each run, so a reported round can be reproduced.
    std::mt19937 random(41);
    // The level digits and the bar are included so that damage can form a new tag as well as break
    // one.
    const std::string_view alphabet = "|0125DSB x-";
    for (int round = 0; round < 2000; ++round) {
        const auto pick = [&random](std::size_t n) {
            return static_cast<std::size_t>(random() % n);
        };
        TextMatches matches;
        for (int m = 0; m < 4; ++m) {
            std::string label = std::string(pick(2) ? "DS|" : "DB|") +
                                std::to_string(kLevels[pick(4)]) + "|" + std::to_string(pick(300));
            // Zero to three changes, so some labels stay intact.
            for (std::size_t damage = pick(4); damage > 0; --damage) {
                // The position may be one past the end, which is valid for an insert; erase and
                // replace check for it and then do nothing.
                const std::size_t at = pick(label.size() + 1);
                switch (pick(3)) {
                    case 0:
                        label.insert(at, 1, alphabet[pick(alphabet.size())]);
                        break;
                    case 1:
                        if (at < label.size()) label.erase(at, 1);
                        break;
                    default:
                        if (at < label.size()) label[at] = alphabet[pick(alphabet.size())];
                }
            }
            // Repeats run from -2 to 4. The cast comes before the subtraction, as an unsigned
            // value would wrap below zero.
            matches.Add(label, std::to_string(static_cast<int>(pick(7)) - 2));
        }
        const std::array<std::int32_t, 4> weight{1, 4, 8, 16}, multiplier{4, 8, 16, 32};
        ASSERT_EQ(MatchStrength(matches.read, weight, multiplier),
                  oracle::LiteralMatchStrength(matches.literal, weight, multiplier))
            << round;
    }
}

}  // namespace
}  // namespace quillmark
