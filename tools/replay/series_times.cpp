/*
 * Finds a time column beside the price column of a CSV and reads it into one optional time per
 * row. Only the header is read here; the column goes through ReadPriceSeries, the reader the
 * prices use. A missing price column, header or time column gives an empty result, not an error.
 */
#include "series_times.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string_view>

#include "storage/event_line.h"
#include "tools/common/price_series.h"

namespace quillmark {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::vector<QuoteTime> ReadSeriesTimes(const std::string& path, const std::string& priceColumn) {
    if (priceColumn.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    std::string header;
    if (!std::getline(in, header)) return {};
    // The file is opened in binary mode, so a CRLF line keeps its '\r', and a last column "time\r"
    // would match no name.
    if (header.ends_with('\r')) header.pop_back();
    const std::vector<std::string> names = SplitCsvLine(header);
    // The price column as ReadPriceSeries finds it: by name, else by number.
    std::size_t price = std::find(names.begin(), names.end(), priceColumn) - names.begin();
    const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    // Fewer than 10 digits keep std::stoul within range. Column "2" becomes index 1.
    if (price == names.size() && std::all_of(priceColumn.begin(), priceColumn.end(), digit) &&
        priceColumn.size() < 10)
        price = std::stoul(priceColumn) - 1;
    constexpr std::array<std::string_view, 4> kTimeNames{"time", "date", "datetime", "timestamp"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = Lower(names[i]);
        if (i == price || std::find(kTimeNames.begin(), kTimeNames.end(), name) == kTimeNames.end())
            continue;
        const PriceSeries column = ReadPriceSeries(path, std::to_string(i + 1));
        std::vector<QuoteTime> times;
        times.reserve(column.size());
        // A field that is no time still takes its place as an empty entry, so later rows keep
        // their index.
        for (const std::string_view field : column.Ticks()) times.push_back(ParseEventTime(field));
        return times;
    }
    return {};
}

}  // namespace quillmark
