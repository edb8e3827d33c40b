/*
 * Brings a journal's tables up to the newest version known here, which is the number of steps. The
 * file's own version lies in SQLite's user_version, 0 in a new file. Migration compares the two,
 * refuses a newer file before it writes anything, and runs the steps between them in order, each
 * committed together with its new number.
 */
#include "journal_schema.h"

#include <iterator>
#include <string>

#include "sqlite_database.h"

namespace quillmark {

namespace {

// The place in the array is the version a step starts from, so a new step goes at the end: a
// journal at version 2 runs neither of these again, and a change to them would not reach it. A NOT
// NULL column added to a table needs a default other than NULL, which the rows already there take.
constexpr std::string_view kSteps[] = {
    // 0 -> 1: the signals and their outcomes.
    R"(CREATE TABLE signals (
        id INTEGER PRIMARY KEY,
        instrument TEXT NOT NULL,
        sensitivity INTEGER NOT NULL,
        profit INTEGER NOT NULL,
        side TEXT NOT NULL CHECK (side IN ('buy', 'sell')),
        strength INTEGER NOT NULL,
        level INTEGER NOT NULL,
        "repeat" INTEGER NOT NULL,
        price TEXT NOT NULL,
        time TEXT NOT NULL,
        tick INTEGER NOT NULL,
        distance REAL NOT NULL,
        outcome TEXT NOT NULL DEFAULT 'open' CHECK (outcome IN ('open', 'hit', 'miss')),
        decided_price TEXT,
        decided_time TEXT
    ))",
    // 1 -> 2: the chart position of each signal, the open signals found
    // without reading the whole journal, and the blind bets of the base rate.
    R"(ALTER TABLE signals ADD COLUMN point INTEGER NOT NULL DEFAULT -1;
       CREATE INDEX signals_by_setting ON signals (instrument, sensitivity, profit, outcome);
       CREATE TABLE blind_bets (
           instrument TEXT NOT NULL,
           sensitivity INTEGER NOT NULL,
           profit INTEGER NOT NULL,
           day TEXT NOT NULL,
           wins INTEGER NOT NULL,
           losses INTEGER NOT NULL,
           PRIMARY KEY (instrument, sensitivity, profit, day)
       ))",
};

}  // namespace

std::span<const std::string_view> JournalSchemaSteps() {
    return kSteps;
}

int JournalSchemaVersion() {
    return static_cast<int>(std::size(kSteps));
}

void MigrateJournal(SqliteDatabase& database) {
    const auto version = [&] { return database.IntegerOf("PRAGMA user_version"); };
    const std::int64_t found = version();
    if (found > JournalSchemaVersion()) {
        throw JournalError(JournalError::Kind::Failed,
                           "it was written by a newer Quillmark (journal version " +
                               std::to_string(found) + ", this one knows up to " +
                               std::to_string(JournalSchemaVersion()) + ")");
    }
    if (found < 0) throw JournalError(JournalError::Kind::Failed, "its journal version is below 0");
    for (int step = static_cast<int>(found); step < JournalSchemaVersion(); ++step) {
        // Takes the write lock before the version is read again, so no other writer can change it
        // between that check and the step.
        SqliteTransaction transaction(database);
        // Another program may have migrated it meanwhile.
        if (version() != step) return MigrateJournal(database);
        database.Execute(kSteps[step]);
        // The number is written in the step's own transaction, so tables and version change
        // together or not at all.
        database.Execute("PRAGMA user_version = " + std::to_string(step + 1));
        transaction.Commit();
    }
}

}  // namespace quillmark
