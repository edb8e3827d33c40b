// Price series for replays and feeds: the ticks a price file gave over time.
#pragma once

#include <string>
#include <vector>

namespace quillmark {

// The ticks of a price series: without a column every line whole ("\n" and "\r\n" stripped, a
// final line end makes no extra tick, blank lines in the middle are ticks); with a column, a CSV
// file with a header row whose field in that column (header name first, then 1-based index) is
// the tick text, a missing field an empty text, the header row no tick.
// Throws std::runtime_error with a clear message (naming the file) for a missing/unreadable file
// or an unknown column.
std::vector<std::string> ReadPriceSeries(const std::string& path,
                                         const std::string& column /* empty: whole lines */);

// The fields of one CSV line; double quotes enclose a field, "" inside is a quote.
std::vector<std::string> SplitCsvLine(const std::string& line);

}  // namespace quillmark
