/*
 * Records trading signals in an SQLite database and decides from later quotes whether each one hit
 * or missed. Add and Quote work in memory alone: they keep the open signals of each stream and
 * queue new rows, decisions and daily blind bet counts. Flush writes the three queues in one
 * transaction, and the queries read the database, so they miss what is still queued. A journal
 * opened for writing first loads the open signals, so that judging goes on where the last run
 * stopped.
 */
#include "journal.h"

#include <algorithm>
#include <limits>

#include "engine/price_text.h"
#include "evaluation/signal_evaluation.h"
#include "journal_schema.h"
#include "lock_holder.h"

namespace quillmark {

namespace {

// RowOf reads these columns by position, 0 for id up to 15 for decided_time, so a change of order
// here has to be made there too.
constexpr const char* kColumns =
    "id, instrument, sensitivity, profit, side, strength, level, \"repeat\", price, time, tick, "
    "point, distance, outcome, decided_price, decided_time";

// Only a Busy error is extended. The side files are asked as well because in WAL mode SQLite takes
// its locks on the -shm file; the first holder found is named, and with none the error stays as it
// was.
JournalError Named(const std::string& path, const JournalError& error) {
    if (error.What() != JournalError::Kind::Busy) return error;
    for (const char* suffix : {"", "-shm", "-wal"}) {
        const std::string holder = LockHolder(path + suffix);
        if (!holder.empty())
            return JournalError(error.What(), std::string(error.what()) + ": held by " + holder);
    }
    return error;
}

int Direction(Side side) {
    return side == Side::Buy ? 0 : 1;
}

// The select must list kColumns in its order. Any side other than "buy" reads as a sell.
JournalRow RowOf(const SqliteStatement& select) {
    JournalRow row;
    row.id = select.Integer(0);
    row.stream = {select.Text(1), static_cast<int>(select.Integer(2)),
                  static_cast<int>(select.Integer(3))};
    row.side = select.Text(4) == "buy" ? Side::Buy : Side::Sell;
    row.strength = static_cast<std::int32_t>(select.Integer(5));
    row.level = static_cast<std::int32_t>(select.Integer(6));
    row.repeat = static_cast<std::int32_t>(select.Integer(7));
    row.price = select.Text(8);
    row.time = select.Text(9);
    row.tick = select.Integer(10);
    row.point = select.Integer(11);
    row.distance = select.Real(12);
    // An outcome text that ParseOutcome does not know reads as open.
    row.outcome = ParseOutcome(select.Text(13)).value_or(JournalOutcome::Open);
    row.decidedPrice = select.Text(14);
    row.decidedTime = select.Text(15);
    return row;
}

std::vector<JournalRow> ReadRows(SqliteStatement& select) {
    std::vector<JournalRow> rows;
    while (select.Step()) rows.push_back(RowOf(select));
    return rows;
}

// The WHERE clause of a query; `sinceTerm` compares the table's time with
// the one parameter of `since`. BindWhere binds the parameters in its order.
std::string Where(const JournalQuery& query, const char* sinceTerm) {
    // The condition that is always true lets every term start with AND. An instrument and a
    // `since` give " WHERE 1 AND instrument = ? AND time >= ?" for Rows.
    std::string where = " WHERE 1";
    if (query.instrument) where += " AND instrument = ?";
    if (query.stream) where += " AND instrument = ? AND sensitivity = ? AND profit = ?";
    if (!query.since.empty()) where += std::string(" AND ") + sinceTerm;
    return where;
}

// The tests must stay the same as in Where and in the same order, since the index only counts the
// terms present: with all three set, the instrument is 1, the stream 2 to 4 and `since` 5.
void BindWhere(SqliteStatement& select, const JournalQuery& query) {
    int index = 1;
    if (query.instrument) select.Bind(index++, *query.instrument);
    if (query.stream) {
        select.Bind(index++, query.stream->instrument);
        select.Bind(index++, std::int64_t{query.stream->sensitivity});
        select.Bind(index++, std::int64_t{query.stream->profit});
    }
    if (!query.since.empty()) select.Bind(index, query.since);
}

}  // namespace

// The steps go from reading to writing: the file is checked and its version compared before WAL
// mode or a migration changes it. A read-only journal returns in between, so it loads no open
// signals.
Journal::Journal(const std::string& path, bool readOnly) : m_database(path, readOnly) {
    try {
        // Another program's short write is waited for; one that holds on is named.
        m_database.Execute("PRAGMA busy_timeout = 1000");
        // Reading the version reads the header: a file that is no database fails here.
        const std::string check = m_database.TextOf("PRAGMA quick_check");
        // SQLite answers "ok" for a sound file and otherwise describes the damage, which becomes
        // the error's text.
        if (check != "ok") throw JournalError(JournalError::Kind::Failed, check);
        const std::int64_t version = m_database.IntegerOf("PRAGMA user_version");
        // Refused before anything is written to it.
        if (version > JournalSchemaVersion()) MigrateJournal(m_database);
        if (readOnly) {
            if (version < JournalSchemaVersion())
                throw JournalError(JournalError::Kind::Failed,
                                   "it is of an older journal version (" + std::to_string(version) +
                                       "); the program brings it up to date when it opens it");
            return;
        }
        if (m_database.TextOf("PRAGMA journal_mode = WAL") != "wal")
            throw JournalError(JournalError::Kind::Busy, "it cannot be put in WAL mode");
        // In WAL mode this level can lose the latest commits at a power failure but does not
        // corrupt the database.
        m_database.Execute("PRAGMA synchronous = NORMAL");
        MigrateJournal(m_database);
        // Needs the migrated tables, so it comes last.
        LoadOpen();
    } catch (const JournalError& error) {
        throw Named(path, error);
    }
}

// The blind bets of one stream in this run: the evaluation's own, fed with
// the quotes in their order.
struct Journal::Blind {
    // BlindBuys gives totals since the start of the run; `counted` is the part of them already
    // added to m_unsavedBlind. `quotes` numbers the stream's quotes from 0.
    SignalEvaluation bets;
    std::int64_t quotes = 0;
    HitCount counted;
};

// Defaulted here, where Blind is a complete type, as the unique_ptr to it requires. It does not
// flush: what is still queued is lost.
Journal::~Journal() = default;

void Journal::LoadOpen() {
    // MAX of an empty table is NULL, so the first id is 1; after a highest id of 41 the next is
    // 42.
    m_nextId = m_database.IntegerOf("SELECT COALESCE(MAX(id), 0) + 1 FROM signals");
    SqliteStatement open(m_database,
                         "SELECT id, instrument, sensitivity, profit, side, price, distance "
                         "FROM signals WHERE outcome = 'open' ORDER BY id");
    while (open.Step()) {
        const JournalStream stream{open.Text(1), static_cast<int>(open.Integer(2)),
                                   static_cast<int>(open.Integer(3))};
        // Loaded signals are armed at once, because the quote they came with belongs to an earlier
        // run. The 0 and 1 must agree with Direction.
        m_open[stream].push_back({open.Integer(0), open.Text(4) == "buy" ? 0 : 1,
                                  ParsePrice(open.Text(5)), open.Real(6), true});
    }
}

// The caller's id and outcome are replaced. The signal can be judged from the next Quote on, but
// reaches the database only with Flush.
std::int64_t Journal::Add(const JournalRow& signal) {
    JournalRow row = signal;
    row.id = m_nextId++;
    row.outcome = JournalOutcome::Open;
    // A signal of no quote carries the last quote's price: the next one judges it.
    m_open[row.stream].push_back(
        {row.id, Direction(row.side), ParsePrice(row.price), row.distance, row.tick < 0});
    // The row is moved from here, so its fields have to be used before this line.
    m_unsavedRows.push_back(std::move(row));
    return m_unsavedRows.back().id;
}

// Feeds the quote to the stream's blind bets, then judges its open signals, and returns how many
// of those were decided. A signal added with a tick of 0 or more is not armed, so the first Quote
// after Add only arms it and the second can decide it.
int Journal::Quote(const JournalStream& stream, double price, const std::string& priceText,
                   const std::string& time, double distance) {
    std::unique_ptr<Blind>& blind = m_blind[stream];
    if (!blind) blind = std::make_unique<Blind>();
    blind->bets.Quote(blind->quotes++, price, distance);
    // Only the growth of the totals is queued: going from 4 wins and 3 losses to 5 and 3 adds one
    // win. It counts for the day of this quote, the first ten characters of `time`, not for the
    // day the bet began.
    const HitCount now = blind->bets.BlindBuys();
    if (now != blind->counted) {
        HitCount& day = m_unsavedBlind[{stream, time.substr(0, 10)}];
        day.wins += now.wins - blind->counted.wins;
        day.losses += now.losses - blind->counted.losses;
        blind->counted = now;
    }

    int decided = 0;
    std::vector<Pending>& open = m_open[stream];
    std::size_t kept = 0;
    for (Pending& signal : open) {
        const SignalOutcome outcome =
            signal.armed ? OutcomeAt(signal.direction, signal.entry, price, signal.distance)
                         : SignalOutcome::Open;
        if (outcome == SignalOutcome::Open) {
            signal.armed = true;
            // Signals still open close up towards the front in their order, over entries already
            // looked at. With A, B, C open and B decided, C moves to place 1 and the resize leaves
            // two.
            open[kept++] = signal;
            continue;
        }
        m_unsavedDecisions.push_back(
            {signal.id, outcome == SignalOutcome::Win ? JournalOutcome::Hit : JournalOutcome::Miss,
             priceText, time});
        ++decided;
    }
    open.resize(kept);
    return decided;
}

bool Journal::Unsaved() const {
    return !m_unsavedRows.empty() || !m_unsavedDecisions.empty() || !m_unsavedBlind.empty();
}

// Rows go in before decisions, because a signal added and decided since the last flush is in both
// queues and the update needs its row. If a step throws, the queues stay filled for another try.
void Journal::Flush() {
    if (!Unsaved()) return;
    SqliteTransaction transaction(m_database);
    // The outcome is not listed, so a new row takes the schema's default; LoadOpen finds it again
    // only if that is 'open'.
    SqliteStatement insert(
        m_database,
        "INSERT INTO signals (id, instrument, sensitivity, profit, side, strength, level, "
        "\"repeat\", price, time, tick, point, distance) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const JournalRow& row : m_unsavedRows) {
        insert.Bind(1, row.id)
            .Bind(2, row.stream.instrument)
            .Bind(3, std::int64_t{row.stream.sensitivity})
            .Bind(4, std::int64_t{row.stream.profit})
            .Bind(5, std::string_view(row.side == Side::Buy ? "buy" : "sell"))
            .Bind(6, std::int64_t{row.strength})
            .Bind(7, std::int64_t{row.level})
            .Bind(8, std::int64_t{row.repeat})
            .Bind(9, row.price)
            .Bind(10, row.time)
            .Bind(11, row.tick)
            .Bind(12, row.point)
            .Bind(13, row.distance);
        insert.Step();
        // SQLite accepts new bindings only after a reset.
        insert.Reset();
    }
    SqliteStatement update(m_database,
                           "UPDATE signals SET outcome = ?, decided_price = ?, "
                           "decided_time = ? WHERE id = ?");
    for (const Decision& decision : m_unsavedDecisions) {
        update.Bind(1, OutcomeText(decision.outcome))
            .Bind(2, decision.price)
            .Bind(3, decision.time)
            .Bind(4, decision.id);
        update.Step();
        update.Reset();
    }
    // The bound counts are additions, not totals: a stored day of 4 wins and 3 losses with 1 and 0
    // queued becomes 5 and 3. This also lets several runs add to one day.
    SqliteStatement blind(m_database,
                          "INSERT INTO blind_bets (instrument, sensitivity, profit, day, wins, "
                          "losses) VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET "
                          "wins = wins + excluded.wins, losses = losses + excluded.losses");
    for (const auto& [key, count] : m_unsavedBlind) {
        blind.Bind(1, key.first.instrument)
            .Bind(2, std::int64_t{key.first.sensitivity})
            .Bind(3, std::int64_t{key.first.profit})
            .Bind(4, key.second)
            .Bind(5, count.wins)
            .Bind(6, count.losses);
        blind.Step();
        blind.Reset();
    }
    transaction.Commit();
    // Cleared only after the commit; counts left here would be added to their days again by the
    // next flush.
    m_unsavedRows.clear();
    m_unsavedDecisions.clear();
    m_unsavedBlind.clear();
}

std::vector<BlindDay> Journal::BlindDays(const JournalQuery& query) const {
    // Days are stored without a time, so `since` is cut to its day and that day counts in full.
    // Uncut, "2001-05-04 10:30" would sort after "2001-05-04" and drop it.
    SqliteStatement select(
        m_database, "SELECT instrument, sensitivity, profit, day, wins, losses FROM blind_bets" +
                        Where(query, "day >= substr(?, 1, 10)") +
                        " ORDER BY instrument, sensitivity, profit, day");
    BindWhere(select, query);
    std::vector<BlindDay> days;
    while (select.Step()) {
        days.push_back({{select.Text(0), static_cast<int>(select.Integer(1)),
                         static_cast<int>(select.Integer(2))},
                        select.Text(3),
                        {select.Integer(4), select.Integer(5)}});
    }
    return days;
}

std::vector<JournalRow> Journal::Rows(const JournalQuery& query) const {
    SqliteStatement select(m_database, std::string("SELECT ") + kColumns + " FROM signals" +
                                           Where(query, "time >= ?") + " ORDER BY id");
    BindWhere(select, query);
    return ReadRows(select);
}

std::vector<JournalRow> Journal::LastDecided(const JournalStream& stream, std::size_t count) const {
    // Each outcome walks the setting's index backwards from its newest
    // signal: no sort of the stream's whole history.
    const std::string latest = std::string("SELECT * FROM (SELECT ") + kColumns +
                               " FROM signals WHERE instrument = ?1 AND sensitivity = ?2 AND "
                               "profit = ?3 AND outcome = ";
    // Either outcome alone may fill the result, so both halves fetch up to `count` rows. With 3
    // wanted, hits 9, 4, 2 and misses 8, 7, 1 give 9, 8, 7. The halves are wrapped in subqueries
    // because SQLite allows no ORDER BY or LIMIT inside a UNION's members.
    const std::string sql = latest + "'hit' ORDER BY id DESC LIMIT ?4) UNION ALL " + latest +
                            "'miss' ORDER BY id DESC LIMIT ?4) ORDER BY id DESC LIMIT ?4";
    SqliteStatement select(m_database, sql);
    // The numbered parameters occur in both halves but are bound once.
    select.Bind(1, stream.instrument)
        .Bind(2, std::int64_t{stream.sensitivity})
        .Bind(3, std::int64_t{stream.profit})
        .Bind(4, static_cast<std::int64_t>(
                     std::min<std::size_t>(count, std::numeric_limits<std::int64_t>::max())));
    std::vector<JournalRow> rows = ReadRows(select);
    // The newest come first from the query; the caller gets them oldest first.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// Counts the signals in memory, unsaved ones included, and so gives 0 for a journal just opened
// read-only.
std::size_t Journal::OpenSignals() const {
    std::size_t count = 0;
    for (const auto& [stream, open] : m_open) count += open.size();
    return count;
}

// The text is only marked for translation here, and the path and reason travel beside it as
// arguments.
UserText JournalProblem(const std::string& path, const JournalError& error) {
    return {"Journal",
            QT_TRANSLATE_NOOP("Journal", "the journal %1 cannot be used: %2"),
            {path, error.what()}};
}

}  // namespace quillmark
