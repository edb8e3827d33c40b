// A journal in a fresh folder, and a way to write a file with SQLite alone.
#pragma once

#include <sqlite3.h>

#include <string>

#include "journal/journal.h"
#include "support/temp_dir.h"

namespace quillmark::testing {

inline const JournalStream kStream{"USDCHF", 3, 20};

inline JournalRow Signal(Side side, int strength, std::string price, std::int64_t tick,
                         double distance = 0.0020, std::string time = "2027-01-04T10:00:00.000Z") {
    JournalRow row;
    row.stream = kStream;
    row.side = side;
    row.strength = strength;
    row.level = 15;
    row.repeat = 2;
    row.price = std::move(price);
    row.time = std::move(time);
    row.tick = tick;
    row.point = 40;
    row.distance = distance;
    return row;
}

// Runs SQL on the file with SQLite's own library, as another program would.
inline void RawSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

}  // namespace quillmark::testing
