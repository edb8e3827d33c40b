// The journal: every signal of every instrument and setting in one SQLite
// file (WAL mode) beside the signal files, and how the quotes after it
// decided it, by the evaluation's rule. Open signals are decided by the
// order of the quotes, whatever the clock says, and across restarts: those
// still open when a journal is opened are decided by the quotes that follow.
// Not thread-safe: one thread uses a journal.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/user_text.h"
#include "evaluation/hit_statistics.h"
#include "journal_row.h"
#include "sqlite_database.h"

namespace quillmark {

inline constexpr const char* kJournalFileName = "journal.sqlite";

struct JournalQuery {
    std::optional<std::string> instrument;
    std::optional<JournalStream> stream;  // one instrument and setting
    std::string since;                    // signals at or after this time text; empty: all
};

// What blind bets on the same quotes gave, for the base rate: a blind buy
// entered at every quote, counted on the UTC day ("2027-01-04") it was decided.
struct BlindDay {
    JournalStream stream;
    std::string day;
    HitCount buys;
};

class Journal {
public:
    // Opens the journal, making it when there is none. Throws JournalError
    // with what is wrong: a damaged file (SQLite's reason), a newer version
    // (the file is left as it is), a file locked by another program (named).
    // A journal opened for reading only is neither made nor migrated.
    explicit Journal(const std::string& path, bool readOnly = false);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const std::string& Path() const { return m_database.Path(); }

    // A new signal. Those of a quote (tick 0 or more) are decided from the
    // next quote on; one of no quote (tick -1) from the next quote. Returns
    // its id. Kept until Flush writes it.
    std::int64_t Add(const JournalRow& signal);
    // The engine's price after it analysed a quote of the stream, with its
    // text, time and profit distance: decides the stream's signals that it
    // reaches and the blind bets. Returns how many signals were decided.
    // The outcomes are kept until Flush writes them.
    int Quote(const JournalStream& stream, double price, const std::string& priceText,
              const std::string& time, double distance);
    // Writes what Add and Quote keep, in one transaction: throws JournalError
    // when it cannot, keeping it all for the next try.
    void Flush();
    bool Unsaved() const;

    std::vector<JournalRow> Rows(const JournalQuery& query = {}) const;
    // The last `count` decided signals of the stream, in their order. Reads
    // at most twice `count` rows of the index, however long the journal.
    std::vector<JournalRow> LastDecided(const JournalStream& stream, std::size_t count) const;
    std::vector<BlindDay> BlindDays(const JournalQuery& query = {}) const;
    std::size_t OpenSignals() const;

private:
    struct Pending {
        std::int64_t id;
        int direction;
        double entry;
        double distance;
        bool armed;  // false until the quote it came with is past
    };
    struct Decision {
        std::int64_t id;
        JournalOutcome outcome;
        std::string price;
        std::string time;
    };
    struct Blind;
    void LoadOpen();

    mutable SqliteDatabase m_database;
    std::int64_t m_nextId = 1;
    std::map<JournalStream, std::vector<Pending>> m_open;
    std::map<JournalStream, std::unique_ptr<Blind>> m_blind;
    std::vector<JournalRow> m_unsavedRows;
    std::vector<Decision> m_unsavedDecisions;
    std::map<std::pair<JournalStream, std::string>, HitCount> m_unsavedBlind;
};

// A message for a journal that could not be opened: "the journal
// PATH cannot be used: REASON", the reason being SQLite's or the journal's
// own, in English.
UserText JournalProblem(const std::string& path, const JournalError& error);

}  // namespace quillmark
