#include "tools/sweep/sweep_verdict.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

// A row of profit level 20 and cost 2 whose blind bets won half the time.
SweepRow Row(int sensitivity, int strength, HitCount buy, HitCount sell, std::int64_t points = 500,
             std::int64_t open = 0) {
    SweepRow row;
    row.sensitivity = sensitivity;
    row.profit = 20;
    row.minStrength = strength;
    row.quotes = 3000;
    row.learn = 1000;
    row.buy = buy;
    row.sell = sell;
    row.open = open;
    row.scored = row.Total().Decided() + open;
    row.signals = row.scored;
    row.blindBuys = {1000, 1000};
    row.cost = 2;
    row.priceStep = 0.0001;
    row.points = points;
    return row;
}

// 0.60 of 1000 against a base of one half earns 0.2 * 20 - 2 = +2 steps a
// trade; 0.52 clears the base but loses to the cost; 0.80 of ten is luck.
TEST(SweepVerdict, NamesTheBestSettingThatClearsTheBaseAndEarnsAfterCosts) {
    const SweepRow earns = Row(7, 5, {300, 200}, {300, 200});
    const SweepRow earnsLess = Row(3, 1, {580, 420}, {1160, 840});
    const SweepRow losesToCost = Row(4, 1, {2600, 2400}, {2600, 2400});
    const SweepRow lucky = Row(9, 20, {4, 1}, {4, 1});
    const std::vector<SweepRow> rows{losesToCost, lucky, earnsLess, earns};

    const auto best = BestAfterCosts(rows);
    ASSERT_TRUE(best);
    EXPECT_EQ(*best, earns);  // the higher lower end, though of fewer signals
    EXPECT_EQ(VerdictHeadline(rows),
              "sensitivity 7, profit level 20, strength 5 or more beats blind bets after costs");
    EXPECT_EQ(VerdictLine(rows),
              "verdict: sensitivity 7, profit level 20, strength 5 or more beats blind bets after "
              "costs: hit 0.600 of 1000 (0.569 to 0.630) against a base of 0.500, +2 steps a "
              "trade after costs");
    EXPECT_EQ(VerdictHeadline({earnsLess}),
              "sensitivity 3, profit level 20, every signal beats blind bets after costs");

    for (const std::vector<SweepRow>& none :
         {std::vector<SweepRow>{losesToCost, lucky}, std::vector<SweepRow>{}}) {
        EXPECT_FALSE(BestAfterCosts(none));
        EXPECT_EQ(VerdictLine(none),
                  "verdict: no setting beats blind bets after costs on this series");
    }
}

// Too short: a chart of fewer than 40 boxes, or signals still open at the
// end. A long chart without a signal, or a threshold no signal reaches, is
// the setting's own answer.
TEST(SweepVerdict, NamesTheRowsTheSeriesIsTooShortFor) {
    const SweepRow fewBoxes = Row(30, 1, {}, {}, 39);
    const SweepRow allOpen = Row(20, 1, {}, {}, 80, 3);
    const SweepRow noSignal = Row(1, 1, {}, {}, 620000);
    const SweepRow decided = Row(5, 1, {1, 0}, {}, 39);
    EXPECT_TRUE(TooShortFor(fewBoxes));
    EXPECT_TRUE(TooShortFor(allOpen));
    EXPECT_FALSE(TooShortFor(noSignal));
    EXPECT_FALSE(TooShortFor(decided));

    EXPECT_EQ(ShortSeriesNote({decided, noSignal}), "");
    EXPECT_EQ(ShortSeriesNote({fewBoxes, noSignal, allOpen}),
              "too short: the series' 3000 quotes (2000 scored after --learn 1000) are too few "
              "for 2 of the 3 rows, which decided no signal: their charts hold fewer than the 40 "
              "boxes that signals need, or the price never moved by the profit level after "
              "their signals");
    EXPECT_EQ(VerdictHeadline({fewBoxes, allOpen}), "the series is too short for these settings");
    EXPECT_EQ(VerdictHeadline({fewBoxes, noSignal}),
              "no setting beats blind bets after costs on this series");
}

}  // namespace
}  // namespace quillmark
