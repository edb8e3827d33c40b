/*
 * Checks how a replay's signals are held against a recorded journal. One test calls
 * CompareWithJournal on rows built in memory, the other runs the whole replay command on a journal
 * file that is no database.
 */
#include "tools/replay/journal_check.h"

#include <gtest/gtest.h>

#include "journal/journal.h"
#include "replay_run.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

JournalRow Row(std::int64_t tick, Side side, int strength) {
    JournalRow row;
    row.tick = tick;
    row.side = side;
    row.strength = strength;
    return row;
}

// Direction 0 stands for buy and 1 for sell, which is how the rows below pair up with the replayed
// signals.
EvaluatedSignal Replayed(std::int64_t tick, int direction, int strength) {
    EvaluatedSignal signal;
    signal.tick = tick;
    signal.direction = direction;
    signal.strength = strength;
    return signal;
}

TEST(JournalCheck, NamesTheFirstSignalThatDiffers) {
    const std::vector<EvaluatedSignal> replay = {Replayed(-1, 1, 4), Replayed(7, 0, 12),
                                                 Replayed(9, 1, 3)};
    const std::vector<JournalRow> same = {Row(-1, Side::Sell, 4), Row(7, Side::Buy, 12),
                                          Row(9, Side::Sell, 3)};
    // Each text is the start of the expected message, so a case may leave off the end. Signals are
    // numbered from 1: changing the second row's strength from 12 to 13 gives "signal 2 differs".
    // The tick case has one row against three signals, and the differing tick is what gets named,
    // not the missing rows.
    struct Case {
        const char* name;
        std::vector<JournalRow> rows;
        const char* text;
    } cases[] = {
        {"same", same, "the same 3 signals"},
        {"strength",
         {same[0], Row(7, Side::Buy, 13), same[2]},
         "signal 2 differs: the journal has tick 7, buy, strength 13, the replay tick 7, buy, "
         "strength 12"},
        {"side",
         {same[0], same[1], Row(9, Side::Buy, 3)},
         "signal 3 differs: the journal has tick 9, buy, strength 3, the replay tick 9, sell, "
         "strength 3"},
        {"tick", {Row(0, Side::Sell, 4)}, "signal 1 differs: the journal has tick 0"},
        {"missing", {same[0], same[1]}, "signal 3 differs: the journal has no signal, the replay"},
        {"extra",
         {same[0], same[1], same[2], Row(11, Side::Buy, 1)},
         "signal 4 differs: the journal has tick 11, buy, strength 1, the replay no signal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JournalCheck check = CompareWithJournal(c.rows, replay);
        // The case's name decides the expected verdict, so renaming "same" would break this line.
        EXPECT_EQ(check.same, std::string(c.name) == "same");
        EXPECT_TRUE(check.text.starts_with(c.text)) << check.text;
    }
    EXPECT_EQ(CompareWithJournal({}, {}).text, "the same 0 signals");
}

TEST(JournalCheck, AJournalThatCannotBeReadIsAnError) {
    testing::TempDir dir;
    const std::string series = dir.Write("USDCHF.dat", "1.2000\n1.2001\n");
    // These bytes lack the header an SQLite file starts with, hence the library's message expected
    // below.
    const std::string garbage = dir.Write("journal.sqlite", std::string(4096, 'z'));
    const auto run = testing::Replay({"--check-journal", garbage, series});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("file is not a database"), std::string::npos) << run.err;
    // Checking a journal must leave the file as it was, even when it cannot be read.
    EXPECT_EQ(testing::ReadFile(garbage), std::string(4096, 'z'));
}

}  // namespace
}  // namespace quillmark
