/*
 * Checks the track record worked out from a journal file whose rows are inserted with raw SQL. The
 * rows and blind bets are read back through Journal queries, TrackRecords groups them into one
 * record per stream with its weeks, and the totals, equity curve, drawdown and CSV text are
 * compared with figures worked out by hand. Further tests cover a query with a start date and the
 * mapping of a time to the Monday of its week.
 */
#include "journal/track_record.h"

#include <gtest/gtest.h>

#include <sstream>

#include "journal_fixture.h"

namespace quillmark {
namespace {

using testing::RawSql;
using testing::TempDir;

// Seven signals of USDCHF s3 p20 over two weeks and one of EURUSD, written by
// hand as another program would, with the blind bets of their days.
std::string HandMadeJournal(const TempDir& dir) {
    // The Journal object is there to create the file with its tables; its scope ends before the
    // raw inserts, which need those tables to exist.
    const std::string path = dir / kJournalFileName;
    { Journal make(path); }
    RawSql(path, R"(
        INSERT INTO signals (instrument, sensitivity, profit, side, strength, level, "repeat",
            price, time, tick, distance, outcome) VALUES
        ('USDCHF', 3, 20, 'buy', 5, 15, 1, '1.2000', '2027-01-04T09:00:00.000Z', 1, 0.002, 'hit'),
        ('USDCHF', 3, 20, 'sell', 5, 15, 1, '1.2000', '2027-01-05T09:00:00.000Z', 2, 0.002, 'miss'),
        ('USDCHF', 3, 20, 'buy', 5, 15, 1, '1.2000', '2027-01-06T09:00:00.000Z', 3, 0.002, 'hit'),
        ('USDCHF', 3, 20, 'sell', 5, 15, 1, '1.2000', '2027-01-11T09:00:00.000Z', 4, 0.002, 'hit'),
        ('USDCHF', 3, 20, 'buy', 5, 15, 1, '1.2000', '2027-01-12T09:00:00.000Z', 5, 0.002, 'miss'),
        ('EURUSD', 3, 20, 'buy', 5, 15, 1, '1.1000', '2027-01-12T09:00:00.000Z', 5, 0.002, 'hit'),
        ('USDCHF', 3, 20, 'buy', 5, 15, 1, '1.2000', '2027-01-12T10:00:00.000Z', 6, 0.002, 'open'),
        ('USDCHF', 3, 20, 'sell', 5, 15, 1, '1.2000', '2027-01-17T23:59:59.000Z', 7, 0.002, 'miss');
        INSERT INTO blind_bets VALUES ('USDCHF', 3, 20, '2027-01-04', 6, 4),
                                      ('USDCHF', 3, 20, '2027-01-11', 3, 7);)");
    return path;
}

TEST(TrackRecord, FiguresOfAHandMadeJournal) {
    TempDir dir;
    const Journal journal(HandMadeJournal(dir), true);
    const auto records =
        TrackRecords(journal.Rows({"USDCHF", {}, {}}), journal.BlindDays({"USDCHF", {}, {}}), 2);
    ASSERT_EQ(records.size(), 1u);
    const TrackRecord& r = records[0];
    // Buys hit on the 4th and 6th and missed on the 12th; sells hit on the 11th and missed on the
    // 5th and 17th. The buy still open on the 12th is in neither count.
    EXPECT_EQ(r.figures.buys, (HitCount{2, 1}));
    EXPECT_EQ(r.figures.sells, (HitCount{1, 2}));
    EXPECT_EQ(r.figures.open, 1);
    // Wilson at 3 of 6: centre 0.5, half 1.96 * sqrt(0.25/6 + 1.96²/144) / (1 + 1.96²/6).
    EXPECT_NEAR(r.figures.Interval().low, 0.187617, 1e-5);
    EXPECT_NEAR(r.figures.Interval().high, 0.812383, 1e-5);
    // Blind buys 9 of 20: buys 0.45, sells 0.55, three decided of each.
    double base = 0;
    ASSERT_TRUE(r.figures.Base(base));
    EXPECT_NEAR(base, 0.5, 1e-12);
    // The base of 0.5 lies inside the interval of 0.188 to 0.812, so the hit rate shows no edge
    // either way.
    EXPECT_EQ(r.figures.Edge(), 0);
    // +18 -22 +18 +18 -22 -22 at a cost of 2 steps.
    EXPECT_EQ(r.equity, (std::vector<double>{18, -4, 14, 32, 10, -12}));
    EXPECT_DOUBLE_EQ(r.drawdown, 44);  // from 32 down to -12
    EXPECT_DOUBLE_EQ(r.result.totalSteps, -12);
    EXPECT_DOUBLE_EQ(r.result.meanSteps, -2);

    ASSERT_EQ(r.weeks.size(), 2u);
    EXPECT_EQ(r.weeks[0].week, "2027-01-04");
    EXPECT_EQ(r.weeks[0].figures.Total(), (HitCount{2, 1}));
    ASSERT_TRUE(r.weeks[0].figures.Base(base));
    // A week uses its own blind bets, not the stream's: 6 of 10 gives buys 0.6 and sells 0.4,
    // weighted by the week's two decided buys and one decided sell.
    EXPECT_NEAR(base, (0.6 * 2 + 0.4 * 1) / 3, 1e-12);
    EXPECT_DOUBLE_EQ(r.weeks[0].result.totalSteps, 14);
    EXPECT_EQ(r.weeks[1].week, "2027-01-11");  // Sunday the 17th is in it too
    EXPECT_EQ(r.weeks[1].figures.Total(), (HitCount{1, 2}));
    EXPECT_EQ(r.weeks[1].figures.open, 1);
    ASSERT_TRUE(r.weeks[1].figures.Base(base));
    EXPECT_NEAR(base, (0.3 * 1 + 0.7 * 2) / 3, 1e-12);
    EXPECT_DOUBLE_EQ(r.weeks[1].result.totalSteps, -26);

    std::ostringstream csv;
    WriteTrackRecordsCsv(csv, records);
    // The signals column includes open ones, so the second week has 1 + 2 + 1 = 4, while hit_rate
    // divides by the decided three. The row "all" follows the stream's weeks.
    EXPECT_EQ(csv.str(),
              "instrument,sensitivity,profit,week,signals,hits,misses,open,hit_rate,hit_low,"
              "hit_high,base,steps\n"
              "USDCHF,3,20,2027-01-04,3,2,1,0,0.667,0.208,0.939,0.533,14\n"
              "USDCHF,3,20,2027-01-11,4,1,2,1,0.333,0.061,0.792,0.567,-26\n"
              "USDCHF,3,20,all,7,3,3,1,0.500,0.188,0.812,0.500,-12\n");
}

TEST(TrackRecord, SinceAndEdges) {
    TempDir dir;
    const Journal journal(HandMadeJournal(dir), true);
    // The start date cuts both signals and blind bets, so USDCHF keeps only its second week: one
    // hit, two misses and blind buys of 3 to 7.
    const JournalQuery since{{}, {}, "2027-01-11"};
    const auto records = TrackRecords(journal.Rows(since), journal.BlindDays(since), 0);
    ASSERT_EQ(records.size(), 2u);  // EURUSD, USDCHF
    EXPECT_EQ(records[0].stream.instrument, "EURUSD");
    double base = 0;
    EXPECT_FALSE(records[0].figures.Base(base));  // no blind bets: no base, no colour
    EXPECT_EQ(records[0].figures.Edge(), 0);
    EXPECT_EQ(records[1].figures.Total(), (HitCount{1, 2}));
    EXPECT_EQ(records[1].figures.blindBuys, (HitCount{3, 7}));
    EXPECT_DOUBLE_EQ(records[1].drawdown, 40);  // +20, 0, -20 at no cost: from 20 down to -20
}

TEST(TrackRecord, WeeksStartOnMonday) {
    // Both Sundays belong to the Monday six days earlier, one across a year's end and one across a
    // leap day. A date that does not exist gives an empty week, as does text that is no date.
    for (const auto& [time, week] :
         std::vector<std::pair<std::string, std::string>>{{"2027-01-03T10:00:00Z", "2026-12-28"},
                                                          {"2027-01-04", "2027-01-04"},
                                                          {"2024-03-03T00:00:00Z", "2024-02-26"},
                                                          {"2027-02-30", ""},
                                                          {"garbage", ""}}) {
        EXPECT_EQ(WeekOf(time), week) << time;
    }
}

}  // namespace
}  // namespace quillmark
