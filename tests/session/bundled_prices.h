// Quotes of the bundled USD/CHF series as the price file would hold them.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace quillmark::testing {

inline const std::string kBundledSeries = QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv";

// The price texts of quotes [from, from + count) of the bundled series.
inline std::vector<std::string> BundledPrices(std::size_t from, std::size_t count) {
    std::ifstream in(kBundledSeries);
    std::vector<std::string> prices;
    std::string line;
    std::getline(in, line);  // the header
    for (std::size_t i = 0; std::getline(in, line) && prices.size() < count; ++i) {
        if (i >= from) prices.push_back(line.substr(line.find(',') + 1));
    }
    return prices;
}

}  // namespace quillmark::testing
