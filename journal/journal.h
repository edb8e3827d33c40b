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

#include "journal_row.h"
#include "sqlite_database.h"

namespace quillmark {

inline constexpr const char* kJournalFileName = "journal.sqlite";

struct JournalQuery {
    std::optional<std::string> instrument;
    std::optional<JournalStream> stream;  // one instrument and setting
    std::string since;                    // signals at or after this time text; empty: all
};

class Journal {
public:
    // Opens the journal, making it when there is none. Throws JournalError
    // with what is wrong: a damaged file (SQLite's reason), a newer version
    // (the file is left as it is), a file locked by another program (named).
    // A journal opened for reading only is neither made nor migrated.
    explicit Journal(const std::string& path, bool readOnly = false);

    const std::string& Path() const { return m_database.Path(); }

    // A new signal. Those of a quote (tick 0 or more) are decided from the
    // next quote on; one of no quote (tick -1) from the next quote. Returns
    // its id. Throws JournalError with nothing changed when it cannot be written.
    std::int64_t Add(const JournalRow& signal);
    // The engine's price after it analysed a quote of the stream, and its
    // text and time: decides the stream's signals that it reaches. Throws
    // JournalError with nothing changed when the outcomes cannot be written.
    // Returns how many were decided.
    int Quote(const JournalStream& stream, double price, const std::string& priceText,
              const std::string& time);

    std::vector<JournalRow> Rows(const JournalQuery& query = {}) const;
    std::size_t OpenSignals() const;

private:
    struct Pending {
        std::int64_t id;
        int direction;
        double entry;
        double distance;
        bool armed;  // false until the quote it came with is past
    };
    void LoadOpen();

    mutable SqliteDatabase m_database;
    std::map<JournalStream, std::vector<Pending>> m_open;
};

// A message for a journal that could not be opened: "the journal
// PATH cannot be used: REASON".
std::string JournalProblem(const std::string& path, const JournalError& error);

}  // namespace quillmark
