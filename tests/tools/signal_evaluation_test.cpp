#include "tools/signal_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>

#include "replay_run.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

using testing::Lines;
using testing::ReadFile;
using testing::Replay;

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

// The replay on a hand-made series: a zigzag of four boxes up and four down
// teaches the engine its turns, and at its end it signals a buy at 1.2002 and
// a sell at 1.2003 (distance 0.0002). What follows decides them.
struct TailCase {
    const char* name;
    std::vector<const char*> tail;
    const char* buy;   // outcome,quotes of the zigzag's last buy
    const char* sell;  // and of its last sell
    friend std::ostream& operator<<(std::ostream& out, const TailCase& c) { return out << c.name; }
};

class ReplayEvaluation : public ::testing::TestWithParam<TailCase> {};

std::vector<std::string> Zigzag() {
    std::vector<std::string> series;
    int box = 0;
    for (int turn = 0; turn < 12; ++turn) {
        for (int i = 0; i < 4; ++i) {
            box += turn % 2 == 0 ? 1 : -1;
            series.push_back("1.200" + std::to_string(box));
        }
    }
    for (int i = 0; i < 3; ++i) series.push_back("1.200" + std::to_string(++box));
    return series;
}

std::string Content(const std::vector<std::string>& series) {
    std::string content;
    for (const std::string& quote : series) content += quote + "\n";
    return content;
}

TEST_P(ReplayEvaluation, JudgesEverySignalOnTheQuotesAfterIt) {
    std::vector<std::string> series = Zigzag();
    const std::size_t zigzag = series.size();
    for (const char* quote : GetParam().tail) series.emplace_back(quote);

    testing::TempDir dir;
    const std::string content = Content(series);
    const auto run = Replay({"--sensitivity", "1", "--profit", "2", "--evaluate",
                             dir / "evaluation.csv", dir.Write("EURUSD.dat", content)});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(" open="), std::string::npos) << run.out;

    std::string lastBuy;
    std::string lastSell;
    for (const std::string& line : Lines(ReadFile(dir / "evaluation.csv"))) {
        std::istringstream fields(line);
        std::string tick, side, strength, price, outcome, quotes;
        for (std::string* field : {&tick, &side, &strength, &price, &outcome, &quotes}) {
            std::getline(fields, *field, ',');
        }
        // Every line against a plain walk over the quotes after it.
        const std::size_t at = std::stoul(tick);
        ASSERT_EQ(price, series[at] + "00") << line;
        const double p = std::stod(series[at]);
        std::string expected = "open," + std::to_string(series.size() - 1 - at);
        for (std::size_t later = at + 1; later < series.size(); ++later) {
            const double q = std::stod(series[later]);
            const bool rose = q - p >= 0.0002;
            if (rose || p - q >= 0.0002) {
                expected = std::string(rose == (side == "buy") ? "win," : "loss,") +
                           std::to_string(later - at);
                break;
            }
        }
        EXPECT_EQ(outcome + "," + quotes, expected) << line;
        if (at < zigzag) (side == "buy" ? lastBuy : lastSell) = outcome + "," + quotes;
    }
    EXPECT_EQ(lastBuy, GetParam().buy);
    EXPECT_EQ(lastSell, GetParam().sell);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, ReplayEvaluation,
    ::testing::Values(TailCase{"RiseReachesTheDistance", {"1.2003", "1.2009"}, "win,3", "loss,2"},
                      TailCase{"FallStopsItOut", {"1.2003", "1.1995"}, "loss,3", "win,2"},
                      TailCase{"SeriesEndsFirst", {"1.2003", "1.2003"}, "open,3", "open,2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The zigzag with a rise at its end, judged with a cost of one step and with
// a threshold that leaves the weaker signals out.
TEST(ReplayEvaluation, ThresholdsBaseRatesAndCosts) {
    std::vector<std::string> series = Zigzag();
    series.emplace_back("1.2003");
    series.emplace_back("1.2009");
    testing::TempDir dir;
    const std::string prices = dir.Write("EURUSD.dat", Content(series));
    const auto every = Replay({"--sensitivity", "1", "--profit", "2", "--cost", "1", "--evaluate",
                               dir / "every.csv", prices});
    ASSERT_EQ(every.status, 0) << every.err;
    const auto lines = Lines(ReadFile(dir / "every.csv"));
    ASSERT_GT(lines.size(), 2u);

    int wins = 0;
    int losses = 0;
    int strongest = 0;
    for (const std::string& line : lines) {
        wins += line.find(",win,") != std::string::npos;
        losses += line.find(",loss,") != std::string::npos;
        strongest =
            std::max(strongest, std::stoi(line.substr(line.find(',', line.find(',') + 1) + 1)));
    }
    const int decided = wins + losses;
    ASSERT_GT(decided, 0);
    EXPECT_NE(
        every.out.find(" mean_steps=" +
                       StepsText(static_cast<double>(2 * (wins - losses) - decided) / decided) +
                       " total_steps=" + std::to_string(2 * (wins - losses) - decided) + " "),
        std::string::npos)
        << every.out;

    // A blind buy at every quote, walked plainly over the quotes after it.
    int blindWins = 0;
    int blindLosses = 0;
    for (std::size_t at = 0; at < series.size(); ++at) {
        const double p = std::stod(series[at]);
        for (std::size_t later = at + 1; later < series.size(); ++later) {
            const double q = std::stod(series[later]);
            if (q - p >= 0.0002 || p - q >= 0.0002) {
                ++(q > p ? blindWins : blindLosses);
                break;
            }
        }
    }
    const BaseRates rates({blindWins, blindLosses});
    EXPECT_NE(every.out.find(" buy_base=" + RateText(rates.buy, 3) +
                             " sell_base=" + RateText(rates.sell, 3) + " "),
              std::string::npos)
        << every.out;

    ASSERT_GT(strongest, 1);
    const auto strong =
        Replay({"--sensitivity", "1", "--profit", "2", "--min-strength", std::to_string(strongest),
                "--evaluate", dir / "strong.csv", prices});
    ASSERT_EQ(strong.status, 0) << strong.err;
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        const int strength = std::stoi(line.substr(line.find(',', line.find(',') + 1) + 1));
        if (strength >= strongest) kept.push_back(line);
    }
    EXPECT_LT(kept.size(), lines.size());
    EXPECT_EQ(Lines(ReadFile(dir / "strong.csv")), kept);
}

}  // namespace
}  // namespace quillmark
