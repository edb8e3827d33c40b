/*
 * Wraps an SQLite connection, its statements and its transactions so that resources are released
 * by destructors and failures arrive as JournalError. Statements and transactions keep a reference
 * to their database, which must outlive them. A statement is prepared, bound, stepped and read,
 * and must be reset before it is bound and run again.
 */
#include "sqlite_database.h"

#include <sqlite3.h>

namespace quillmark {

namespace {

JournalError::Kind KindOf(int code) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR. Without the mask extended codes would fall to Failed.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return JournalError::Kind::Busy;
        case SQLITE_FULL:
        case SQLITE_IOERR:
            return JournalError::Kind::Full;
        default:
            return JournalError::Kind::Failed;
    }
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path, bool readOnly) : m_path(path) {
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use it at
    // once.
    const int code = sqlite3_open_v2(path.c_str(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // SQLite mostly hands out a handle even when opening fails. It has to be closed, and its
        // message copied first, because closing frees it. The destructor does not run after a
        // throw from here.
        const std::string reason = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw JournalError(KindOf(code), reason);
    }
    sqlite3_extended_result_codes(m_db, 1);
}

SqliteDatabase::~SqliteDatabase() {
    // Unlike sqlite3_close, this accepts statements not yet finalized and puts off the real
    // closing until they are.
    sqlite3_close_v2(m_db);
}

void SqliteDatabase::Fail(int code) const {
    const char* message = m_db ? sqlite3_errmsg(m_db) : nullptr;
    throw JournalError(KindOf(code), message ? message : sqlite3_errstr(code));
}

void SqliteDatabase::Execute(std::string_view sql) {
    char* error = nullptr;
    // sqlite3_exec needs a terminating zero, which a string_view does not promise. It runs every
    // statement in the text, as the multi-statement schema steps need.
    const std::string text(sql);
    const int code = sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        const std::string reason = error ? error : sqlite3_errstr(code);
        sqlite3_free(error);
        throw JournalError(KindOf(code), reason);
    }
}

std::int64_t SqliteDatabase::IntegerOf(std::string_view sql) {
    SqliteStatement statement(*this, sql);
    // No row and a NULL both give 0, so a caller cannot tell them from a stored 0.
    return statement.Step() ? statement.Integer(0) : 0;
}

std::string SqliteDatabase::TextOf(std::string_view sql) {
    SqliteStatement statement(*this, sql);
    return statement.Step() ? statement.Text(0) : std::string();
}

std::int64_t SqliteDatabase::LastRowId() const {
    return sqlite3_last_insert_rowid(m_db);
}

SqliteStatement::SqliteStatement(SqliteDatabase& database, std::string_view sql)
    : m_database(database) {
    // Only the first statement of the text is prepared. On failure SQLite leaves the pointer null,
    // so the throw leaks nothing.
    const int code = sqlite3_prepare_v2(database.Handle(), sql.data(), static_cast<int>(sql.size()),
                                        &m_statement, nullptr);
    if (code != SQLITE_OK) database.Fail(code);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

// Parameters count from 1, while the columns read after a step count from 0.
SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (const int code = sqlite3_bind_int64(m_statement, index, value); code != SQLITE_OK)
        m_database.Fail(code);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    if (const int code = sqlite3_bind_double(m_statement, index, value); code != SQLITE_OK)
        m_database.Fail(code);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may go before
    // the statement runs.
    const int code = sqlite3_bind_text(m_statement, index, value.data(),
                                       static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (code != SQLITE_OK) m_database.Fail(code);
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    if (const int code = sqlite3_bind_null(m_statement, index); code != SQLITE_OK)
        m_database.Fail(code);
    return *this;
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Ends the failed run, so that the statement does not stay active while the error travels up.
    sqlite3_reset(m_statement);
    m_database.Fail(code);
}

void SqliteStatement::Reset() {
    sqlite3_reset(m_statement);
    // sqlite3_reset keeps the bound values; clearing them makes a parameter left unbound in the
    // next run NULL, not the last run's value.
    sqlite3_clear_bindings(m_statement);
}

std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::Real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

std::string SqliteStatement::Text(int column) const {
    // The text is fetched before its length: the fetch may convert the value to UTF-8, and the
    // byte count is that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)));
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& database) : m_database(database) {
    // IMMEDIATE asks for the write lock now, so a competing writer shows up here and not at the
    // first write. If this throws, no transaction is open and the destructor does not run.
    m_database.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    if (m_done) return;
    try {
        m_database.Execute("ROLLBACK");
    } catch (const JournalError&) {
        // A failed statement may have rolled the transaction back already.
    }
}

void SqliteTransaction::Commit() {
    m_database.Execute("COMMIT");
    // Set only once COMMIT has succeeded; after a failed one the destructor still rolls back.
    m_done = true;
}

}  // namespace quillmark
