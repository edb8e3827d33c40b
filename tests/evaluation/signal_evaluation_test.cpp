#include "evaluation/signal_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>

namespace quillmark {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One signal at quote 0 and the quotes after it.
struct OutcomeCase {
    const char* name;
    int direction;
    std::vector<double> later;
    SignalOutcome outcome;
    std::int64_t quotes;
    friend std::ostream& operator<<(std::ostream& out, const OutcomeCase& c) {
        return out << c.name;
    }
};

class Outcomes : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcomes, FollowTheFirstMoveOfTheDistance) {
    const OutcomeCase& c = GetParam();
    SignalEvaluation evaluation;
    evaluation.Signal(0, c.direction, 7, 1.2000, 0.0020);
    evaluation.Quote(0, 1.2000);
    for (std::size_t i = 0; i < c.later.size(); ++i) {
        evaluation.Quote(static_cast<std::int64_t>(i + 1), c.later[i]);
    }
    const auto results = evaluation.Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, c.outcome);
    EXPECT_EQ(results[0].quotes, c.quotes);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, Outcomes,
    ::testing::Values(
        OutcomeCase{"BuyRisesToTheDistance", 0, {1.2010, 1.2030, 1.1900}, SignalOutcome::Win, 2},
        OutcomeCase{"BuyFallsToTheDistance", 0, {1.1990, 1.1970, 1.2100}, SignalOutcome::Loss, 2},
        OutcomeCase{"SellFallsToTheDistance", 1, {1.1970}, SignalOutcome::Win, 1},
        OutcomeCase{"SellRisesToTheDistance", 1, {1.1990, 1.2025}, SignalOutcome::Loss, 2},
        OutcomeCase{"SeriesEndsFirst", 0, {1.2019, 1.1981, 1.2000}, SignalOutcome::Open, 3},
        // Prices that are no quote are passed over but counted.
        OutcomeCase{
            "NoQuotesSkipped", 0, {0.0, -5.0, kNaN, kInfinity, 1.2030}, SignalOutcome::Win, 5},
        OutcomeCase{"NoQuoteAfter", 1, {}, SignalOutcome::Open, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SignalEvaluation, JudgesFromTheNextQuoteAndKeepsTheOrderEmitted) {
    SignalEvaluation evaluation(2);
    evaluation.Signal(1, 0, 3, 1.0, 0.5);  // before quote 2: not judged
    evaluation.Quote(1, 1.0);
    evaluation.Signal(2, 1, 40, 2.0, 0.5);
    evaluation.Signal(2, 0, 150, 2.0, 0.5);
    evaluation.Quote(2, 2.0);
    // A history opened after quote 2: judged from quote 3 on, at its price.
    evaluation.Signal(-1, 0, 5, 2.0, 0.5);
    evaluation.Signal(3, 0, 20, 2.6, 0.5);  // emitted at quote 3: not judged on it
    evaluation.Quote(3, 2.6);
    evaluation.Quote(4, 2.6);

    std::ostringstream out;
    WriteEvaluation(out, evaluation.Results());
    EXPECT_EQ(out.str(),
              "2,sell,40,2.000000,loss,1\n"
              "2,buy,150,2.000000,win,1\n"
              "-1,buy,5,2.000000,win,1\n"
              "3,buy,20,2.600000,open,1\n");
    EXPECT_EQ(EvaluationSummary(Tally(evaluation.Results())),
              "buy_hit=1.000 buy_hit_1-4=- buy_hit_5-19=1.000 buy_hit_20-99=- buy_hit_100+=1.000 "
              "sell_hit=0.000 sell_hit_1-4=- sell_hit_5-19=- sell_hit_20-99=0.000 "
              "sell_hit_100+=- open=1");
}

// 1.2127 - 1.2107 is a little less than 0.0020 in doubles: not yet a win.
TEST(SignalEvaluation, DifferencesAreTakenInDoubles) {
    SignalEvaluation evaluation;
    evaluation.Signal(0, 0, 1, 1.2107, 0.0020);
    evaluation.Quote(0, 1.2107);
    evaluation.Quote(1, 1.2127);
    EXPECT_EQ(evaluation.Results()[0].outcome, SignalOutcome::Open);
    evaluation.Quote(2, 1.2128);
    EXPECT_EQ(evaluation.Results()[0].outcome, SignalOutcome::Win);
}

// Prices and distance exact in binary: a move of exactly the distance decides,
// for the signals and for the blind bets of the base rates alike.
TEST(SignalEvaluation, AMoveOfExactlyTheDistanceDecides) {
    for (const double later : {1.75, 1.25}) {
        SignalEvaluation evaluation;
        evaluation.Signal(0, 0, 1, 1.5, 0.25);
        evaluation.Signal(0, 1, 1, 1.5, 0.25);
        evaluation.Quote(0, 1.5, 0.25);
        evaluation.Quote(1, later, 0.25);
        const auto results = evaluation.Results();
        const bool rose = later > 1.5;
        EXPECT_EQ(results[0].outcome, rose ? SignalOutcome::Win : SignalOutcome::Loss) << later;
        EXPECT_EQ(results[1].outcome, rose ? SignalOutcome::Loss : SignalOutcome::Win) << later;
        EXPECT_EQ(evaluation.BlindBuys(), (HitCount{rose ? 1 : 0, rose ? 0 : 1})) << later;
    }
}

// The blind bets of a hand-made series, distance 1, scored from quote 1:
//   quote 1 at 10 rises to 11: win     quote 4 at 10 falls to 9: loss
//   quote 2 at 11 rises to 12: win     quote 5 at 9 rises to 10.5: win
//   quote 3 at 12 falls to 10: loss    quote 6 at 9.5 rises to 10.5, exactly 1: win
// Quote 0 is learned on, quote 7 stays open, quote 8 is no price.
TEST(SignalEvaluation, BaseRatesOfBlindBets) {
    SignalEvaluation evaluation(1);
    const double prices[] = {10, 10, 11, 12, 10, 9, 9.5, 10.5, kNaN, 10.6};
    for (std::int64_t tick = 0; tick < 10; ++tick) evaluation.Quote(tick, prices[tick], 1.0);
    EXPECT_EQ(evaluation.BlindBuys(), (HitCount{4, 2}));

    const BaseRates rates(evaluation.BlindBuys());
    ASSERT_TRUE(rates.known);
    EXPECT_DOUBLE_EQ(rates.buy, 4.0 / 6);
    EXPECT_DOUBLE_EQ(rates.sell, 2.0 / 6);
    // Three decided buys and three decided sells lean on both sides alike.
    double base = 0;
    ASSERT_TRUE(rates.RowBase({2, 1}, {0, 3}, base));
    EXPECT_DOUBLE_EQ(base, 0.5);
    ASSERT_TRUE(rates.RowBase({3, 1}, {1, 1}, base));
    EXPECT_DOUBLE_EQ(base, (4.0 / 6 * 4 + 2.0 / 6 * 2) / 6);
    EXPECT_FALSE(rates.RowBase({}, {}, base));
    EXPECT_FALSE(BaseRates().RowBase({1, 0}, {}, base));

    // Without a distance no blind bet is made.
    SignalEvaluation plain;
    for (std::int64_t tick = 0; tick < 10; ++tick) plain.Quote(tick, prices[tick]);
    EXPECT_EQ(plain.BlindBuys(), HitCount{});
}

TEST(HitStatistics, WilsonInterval) {
    const RateInterval half = WilsonInterval({50, 50});
    EXPECT_EQ(RateText(half.low, 3), "0.404");
    EXPECT_EQ(RateText(half.high, 3), "0.596");
    const RateInterval none = WilsonInterval({});
    EXPECT_EQ(none.low, 0.0);
    EXPECT_EQ(none.high, 1.0);
    // A few signals give a wide interval, many a narrow one about the same rate.
    const RateInterval few = WilsonInterval({7, 1});
    EXPECT_EQ(RateText(few.low, 3), "0.529");
    EXPECT_EQ(RateText(few.high, 3), "0.978");
    const RateInterval many = WilsonInterval({8750, 1250});
    EXPECT_GT(many.low, 0.868);
    EXPECT_LT(many.high, 0.882);
    EXPECT_EQ(WilsonInterval({0, 10}).low, 0.0);
    EXPECT_DOUBLE_EQ(WilsonInterval({10, 0}).high, 1.0);
}

TEST(HitStatistics, ResultsAfterCosts) {
    struct Case {
        HitCount count;
        int profit;
        double cost;
        const char* total;
        const char* mean;
    };
    for (const Case& c :
         {Case{{6, 4}, 20, 2, "20", "2"},          // 6 x 18 - 4 x 22
          Case{{1, 3}, 50, 1.5, "-106", "-26.5"},  // 48.5 - 3 x 51.5
          Case{{5, 5}, 20, 0, "0", "0"}, Case{{0, 3}, 100, 0.25, "-300.75", "-100.25"},
          Case{{}, 20, 2, "0", "0"}}) {
        const TradeResult result = ResultOf(c.count, c.profit, c.cost);
        EXPECT_EQ(StepsText(result.totalSteps), c.total) << c.total;
        EXPECT_EQ(StepsText(result.meanSteps), c.mean) << c.total;
    }
    EXPECT_EQ(PriceAmountText(-26.5 * 0.0001), "-0.002650");
}

TEST(SignalEvaluation, AThresholdLeavesTheWeakSignalsOut) {
    std::vector<EvaluatedSignal> signals = {
        {0, 0, 2, 1.0, SignalOutcome::Loss, 1}, {1, 0, 7, 1.0, SignalOutcome::Win, 1},
        {2, 1, 4, 1.0, SignalOutcome::Loss, 1}, {3, 1, 30, 1.0, SignalOutcome::Win, 1},
        {4, 1, 5, 1.0, SignalOutcome::Open, 1}, {5, 0, 0, 1.0, SignalOutcome::Loss, 1}};
    const EvaluationTally every = Tally(signals, 1);
    EXPECT_EQ(every.side[0], (HitCount{1, 2}));
    EXPECT_EQ(every.side[1], (HitCount{1, 1}));
    EXPECT_EQ(every.open, 1);
    const EvaluationTally strong = Tally(signals, 5);
    EXPECT_EQ(strong.side[0], (HitCount{1, 0}));
    EXPECT_EQ(strong.side[1], (HitCount{1, 0}));
    EXPECT_EQ(strong.open, 1);
    EXPECT_EQ(ConfidenceSummary(strong, {1, 1}),
              "hit=1.000 hit_low=0.342 hit_high=1.000 buy_base=0.500 sell_base=0.500 base=0.500 "
              "edge=no");
}

TEST(SignalEvaluation, DistancesOfTheirOwn) {
    SignalEvaluation evaluation;
    evaluation.Signal(0, 0, 1, 10.0, 1.0);
    evaluation.Signal(0, 0, 1, 10.0, 3.0);
    evaluation.Quote(0, 10.0);
    evaluation.Quote(1, 11.5);
    evaluation.Quote(2, 13.5);
    const auto results = evaluation.Results();
    EXPECT_EQ(results[0].quotes, 1);
    EXPECT_EQ(results[1].quotes, 2);
}

}  // namespace
}  // namespace quillmark
