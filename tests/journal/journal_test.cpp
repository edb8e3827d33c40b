/*
 * Checks the journal on real files in temporary folders: how it decides signals from quotes, what
 * its queries return and how it treats its file. The central check feeds one random price series
 * to Journal and SignalEvaluation and compares their verdicts signal by signal, with or without a
 * restart on the way. Signals go in through Add, are decided by later calls of Quote for the same
 * stream, and reach the file with Flush, which is why the tests flush before they read Rows. A few
 * tests go around the journal with plain SQLite to set outcomes, write an old schema or hold a
 * lock.
 */
#include "journal/journal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>

#include "engine/price_text.h"
#include "evaluation/signal_evaluation.h"
#include "journal/journal_schema.h"
#include "journal/signal_card.h"
#include "journal_fixture.h"

namespace quillmark {
namespace {

using testing::kStream;
using testing::RawSql;
using testing::Signal;
using testing::TempDir;

// Four decimals match the 0.0001 steps of the walk below, so the rounding drops the small errors
// that repeated adding leaves in the price.
std::string PriceText(double price) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", price);
    return text;
}

// Open leaves the switch and shares the final return, so there is no default case and a compiler
// can warn about an outcome added later.
SignalOutcome AsEvaluated(JournalOutcome outcome) {
    switch (outcome) {
        case JournalOutcome::Hit:
            return SignalOutcome::Win;
        case JournalOutcome::Miss:
            return SignalOutcome::Loss;
        case JournalOutcome::Open:
            break;
    }
    return SignalOutcome::Open;
}

// A random walk with signals at random quotes, some of no quote (as a
// history's), fed to the journal and to the evaluation alike; the journal is
// closed and opened again at `restartAt` quotes, as when the program ends
// and starts again.
void FeedBoth(unsigned seed, int restartAt) {
    TempDir dir;
    const std::string path = dir / kJournalFileName;
    auto journal = std::make_unique<Journal>(path);
    SignalEvaluation evaluation;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> step(-3, 3), chance(0, 9), strength(1, 150);
    const double distance = 0.0020;
    double price = 1.2000;
    for (int tick = 0; tick < 600; ++tick) {
        // The new journal is built before the old one is destroyed, so both have the file open for
        // a moment. The Flush at the end of every turn means the old one has nothing left to write
        // by then.
        if (tick == restartAt) journal = std::make_unique<Journal>(path);
        price += step(random) * 0.0001;
        const std::string text = PriceText(price);
        // Both sides get the number read back from the text, not the running sum, so they judge
        // exactly the price that the signal's row stores.
        const double parsed = ParsePrice(text);
        if (chance(random) == 0) {
            const Side side = chance(random) < 5 ? Side::Buy : Side::Sell;
            const int s = strength(random);
            // The signal is added before the quote it was emitted on. That quote has the signal's
            // own price, a move of zero, so the first that can decide it is the next one.
            journal->Add(Signal(side, s, text, tick, distance));
            evaluation.Signal(tick, side == Side::Buy ? 0 : 1, s, parsed, distance);
        }
        journal->Quote(kStream, parsed, text, "2027-01-04T10:00:00.000Z", distance);
        evaluation.Quote(tick, parsed, distance);
        if (chance(random) == 0) {  // of no quote: it carries the last quote's price
            journal->Add(Signal(Side::Sell, 3, text, -1, distance));
            evaluation.Signal(-1, 1, 3, parsed, distance);
        }
        journal->Flush();
    }
    if (restartAt < 0) {
        // The blind bets of the base rate are the evaluation's too.
        const auto days = journal->BlindDays();
        // Every quote carries the same date, so the blind bets fall on a single day.
        ASSERT_EQ(days.size(), 1u);
        EXPECT_EQ(days[0].buys, evaluation.BlindBuys());
    }
    // A second journal on the same path reads what was really saved, not what the first one may
    // hold in memory.
    const auto rows = Journal(path).Rows();
    const auto judged = evaluation.Results();
    // The loop pairs the two lists by index, which needs equal lengths and relies on both keeping
    // the order in which signals were added.
    ASSERT_EQ(rows.size(), judged.size());
    int decided = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("signal " + std::to_string(i));
        EXPECT_EQ(rows[i].tick, judged[i].tick);
        EXPECT_EQ(rows[i].side == Side::Buy ? 0 : 1, judged[i].direction);
        EXPECT_EQ(rows[i].strength, judged[i].strength);
        EXPECT_EQ(AsEvaluated(rows[i].outcome), judged[i].outcome);
        // A decided row must have a deciding price and an open row must have none.
        EXPECT_EQ(rows[i].decidedPrice.empty(), rows[i].outcome == JournalOutcome::Open);
        decided += rows[i].outcome != JournalOutcome::Open;
    }
    EXPECT_GT(decided, 20);  // the series decides enough to show a fault
}

TEST(JournalFeed, DecidesEachSignalAsTheEvaluationDoes) {
    // -1 equals no tick, so the journal stays open for the whole series and the blind bets are
    // compared too.
    for (unsigned seed : {1u, 2u, 3u}) FeedBoth(seed, -1);
}

TEST(JournalFeed, AnEndAndAStartInTheMiddleDecideTheSame) {
    for (unsigned seed : {1u, 2u, 3u}) {
        // A restart at 1 comes after a single quote; one at 300 comes halfway, when signals from
        // many earlier quotes may still be open.
        FeedBoth(seed, 1);
        FeedBoth(seed, 300);
    }
}

TEST(JournalFeed, TheOrderOfQuotesDecidesNotTheirTime) {
    TempDir dir;
    Journal journal(dir / kJournalFileName);
    journal.Add(Signal(Side::Buy, 5, "1.2000", 0, 0.0020, "2027-01-04T10:00:00.000Z"));
    journal.Quote(kStream, 1.2000, "1.2000", "2027-01-04T10:00:00.000Z", 0.0020);
    // The clock went back an hour: the quote still comes after the signal.
    journal.Quote(kStream, 1.2010, "1.2010", "2027-01-04T09:00:00.000Z", 0.0020);
    // Quote returns how many signals it decided. From 1.2000 with a distance of 0.0020, the quote
    // at 1.2010 is only half the way, and 1.2020 decides.
    EXPECT_EQ(journal.Quote(kStream, 1.2020, "1.2020", "2027-01-04T09:00:00.500Z", 0.0020), 1);
    journal.Flush();
    const auto rows = journal.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].outcome, JournalOutcome::Hit);
    EXPECT_EQ(rows[0].decidedPrice, "1.2020");
    EXPECT_EQ(rows[0].decidedTime, "2027-01-04T09:00:00.500Z");
}

TEST(JournalFeed, QuotesOfOneSettingLeaveTheOthersOpen) {
    TempDir dir;
    Journal journal(dir / kJournalFileName);
    JournalRow other = Signal(Side::Buy, 5, "1.2000", -1);
    // The two signals differ only in the profit of their stream. The quote at 1.2100 is far past
    // the distance of both, so nothing but the stream can keep this one open.
    other.stream.profit = 30;
    journal.Add(other);
    journal.Add(Signal(Side::Buy, 5, "1.2000", -1));
    journal.Quote(kStream, 1.2100, "1.2100", "2027-01-04T10:00:00.000Z", 0.0020);
    journal.Flush();
    EXPECT_EQ(journal.Rows({{}, other.stream, {}})[0].outcome, JournalOutcome::Open);
    EXPECT_EQ(journal.Rows({{}, kStream, {}})[0].outcome, JournalOutcome::Hit);
    EXPECT_EQ(journal.OpenSignals(), 1u);
}

// The header's rows: the last decided signals of one setting, in their
// order, past open ones and those of other settings, whatever the count.
TEST(JournalQuery, LastDecidedAreTheLastDecidedRowsOfTheSetting) {
    TempDir dir;
    const std::string path = dir / kJournalFileName;
    Journal journal(path);
    const JournalStream others[] = {kStream, {"USDCHF", 3, 30}, {"EURUSD", 3, 20}};
    for (int i = 0; i < 300; ++i) {
        JournalRow row = Signal(i % 4 ? Side::Buy : Side::Sell, i, "1.2000", i);
        // As 7 % 3 is 1, this picks the streams in turn: rows 0, 3, 6 and so on, 100 of the 300,
        // belong to kStream, with rows of the others between them.
        row.stream = others[i * 7 % 3];
        journal.Add(row);
    }
    journal.Flush();
    // Outcomes are written straight into the file to get a fixed mix. Since 5 and 11 share no
    // factor, any 11 ids in a row give every remainder once: two open, three misses and six hits.
    RawSql(path,
           "UPDATE signals SET outcome = CASE id * 5 % 11 WHEN 0 THEN 'open' WHEN 1 THEN 'open' "
           "WHEN 2 THEN 'miss' WHEN 3 THEN 'miss' WHEN 4 THEN 'miss' ELSE 'hit' END");
    std::vector<std::int64_t> decided;
    for (const JournalRow& row : journal.Rows({{}, kStream, {}}))
        if (row.outcome != JournalOutcome::Open) decided.push_back(row.id);
    // About nine in eleven of the setting's 100 rows are decided; the check keeps the counts below
    // from running on a nearly empty list.
    ASSERT_GT(decided.size(), 50u);
    // The counts include none, one, exactly all and 40 more than there are; the last must return
    // all of them and not fail.
    for (const std::size_t count :
         {std::size_t{0}, std::size_t{1}, std::size_t{7}, decided.size(), decided.size() + 40}) {
        SCOPED_TRACE(count);
        std::vector<std::int64_t> ids;
        for (const JournalRow& row : journal.LastDecided(kStream, count)) {
            EXPECT_EQ(row.stream, kStream);
            ids.push_back(row.id);
        }
        const std::size_t taken = std::min(count, decided.size());
        // The expected ids are the tail of the full list, oldest first: a count of 7 gives the
        // last seven, and a count beyond the size gives the whole list.
        EXPECT_EQ(ids, std::vector<std::int64_t>(decided.end() - static_cast<std::ptrdiff_t>(taken),
                                                 decided.end()));
        // The header's figures are those of all the setting's rows.
        const auto all = journal.Rows({{}, kStream, {}});
        EXPECT_EQ(LatestDecided(journal.LastDecided(kStream, count), {}, count).Total(),
                  LatestDecided(all, {}, count).Total());
    }
}

TEST(JournalFile, IsInWalModeWithTheVersionOfThisProgram) {
    TempDir dir;
    const std::string path = dir / kJournalFileName;
    { Journal journal(path); }
    // The journal is closed by now. WAL mode is stored in the database file, so a new plain
    // connection reports what the journal left there.
    SqliteDatabase raw(path);
    EXPECT_EQ(raw.TextOf("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.IntegerOf("PRAGMA user_version"), JournalSchemaVersion());
}

TEST(JournalFile, AnOlderJournalIsBroughtUpToDateWithItsSignals) {
    TempDir dir;
    const std::string path = dir / kJournalFileName;
    // The first version as it was written, by hand.
    RawSql(path, R"(CREATE TABLE signals (
        id INTEGER PRIMARY KEY, instrument TEXT NOT NULL, sensitivity INTEGER NOT NULL,
        profit INTEGER NOT NULL, side TEXT NOT NULL, strength INTEGER NOT NULL,
        level INTEGER NOT NULL, "repeat" INTEGER NOT NULL, price TEXT NOT NULL,
        time TEXT NOT NULL, tick INTEGER NOT NULL, distance REAL NOT NULL,
        outcome TEXT NOT NULL DEFAULT 'open', decided_price TEXT, decided_time TEXT);
        INSERT INTO signals VALUES (1, 'USDCHF', 3, 20, 'sell', 9, 20, 1, '1.2000',
            '2027-01-01T08:00:00.000Z', 17, 0.002, 'open', NULL, NULL);
        PRAGMA user_version = 1;)");
    Journal journal(path);
    auto rows = journal.Rows();
    ASSERT_EQ(rows.size(), 1u);
    // The first version had no column for the point, so an upgraded row reports -1, while the tick
    // it did store is kept.
    EXPECT_EQ(rows[0].point, -1);
    EXPECT_EQ(rows[0].tick, 17);
    // Its open signal is decided by the quotes after the start.
    journal.Quote(kStream, 1.1980, "1.1980", "2027-01-04T10:00:00.000Z", 0.0020);
    journal.Flush();
    // The old row is a sell at 1.2000 with a distance of 0.002, so a fall to 1.1980 is a hit.
    EXPECT_EQ(journal.Rows()[0].outcome, JournalOutcome::Hit);
    EXPECT_EQ(SqliteDatabase(path).IntegerOf("PRAGMA user_version"), JournalSchemaVersion());
}

TEST(JournalFile, WhatCannotBeWrittenIsKeptForTheNextTry) {
    TempDir dir;
    const std::string path = dir / kJournalFileName;
    Journal journal(path);
    SqliteDatabase other(path);
    other.Execute("PRAGMA busy_timeout = 0");
    // While this transaction is open no other connection can write to the file, which makes the
    // journal's Flush fail.
    other.Execute("BEGIN EXCLUSIVE");
    journal.Add(Signal(Side::Buy, 5, "1.2000", -1));
    // Deciding needs no write: the signal is matched in memory and counted although neither it nor
    // its outcome can be saved yet.
    EXPECT_EQ(journal.Quote(kStream, 1.2030, "1.2030", "2027-01-04T10:00:01.000Z", 0.0020), 1);
    EXPECT_THROW(journal.Flush(), JournalError);
    EXPECT_TRUE(journal.Unsaved());
    other.Execute("ROLLBACK");
    // The failed Flush must leave no part of the signal in the file.
    EXPECT_TRUE(journal.Rows().empty());
    // The same call now writes the signal together with the decision made while the file was
    // locked, so nothing has to be added or quoted again.
    journal.Flush();
    EXPECT_FALSE(journal.Unsaved());
    const auto rows = journal.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].outcome, JournalOutcome::Hit);
}

}  // namespace
}  // namespace quillmark
