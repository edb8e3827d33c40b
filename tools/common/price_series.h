// Price series for replays and feeds: the ticks a price file gave over time.
#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"

namespace quillmark {

// The ticks of a price series, each a view into the text that the series
// keeps: a replay reads them in place instead of copying every tick.
class PriceSeries {
public:
    PriceSeries() = default;
    PriceSeries(PriceSeries&&) noexcept = default;
    PriceSeries& operator=(PriceSeries&&) noexcept = default;
    // A copy's views would still point into the original's text.
    PriceSeries(const PriceSeries&) = delete;
    PriceSeries& operator=(const PriceSeries&) = delete;

    std::span<const std::string_view> Ticks() const { return m_ticks; }
    std::size_t size() const { return m_ticks.size(); }
    bool empty() const { return m_ticks.empty(); }
    std::string_view operator[](std::size_t i) const { return m_ticks[i]; }

private:
    friend PriceSeries ReadPriceSeries(const std::string&, const std::string&);
    LargeBytes m_text;
    // Quoted fields, which differ from their text; a deque never moves them.
    std::deque<std::string> m_unquoted;
    std::vector<std::string_view, LargeAllocator<std::string_view>> m_ticks;
};

// The ticks of a price series: without a column every line whole ("\n" and "\r\n" stripped, a
// final line end makes no extra tick, blank lines in the middle are ticks); with a column, a CSV
// file with a header row whose field in that column (header name first, then 1-based index) is
// the tick text, a missing field an empty text, the header row no tick.
// Throws std::runtime_error with a clear message (naming the file) for a missing/unreadable file
// or an unknown column.
PriceSeries ReadPriceSeries(const std::string& path,
                            const std::string& column /* empty: whole lines */);

// The fields of one CSV line; double quotes enclose a field, "" inside is a quote.
std::vector<std::string> SplitCsvLine(const std::string& line);

}  // namespace quillmark
