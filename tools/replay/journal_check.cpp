/*
 * Compares journaled signals with replayed ones by position and reports the first pair that
 * differs. CheckJournal reads the rows of one stream and drops the replay's signals with a
 * negative tick before CompareWithJournal walks both lists.
 */
#include "journal_check.h"

#include <algorithm>

#include "journal/journal.h"

namespace quillmark {

namespace {

std::string Described(std::int64_t tick, bool buy, int strength) {
    return "tick " + std::to_string(tick) + ", " + (buy ? "buy" : "sell") + ", strength " +
           std::to_string(strength);
}

}  // namespace

JournalCheck CompareWithJournal(const std::vector<JournalRow>& rows,
                                const std::vector<EvaluatedSignal>& replayed) {
    const std::size_t common = std::min(rows.size(), replayed.size());
    // Goes one step past the shorter list to catch a surplus signal: with 3 rows and 2 replayed, i
    // = 2 reports signal 3 against "no signal". Lists of equal length break there instead.
    for (std::size_t i = 0; i <= common; ++i) {
        const bool haveRow = i < rows.size();
        const bool haveReplayed = i < replayed.size();
        if (!haveRow && !haveReplayed) break;
        if (haveRow && haveReplayed) {
            const JournalRow& row = rows[i];
            const EvaluatedSignal& signal = replayed[i];
            // Direction 0 is a buy; any other value counts as a sell.
            if (row.tick == signal.tick && (row.side == Side::Buy) == (signal.direction == 0) &&
                row.strength == signal.strength)
                continue;
        }
        const std::string journal =
            haveRow ? Described(rows[i].tick, rows[i].side == Side::Buy, rows[i].strength)
                    : "no signal";
        const std::string replay =
            haveReplayed
                ? Described(replayed[i].tick, replayed[i].direction == 0, replayed[i].strength)
                : "no signal";
        return {false, "signal " + std::to_string(i + 1) + " differs: the journal has " + journal +
                           ", the replay " + replay};
    }
    return {true, "the same " + std::to_string(rows.size()) + " signals"};
}

JournalCheck CheckJournal(const std::string& path, const JournalStream& stream,
                          std::vector<EvaluatedSignal> replayed) {
    // The list is taken by value, so the erase leaves the caller's signals alone; reported
    // positions count what remains.
    const Journal journal(path, true);
    // The program journals no signal of opening a history.
    std::erase_if(replayed, [](const EvaluatedSignal& signal) { return signal.tick < 0; });
    return CompareWithJournal(journal.Rows({{}, stream, {}}), replayed);
}

}  // namespace quillmark
