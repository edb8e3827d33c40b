/*
 * Holds the journal's card and header figures against the evaluation's by feeding both the same
 * signals. Each case is turned into journal rows and evaluated signals side by side; CardOf judges
 * the last row among all of them, Tally sorts the evaluated ones by side and strength band, and
 * the two must agree. The header from LatestDecided is compared with the tally's side totals and
 * with the case's text, and a second test pins which rows its limit picks.
 */
#include "journal/signal_card.h"

#include <gtest/gtest.h>

#include "evaluation/signal_evaluation.h"

namespace quillmark {
namespace {

struct Judged {
    Side side;
    int strength;
    JournalOutcome outcome;
};

struct CardCase {
    const char* name;
    std::vector<Judged> signals;  // the card is of the last one
    HitCount blindBuys;
    const char* text;  // the header's line over all of them
};

// The card's and the header's figures are the evaluation's of the same
// signals: its band tally, its interval, its base, its result.
TEST(SignalCard, FiguresAreTheEvaluations) {
    using enum JournalOutcome;
    // The base comes from the blind buys and the mix of sides. With 2 of 10 blind buys won, sells
    // alone have a base of 0.8. In the mixed case 9 of 20 gives buys 0.45 and sells 0.55, so five
    // buys and one sell make (5 * 0.45 + 0.55) / 6 = 0.467.
    const CardCase cases[] = {
        {"no decided signal",
         {{Side::Buy, 7, Open}, {Side::Buy, 8, Open}},
         {5, 5},
         "hit - (none decided) base -"},
        {"all hits",
         {{Side::Sell, 6, Hit}, {Side::Sell, 9, Hit}, {Side::Sell, 19, Hit}},
         {2, 8},
         "hit 1.000 [0.439, 1.000] of 3 base 0.800"},
        {"all misses",
         {{Side::Buy, 30, Miss}, {Side::Buy, 99, Miss}},
         {6, 4},
         "hit 0.000 [0.000, 0.658] of 2 base 0.600"},
        {"mixed, other bands and sides apart",
         {{Side::Buy, 5, Hit},
          {Side::Buy, 4, Miss},
          {Side::Sell, 5, Miss},
          {Side::Buy, 12, Miss},
          {Side::Buy, 150, Hit},
          {Side::Buy, 19, Hit}},
         {9, 11},
         "hit 0.500 [0.188, 0.812] of 6 base 0.467"},
        {"a band with one signal",
         {{Side::Buy, 2, Hit}, {Side::Buy, 120, Miss}},
         {0, 0},
         "hit 0.500 [0.095, 0.905] of 2 base -"},
    };
    const JournalStream stream{"USDCHF", 3, 20};
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<JournalRow> rows;
        std::vector<EvaluatedSignal> evaluated;
        // Both lists are filled in one pass and in the same order, so back() is the card's signal
        // in each of them.
        for (const Judged& j : c.signals) {
            JournalRow row;
            row.stream = stream;
            row.side = j.side;
            row.strength = j.strength;
            row.level = 20;
            row.repeat = 3;
            row.outcome = j.outcome;
            rows.push_back(row);
            EvaluatedSignal signal;
            signal.direction = j.side == Side::Buy ? 0 : 1;
            signal.strength = j.strength;
            signal.outcome = j.outcome == Hit    ? SignalOutcome::Win
                             : j.outcome == Miss ? SignalOutcome::Loss
                                                 : SignalOutcome::Open;
            evaluated.push_back(signal);
        }
        const std::vector<BlindDay> blind = {{stream, "2027-01-04", c.blindBuys}};
        const SignalCard card = CardOf(rows.back(), rows, blind, 1.5);

        const EvaluationTally tally = Tally(evaluated);
        const int side = evaluated.back().direction;
        const std::size_t band = StrengthBand(evaluated.back().strength);
        const HitCount expected = tally.band[side][band];
        EXPECT_EQ(card.alike.Total(), expected);
        EXPECT_EQ(card.band, BandName(band));
        EXPECT_EQ(card.level, 20);
        EXPECT_EQ(card.repeat, 3);
        EXPECT_EQ(card.outcome, rows.back().outcome);
        EXPECT_DOUBLE_EQ(card.alike.Interval().low, WilsonInterval(expected).low);
        EXPECT_DOUBLE_EQ(card.alike.Interval().high, WilsonInterval(expected).high);
        double base = 0, expectedBase = 0;
        // The card counts one side only, so the other side goes into RowBase empty. With blind
        // buys of {0, 0} there is no base, and the card must then report none as well.
        const HitCount none;
        const bool known =
            BaseRates(c.blindBuys)
                .RowBase(side == 0 ? expected : none, side == 1 ? expected : none, expectedBase);
        EXPECT_EQ(card.alike.Base(base), known);
        if (known) {
            EXPECT_DOUBLE_EQ(base, expectedBase);
        }
        EXPECT_DOUBLE_EQ(card.result.totalSteps, ResultOf(expected, 20, 1.5).totalSteps);

        // The limit of 100 is larger than any case's list, so the header spans both sides and all
        // bands, while the card keeps to one band of one side.
        const TrackFigures header = LatestDecided(rows, blind, 100);
        EXPECT_EQ(header.Total().wins, tally.side[0].wins + tally.side[1].wins);
        EXPECT_EQ(header.Total().losses, tally.side[0].losses + tally.side[1].losses);
        EXPECT_EQ(FiguresText(header).English(), c.text);
    }
}

// Counting runs from the back and passes over open rows: a limit of 2 takes the hits at indices 4
// and 2, a limit of 3 adds the miss at index 1, and 0 takes nothing.
TEST(SignalCard, TheHeaderTakesTheLastDecidedSignals) {
    std::vector<JournalRow> rows(6);
    const JournalOutcome outcomes[] = {JournalOutcome::Miss, JournalOutcome::Miss,
                                       JournalOutcome::Hit,  JournalOutcome::Open,
                                       JournalOutcome::Hit,  JournalOutcome::Open};
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].outcome = outcomes[i];
    EXPECT_EQ(LatestDecided(rows, {}, 2).Total(), (HitCount{2, 0}));
    EXPECT_EQ(LatestDecided(rows, {}, 3).Total(), (HitCount{2, 1}));
    EXPECT_EQ(LatestDecided(rows, {}, 0).Total(), (HitCount{}));
}

}  // namespace
}  // namespace quillmark
