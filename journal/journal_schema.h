// The journal's tables, version by version: a journal of an older version is
// brought up to this one step by step, each step in one transaction.
#pragma once

#include <span>
#include <string_view>

namespace quillmark {

class SqliteDatabase;

// Step i takes a journal from version i to version i + 1; version 0 is an
// empty file.
std::span<const std::string_view> JournalSchemaSteps();
int JournalSchemaVersion();  // the version this program writes

// Refuses a journal of a newer version (leaving it as it is) and brings an
// older one up to date. Throws JournalError.
void MigrateJournal(SqliteDatabase& database);

}  // namespace quillmark
