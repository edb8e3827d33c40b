// The journal's row that the tests start from: a buy of USDCHF s3 p20 at
// 1.2000, decided twenty pips either way.
#pragma once

#include "journal/journal_row.h"

namespace quillmark::testing {

inline JournalRow SignalRow() {
    JournalRow row;
    row.stream = {"USDCHF", 3, 20};
    row.price = "1.2000";
    row.time = "2027-01-04T09:00:00.000Z";
    row.distance = 0.0020;
    return row;
}

}  // namespace quillmark::testing
