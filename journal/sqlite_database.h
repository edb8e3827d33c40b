// A thin owner of an SQLite connection and its statements: every failure is
// a JournalError with SQLite's own reason.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quillmark {

class JournalError : public std::runtime_error {
public:
    enum class Kind { Failed, Busy, Full };
    JournalError(Kind kind, const std::string& what) : std::runtime_error(what), m_kind(kind) {}
    Kind What() const { return m_kind; }

private:
    Kind m_kind;
};

class SqliteDatabase;

class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& Bind(int index, std::string_view value);
    SqliteStatement& BindNull(int index);
    // The next row: false after the last one. Throws on a failure.
    bool Step();
    void Reset();

    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;  // empty for NULL

private:
    SqliteDatabase& m_database;
    sqlite3_stmt* m_statement = nullptr;
};

class SqliteDatabase {
public:
    // Opens (or creates) the file for reading and writing, or for reading only.
    SqliteDatabase(const std::string& path, bool readOnly = false);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void Execute(std::string_view sql);
    std::int64_t IntegerOf(std::string_view sql);  // the first column of the first row
    std::string TextOf(std::string_view sql);
    std::int64_t LastRowId() const;
    const std::string& Path() const { return m_path; }

    // Throws the error of `code` with the connection's message.
    [[noreturn]] void Fail(int code) const;
    sqlite3* Handle() const { return m_db; }

private:
    std::string m_path;
    sqlite3* m_db = nullptr;
};

// A transaction that rolls back unless committed.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& database);
    ~SqliteTransaction();
    void Commit();

private:
    SqliteDatabase& m_database;
    bool m_done = false;
};

}  // namespace quillmark
