// History main files that cannot be opened, with the end of the refusal
// that each gets: those a crash, a wrong pick in the file dialog or another
// program leaves behind.
#pragma once

#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/record_codec.h"

namespace quillmark::testing {

struct BadHistory {
    // File is written with `bytes`, Folder makes a directory of that name, and Missing makes
    // nothing, so that the returned path leads nowhere.
    enum Shape { File, Missing, Folder };
    const char* name;
    std::string bytes;
    const char* fault;  // what follows "Cannot open the history \"PATH\": "
    Shape shape = File;
    friend void PrintTo(const BadHistory& history, std::ostream* out) { *out << history.name; }
};

// Makes the history in `folder`; its path.
inline std::string MakeBadHistory(const BadHistory& history, const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / history.name;
    if (history.shape == BadHistory::Folder) std::filesystem::create_directory(path);
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // Empty `bytes` still create a file, which sets empty.his apart from missing.his.
    if (history.shape == BadHistory::File) std::ofstream(path, std::ios::binary) << history.bytes;
    return path.string();
}

inline std::string HistoryBytes(const std::vector<ChartPoint>& points) {
    const auto bytes = EncodeRecords<ChartPoint>(points);
    return std::string(bytes.begin(), bytes.end());
}

inline const std::vector<BadHistory>& BadHistories() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<BadHistory> histories = [] {
        const ChartPoint good{-400, 100, 1.2101, Down, 0};
        // The bad point is the third of four, so a check of the first or last point alone would
        // miss it. The refusal counts from 1 and says "point 3 of 4".
        const auto with = [&](std::int16_t kind, double price) {
            ChartPoint bad = good;
            bad.kind = kind;
            bad.price = price;
            return HistoryBytes({good, good, bad, good});
        };
        // The texts follow from the 24-byte point: 23 bytes hold none, and the 44 bytes of
        // text.his hold one. There the price is read from bytes 8 to 15 and the kind from bytes 16
        // and 17, which are the "xt" of "text": 0x7478, or 29816. The NaN and zero cases use a
        // valid kind, so that the price alone is at fault.
        return std::vector<BadHistory>{
            {"empty.his", "", "the file is empty."},
            {"junk.his", "junk\n", "its 5 bytes hold no whole point of 24 bytes."},
            {"cut.his", HistoryBytes({good}).substr(0, 23),
             "its 23 bytes hold no whole point of 24 bytes."},
            {"text.his", std::string(4, ' ') + "this is a text file, not a chart at all\n",
             "point 1 of 1 is damaged (kind 29816, price 5.2197e+180); it is not a history of "
             "this program."},
            {"kind.his", with(3, 1.2101),
             "point 3 of 4 is damaged (kind 3, price 1.2101); it is not a history of this "
             "program."},
            {"nan.his", with(Up, std::numeric_limits<double>::quiet_NaN()),
             "point 3 of 4 is damaged (kind 2, price nan); it is not a history of this program."},
            {"zero.his", with(Up, 0),
             "point 3 of 4 is damaged (kind 2, price 0); it is not a "
             "history of this program."},
            {"missing.his", "", "cannot read it (No such file or directory).", BadHistory::Missing},
            {"folder.his", "", "cannot read it (Is a directory).", BadHistory::Folder},
        };
    }();
    return histories;
}

}  // namespace quillmark::testing
