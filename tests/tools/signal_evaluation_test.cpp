#include "tools/signal_evaluation.h"

#include <gtest/gtest.h>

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

TEST_P(ReplayEvaluation, JudgesEverySignalOnTheQuotesAfterIt) {
    std::vector<std::string> series;
    int box = 0;
    for (int turn = 0; turn < 12; ++turn) {
        for (int i = 0; i < 4; ++i) {
            box += turn % 2 == 0 ? 1 : -1;
            series.push_back("1.200" + std::to_string(box));
        }
    }
    for (int i = 0; i < 3; ++i) series.push_back("1.200" + std::to_string(++box));
    const std::size_t zigzag = series.size();
    for (const char* quote : GetParam().tail) series.emplace_back(quote);

    testing::TempDir dir;
    std::string content;
    for (const std::string& quote : series) content += quote + "\n";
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

}  // namespace
}  // namespace quillmark
