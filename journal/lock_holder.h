// Who holds a lock on a file: SQLite locks its files with POSIX record
// locks, and the system tells which process holds one.
#pragma once

#include <string>

namespace quillmark {

// "sqlite3 (process 4242)" for the first process other than this one that
// holds a lock on the file; empty when none does or it cannot be told.
std::string LockHolder(const std::string& path);

}  // namespace quillmark
