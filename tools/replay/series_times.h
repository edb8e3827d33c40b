// The times of a price series' quotes, from its own time column.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quillmark {

using QuoteTime = std::optional<std::chrono::sys_time<std::chrono::milliseconds>>;

// With a price column, the UTC time of each row from the CSV's first column
// named time, date, datetime or timestamp (in any case) other than the price
// column; a field that reads as no time gives none. Empty without such a
// column, or for a series of whole lines.
std::vector<QuoteTime> ReadSeriesTimes(const std::string& path, const std::string& priceColumn);

}  // namespace quillmark
