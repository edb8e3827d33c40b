/*
 * Runs the whole replay command on a short made-up price series and compares the evaluation file
 * and the printed summary with results worked out here by a plain search over the same quotes.
 * Zigzag makes the series, Content turns it into the text of a price file, and Replay runs the
 * command on that file. The file has one price per line and no header, so the tick in a result
 * line is also the index into the series, and the checks rely on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluation/signal_evaluation.h"
#include "replay_run.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

using testing::Lines;
using testing::ReadFile;
using testing::Replay;

// The replay on a hand-made series: a zigzag of four boxes up and four down
// teaches the engine its turns, and at its end it signals a buy at 1.2002 and
// a sell at 1.2003 (distance 0.0002). What follows decides them.
struct TailCase {
    const char* name;
    std::vector<const char*> tail;
    const char* buy;   // outcome,quotes of the zigzag's last buy
    const char* sell;  // and of its last sell
    // Found by argument-dependent lookup, so a failing case is printed by its name and not as raw
    // bytes.
    friend std::ostream& operator<<(std::ostream& out, const TailCase& c) { return out << c.name; }
};

class ReplayEvaluation : public ::testing::TestWithParam<TailCase> {};

// Gives 51 quotes: 48 in twelve turns that end back at box 0, then 1.2001, 1.2002 and 1.2003 at
// indexes 48 to 50. The box stays within 0 to 4, which the text form needs: a box of 10 would
// become 1.20010, a price of 1.2001.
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
    // The leading space makes open= a field of its own in the summary.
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
        // The file writes prices with six decimals, so 1.2002 comes back as 1.200200. A mismatch
        // ends the test, since the walk below would start from the wrong quote.
        ASSERT_EQ(price, series[at] + "00") << line;
        const double p = std::stod(series[at]);
        // Holds unless the walk finds a move: an open signal counts the quotes left after it. With
        // 53 quotes, the buy at index 49 has 52 - 49 = 3.
        std::string expected = "open," + std::to_string(series.size() - 1 - at);
        for (std::size_t later = at + 1; later < series.size(); ++later) {
            const double q = std::stod(series[later]);
            const bool rose = q - p >= 0.0002;
            if (rose || p - q >= 0.0002) {
                // The move wins when its direction fits the side: a rise for a buy, a fall for a
                // sell. For a sell that falls, both sides of the comparison are false and
                // therefore equal.
                expected = std::string(rose == (side == "buy") ? "win," : "loss,") +
                           std::to_string(later - at);
                break;
            }
        }
        EXPECT_EQ(outcome + "," + quotes, expected) << line;
        // Later lines overwrite earlier ones, so the last signal of each side within the zigzag
        // remains. Signals on the tail are checked above but must not replace it.
        if (at < zigzag) (side == "buy" ? lastBuy : lastSell) = outcome + "," + quotes;
    }
    EXPECT_EQ(lastBuy, GetParam().buy);
    EXPECT_EQ(lastSell, GetParam().sell);
}

// In the first case the buy at index 49 is only 0.0001 ahead at 1.2003 and wins at 1.2009, index
// 52, hence win,3; the sell at index 50 loses on the same quote, hence loss,2. The names become
// part of the test names, so they hold only letters.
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
        // Strength is the third field: the text after the second comma, where stoi stops at the
        // next comma.
        strongest =
            std::max(strongest, std::stoi(line.substr(line.find(',', line.find(',') + 1) + 1)));
    }
    const int decided = wins + losses;
    ASSERT_GT(decided, 0);
    // With a profit of 2 and a cost of 1, a win brings 1 step and a loss takes 3, which is 2 *
    // (wins - losses) - decided. Five wins and one loss give 8 - 6 = 2 in total. The closing space
    // keeps a total of 2 from matching 25.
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
                // The move is at least the distance here, so q > p alone tells a rise from a fall.
                // Bets that the series never decides are counted on neither side.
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

    // Guards the comparison below: a threshold of 1 would hardly test the filter.
    ASSERT_GT(strongest, 1);
    const auto strong =
        Replay({"--sensitivity", "1", "--profit", "2", "--min-strength", std::to_string(strongest),
                "--evaluate", dir / "strong.csv", prices});
    ASSERT_EQ(strong.status, 0) << strong.err;
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        const int strength = std::stoi(line.substr(line.find(',', line.find(',') + 1) + 1));
        // The threshold is inclusive, so signals of exactly the strongest value stay. The second
        // run has no --cost, yet its lines must equal these, as costs enter the summary and not
        // the lines.
        if (strength >= strongest) kept.push_back(line);
    }
    // Shows that at least one weaker signal was really dropped; without it, a filter that does
    // nothing could pass.
    EXPECT_LT(kept.size(), lines.size());
    EXPECT_EQ(Lines(ReadFile(dir / "strong.csv")), kept);
}

}  // namespace
}  // namespace quillmark
