// Journals written by other programs, by crashes and by newer versions.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "journal/journal.h"
#include "journal/journal_schema.h"
#include "journal_fixture.h"

namespace quillmark {
namespace {

using testing::RawSql;
using testing::Signal;
using testing::TempDir;

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Returns the message of the JournalError, or "opened" on success. The journal is closed again
// before returning, so a successful try leaves no connection behind for the next one.
std::string OpenError(const std::string& path, bool readOnly = false) {
    try {
        Journal journal(path, readOnly);
    } catch (const JournalError& error) {
        return error.what();
    }
    return "opened";
}

TEST(JournalBadInput, DamagedFilesAreRefusedWithSqlitesReasonAndKept) {
    TempDir dir;
    const std::string good = dir / "good.sqlite";
    {
        Journal journal(good);
        for (int i = 0; i < 200; ++i) journal.Add(Signal(Side::Buy, i, "1.2000", i));
        journal.Flush();
    }
    // Moves whatever the write-ahead log still holds into the main file, since the damaged copies
    // are cut from that file's bytes alone.
    RawSql(good, "PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string whole = Bytes(good);
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"garbage", std::string(5000, 'x'), "file is not a database"},
        {"truncated", whole.substr(0, whole.size() / 2), "malformed"},
        {"header only", whole.substr(0, 100), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write(std::string(c.name) + ".sqlite", c.bytes);
        const std::string error = OpenError(path);
        EXPECT_NE(error, "opened");
        // An empty reason is found in every text, so for the header-only case the checks ask just
        // for some error and an untouched file.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(Bytes(path), c.bytes);
    }
}

TEST(JournalBadInput, ANewerVersionIsRefusedAndLeftAsItIs) {
    TempDir dir;
    const std::string path = dir / "journal.sqlite";
    // One version above what this program writes is the smallest that counts as newer.
    RawSql(path, "CREATE TABLE signals (id INTEGER); PRAGMA user_version = " +
                     std::to_string(JournalSchemaVersion() + 1));
    const std::string before = Bytes(path);
    for (bool readOnly : {false, true}) {
        EXPECT_NE(OpenError(path, readOnly).find("newer Quillmark"), std::string::npos);
    }
    EXPECT_EQ(Bytes(path), before);
    // A log file here would mean that the refused open had already begun to use the journal.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
}

TEST(JournalBadInput, AJournalLockedByAnotherProgramNamesIt) {
    TempDir dir;
    const std::string path = dir / "journal.sqlite";
    { Journal journal(path); }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The lock is held by a real second process because the error must name the holder's process
    // id. The child opens its connection after the fork, as SQLite connections must not be carried
    // across one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqliteDatabase other(path);
        other.Execute("PRAGMA locking_mode = EXCLUSIVE");
        other.Execute("BEGIN EXCLUSIVE");
        (void)!write(ready[1], "x", 1);
        // Holds the lock while the parent tries to open; the limit lets the child end by itself
        // should the parent never kill it.
        sleep(30);
        _exit(0);
    }
    char byte;
    // Blocks until the child has its lock; without this wait the open below could come first and
    // succeed.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    const std::string error = OpenError(path);
    // The system drops a dead process's file locks, and waitpid makes sure it is gone before the
    // last open, which must succeed.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_NE(error.find("(process " + std::to_string(child) + ")"), std::string::npos) << error;
    EXPECT_EQ(OpenError(path), "opened");
}

}  // namespace
}  // namespace quillmark
