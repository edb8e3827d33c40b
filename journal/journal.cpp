#include "journal.h"

#include <algorithm>

#include "engine/price_text.h"
#include "evaluation/signal_evaluation.h"
#include "journal_schema.h"
#include "lock_holder.h"

namespace quillmark {

namespace {

constexpr const char* kColumns =
    "id, instrument, sensitivity, profit, side, strength, level, \"repeat\", price, time, tick, "
    "point, distance, outcome, decided_price, decided_time";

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

}  // namespace

Journal::Journal(const std::string& path, bool readOnly) : m_database(path, readOnly) {
    try {
        // Another program's short write is waited for; one that holds on is named.
        m_database.Execute("PRAGMA busy_timeout = 1000");
        // Reading the version reads the header: a file that is no database fails here.
        const std::string check = m_database.TextOf("PRAGMA quick_check");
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
        m_database.Execute("PRAGMA synchronous = NORMAL");
        MigrateJournal(m_database);
        LoadOpen();
    } catch (const JournalError& error) {
        throw Named(path, error);
    }
}

void Journal::LoadOpen() {
    SqliteStatement open(m_database,
                         "SELECT id, instrument, sensitivity, profit, side, price, distance "
                         "FROM signals WHERE outcome = 'open' ORDER BY id");
    while (open.Step()) {
        const JournalStream stream{open.Text(1), static_cast<int>(open.Integer(2)),
                                   static_cast<int>(open.Integer(3))};
        m_open[stream].push_back({open.Integer(0), open.Text(4) == "buy" ? 0 : 1,
                                  ParsePrice(open.Text(5)), open.Real(6), true});
    }
}

std::int64_t Journal::Add(const JournalRow& signal) {
    SqliteStatement insert(
        m_database,
        "INSERT INTO signals (instrument, sensitivity, profit, side, strength, level, \"repeat\", "
        "price, time, tick, point, distance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, signal.stream.instrument)
        .Bind(2, std::int64_t{signal.stream.sensitivity})
        .Bind(3, std::int64_t{signal.stream.profit})
        .Bind(4, std::string_view(signal.side == Side::Buy ? "buy" : "sell"))
        .Bind(5, std::int64_t{signal.strength})
        .Bind(6, std::int64_t{signal.level})
        .Bind(7, std::int64_t{signal.repeat})
        .Bind(8, signal.price)
        .Bind(9, signal.time)
        .Bind(10, signal.tick)
        .Bind(11, signal.point)
        .Bind(12, signal.distance);
    insert.Step();
    const std::int64_t id = m_database.LastRowId();
    // A signal of no quote carries the last quote's price: the next one judges it.
    m_open[signal.stream].push_back(
        {id, Direction(signal.side), ParsePrice(signal.price), signal.distance, signal.tick < 0});
    return id;
}

int Journal::Quote(const JournalStream& stream, double price, const std::string& priceText,
                   const std::string& time) {
    const auto found = m_open.find(stream);
    if (found == m_open.end()) return 0;
    std::vector<Pending>& open = found->second;
    std::vector<std::pair<std::size_t, SignalOutcome>> decided;
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (!open[i].armed) continue;
        const SignalOutcome outcome =
            OutcomeAt(open[i].direction, open[i].entry, price, open[i].distance);
        if (outcome != SignalOutcome::Open) decided.emplace_back(i, outcome);
    }
    if (!decided.empty()) {
        SqliteTransaction transaction(m_database);
        SqliteStatement update(m_database,
                               "UPDATE signals SET outcome = ?, decided_price = ?, "
                               "decided_time = ? WHERE id = ?");
        for (const auto& [index, outcome] : decided) {
            update
                .Bind(1, OutcomeText(outcome == SignalOutcome::Win ? JournalOutcome::Hit
                                                                   : JournalOutcome::Miss))
                .Bind(2, priceText)
                .Bind(3, time)
                .Bind(4, open[index].id);
            update.Step();
            update.Reset();
        }
        transaction.Commit();
    }
    // Only now that the outcomes are written does the book change.
    std::size_t next = 0;
    for (std::size_t i = 0, d = 0; i < open.size(); ++i) {
        if (d < decided.size() && decided[d].first == i) {
            ++d;
            continue;
        }
        open[next] = open[i];
        open[next++].armed = true;
    }
    open.resize(next);
    return static_cast<int>(decided.size());
}

std::vector<JournalRow> Journal::Rows(const JournalQuery& query) const {
    std::string sql = std::string("SELECT ") + kColumns + " FROM signals WHERE 1";
    if (query.instrument) sql += " AND instrument = :instrument";
    if (query.stream) sql += " AND instrument = :si AND sensitivity = :ss AND profit = :sp";
    if (!query.since.empty()) sql += " AND time >= :since";
    sql += " ORDER BY id";
    SqliteStatement select(m_database, sql);
    int index = 1;
    if (query.instrument) select.Bind(index++, *query.instrument);
    if (query.stream) {
        select.Bind(index, query.stream->instrument);
        select.Bind(index + 1, std::int64_t{query.stream->sensitivity});
        select.Bind(index + 2, std::int64_t{query.stream->profit});
        index += 3;
    }
    if (!query.since.empty()) select.Bind(index++, query.since);
    std::vector<JournalRow> rows;
    while (select.Step()) {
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
        row.outcome = ParseOutcome(select.Text(13)).value_or(JournalOutcome::Open);
        row.decidedPrice = select.Text(14);
        row.decidedTime = select.Text(15);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::size_t Journal::OpenSignals() const {
    std::size_t count = 0;
    for (const auto& [stream, open] : m_open) count += open.size();
    return count;
}

std::string JournalProblem(const std::string& path, const JournalError& error) {
    return "the journal " + path + " cannot be used: " + error.what();
}

}  // namespace quillmark
