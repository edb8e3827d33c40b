/*
 * Writes and reads the record line that heads a sweep's table, and uses it to decide which tables
 * belong together. ParseSweepTable turns a file's bytes into a record and rows, then holds the
 * rows against ExpectedRows, which rebuilds the slice's settings from the record. MergeSweepSlices
 * takes such tables, has SweepDifference compare each record with the first, and joins the rows
 * once no slice is missing. RecordLine and ParseRecordLine are a pair, so a change to the fields
 * or spelling of one needs the same change in the other.
 */
#include "sweep_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

#include "sweep_options.h"
#include "sweep_runner.h"
#include "tools/replay/replay_options.h"

namespace quillmark {

namespace {

// The closing space belongs to the mark: what follows it is the first field, and a longer word
// that merely begins the same way does not match.
constexpr std::string_view kMark = "# quillmark-sweep ";
// No sweep table comes near this; a bigger file is no table.
constexpr std::size_t kMaxTableBytes = 256u << 20;
// The most slices of a sweep that can be merged: a Kubernetes Indexed Job's
// most completions, and more files than a command line names.
constexpr std::size_t kMaxSlices = 100000;
// The most rows of a whole sweep: a hundred times the settings anyone judges
// by eye, and still a merged table that fits in memory.
constexpr std::uint64_t kMaxRows = 10'000'000;

// Ten significant digits, the same format as the cost column of the rows. ParseSweepTable compares
// the two costs exactly after reading them back, so the formats must stay alike.
std::string Exact(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// Column names may hold any byte; spaces, '%' and '=' would end the field.
std::string Escape(const std::string& text) {
    std::string escaped;
    // Unsigned, so that a byte such as 0xE9 becomes "%E9"; a negative char would be widened and
    // print more than two digits. "bid price" becomes "bid%20price".
    for (const unsigned char c : text) {
        if (c > ' ' && c < 0x7f && c != '%' && c != '=') {
            escaped += static_cast<char>(c);
        } else {
            // Room for '%', two hex digits and the closing null.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            escaped += code;
        }
    }
    return escaped;
}

// Undoes Escape. On false, `out` may hold the part decoded so far; ParseRecordLine then throws and
// drops the whole record.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        // Both digits must lie inside the text, or the range given to from_chars would run past
        // its end.
        if (i + 3 > text.size()) return false;
        const auto r = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // The end pointer is checked too, since from_chars is content with one digit: "%4g" would
        // otherwise read as 4.
        if (r.ec != std::errc{} || r.ptr != text.data() + i + 3) return false;
        out += static_cast<char>(value);
        // Skips the two digits, and the loop's own step skips the '%'.
        i += 2;
    }
    return true;
}

// Reads a number that must fill the whole text: no spaces, no sign for the unsigned types used
// here, nothing left over. An empty or overflowing text gives false.
template <typename T>
bool Whole(std::string_view text, T& value, int base = 10) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size() && !text.empty();
}

std::string ListText(const std::vector<int>& values) {
    return FormatSettingList(values);
}

// Zeros fill the number up to sixteen digits, the length ParseRecordLine insists on.
std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

// Each byte is mixed in before the multiplication, which wraps modulo 2^64 by design. Tables are
// matched by this value, so another hash would set new tables apart from those already written.
std::uint64_t SeriesChecksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Takes the longest run of consecutive values at each step. {1,2,3,5,6,9} gives "1..3", then "5,6"
// because a run of two is no shorter as a range, then "9". The order is kept and nothing is
// sorted, so the same values in another order give another text.
std::string FormatSettingList(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size();) {
        std::size_t end = i + 1;
        while (end < values.size() && values[end] == values[end - 1] + 1) ++end;
        if (!text.empty()) text += ',';
        if (end - i >= 3) {
            text += std::to_string(values[i]) + ".." + std::to_string(values[end - 1]);
        } else {
            text += std::to_string(values[i]);
            if (end - i == 2) text += ',' + std::to_string(values[i + 1]);
        }
        i = end;
    }
    return text;
}

// Fields are parted by single spaces and read back by splitting at whitespace, so no value may
// contain any; that is why the column goes through Escape.
std::string RecordLine(const SweepRecord& r) {
    return std::string(kMark) + "sensitivity=" + ListText(r.sensitivities) +
           " profit=" + ListText(r.profits) + " strength=" + ListText(r.strengths) +
           " learn=" + std::to_string(r.learn) + " cost=" + Exact(r.cost) +
           " column=" + Escape(r.column) + " shard=" + std::to_string(r.shard) + '/' +
           std::to_string(r.shards) + " quotes=" + std::to_string(r.quotes) +
           " bytes=" + std::to_string(r.seriesBytes) + " fnv1a64=" + Hex(r.checksum);
}

// Works in stages: the mark, the split into fields, the set of names, the values, and last the
// limits on size. Each failure leaves as a SweepTableError that names the table.
SweepRecord ParseRecordLine(const std::string& line, const std::string& name) {
    const auto fail = [&](const std::string& why) {
        return SweepTableError("\"" + name + "\" has no first line of quillmark-sweep: " + why);
    };
    if (!line.starts_with(kMark)) throw fail("it begins \"" + line.substr(0, 40) + "\"");
    std::map<std::string, std::string> fields;
    std::istringstream words(line.substr(kMark.size()));
    for (std::string word; words >> word;) {
        // Splits at the first '='. Escape writes a '=' in a column name as "%3D", so a name cannot
        // be split in the wrong place.
        const auto equals = word.find('=');
        if (equals == std::string::npos) throw fail("\"" + word + "\" is no field");
        fields[word.substr(0, equals)] = word.substr(equals + 1);
    }
    const char* const names[] = {"sensitivity", "profit", "shard",    "learn", "cost",
                                 "column",      "quotes", "strength", "bytes", "fnv1a64"};
    for (const char* field : names) {
        if (!fields.contains(field)) throw fail("\"" + std::string(field) + "\" is missing");
    }
    // The loop above found each of the ten names, so a different count can only mean additional
    // ones.
    if (fields.size() != std::size(names)) throw fail("it holds fields unknown here");
    SweepRecord r;
    try {
        r.sensitivities = ParseSettingList("sensitivity", fields["sensitivity"]);
        r.profits = ParseSettingList("profit", fields["profit"]);
        r.strengths = ParseSettingList("strength", fields["strength"]);
        // The option parsers report bad values as UsageError. It is turned into SweepTableError
        // here, because the fault lies in a table and not in the command line.
        r.cost = ParseCost(fields["cost"]);
    } catch (const UsageError& error) {
        throw fail(error.what());
    }
    // Written as "3/8": the slice counted from 1, then the number of slices.
    const std::string& shard = fields["shard"];
    const auto slash = shard.find('/');
    std::size_t quotes = 0;
    std::size_t learn = 0;
    // The range tests rely on the order of the conditions, since `r.shard` and `r.shards` are
    // compared only after both have been read. `learn < quotes` also rules out a series of no
    // quotes, and the bound of 0x7fffffff makes the casts to signed below lossless.
    if (slash == std::string::npos || !Whole(std::string_view(shard).substr(0, slash), r.shard) ||
        !Whole(std::string_view(shard).substr(slash + 1), r.shards) || r.shard < 1 ||
        r.shard > r.shards || !Whole<std::size_t>(fields["learn"], learn) ||
        !Whole<std::size_t>(fields["quotes"], quotes) ||
        !Whole<std::uint64_t>(fields["bytes"], r.seriesBytes) || fields["fnv1a64"].size() != 16 ||
        !Whole<std::uint64_t>(fields["fnv1a64"], r.checksum, 16) ||
        !Unescape(fields["column"], r.column) || quotes > 0x7fffffff || learn >= quotes) {
        throw fail("its numbers do not read");
    }
    // Checked before anything is made for the slices or rows, which a forged
    // line would otherwise have the merge count to the end of memory.
    if (r.shards > kMaxSlices) {
        throw fail("it is one of " + std::to_string(r.shards) + " slices, more than " +
                   std::to_string(kMaxSlices));
    }
    // Counts the rows of the whole sweep and not of this slice, because SweepSettings walks every
    // pair even when it keeps few. 30 sensitivities, 4 profit levels and 1 threshold make 120.
    const std::uint64_t rows =
        std::uint64_t{r.sensitivities.size()} * r.profits.size() * r.strengths.size();
    if (rows > kMaxRows) {
        throw fail("its settings make " + std::to_string(rows) + " rows, more than " +
                   std::to_string(kMaxRows));
    }
    r.learn = static_cast<std::int64_t>(learn);
    r.quotes = static_cast<std::int64_t>(quotes);
    return r;
}

// Values are compared as the text the record line would show, so costs that agree to ten digits
// count as equal. The order of the list decides which difference is reported when there are
// several. The slice number is left out, as slices of one sweep differ in it.
std::string SweepDifference(const SweepRecord& a, const SweepRecord& b) {
    const auto differ = [](const char* field, const std::string& x, const std::string& y) {
        return x == y ? std::string() : std::string(field) + " " + x + " against " + y;
    };
    for (const std::string& difference :
         {differ("the series of", std::to_string(a.seriesBytes) + " bytes",
                 std::to_string(b.seriesBytes) + " bytes"),
          differ("the series with checksum", Hex(a.checksum), Hex(b.checksum)),
          differ("quotes", std::to_string(a.quotes), std::to_string(b.quotes)),
          differ("column", "\"" + a.column + "\"", "\"" + b.column + "\""),
          differ("learn", std::to_string(a.learn), std::to_string(b.learn)),
          differ("cost", Exact(a.cost), Exact(b.cost)),
          differ("sensitivity", ListText(a.sensitivities), ListText(b.sensitivities)),
          differ("profit", ListText(a.profits), ListText(b.profits)),
          differ("strength", ListText(a.strengths), ListText(b.strengths)),
          differ("slices", std::to_string(a.shards), std::to_string(b.shards))}) {
        if (!difference.empty()) return difference;
    }
    return {};
}

std::vector<std::tuple<int, int, int>> ExpectedRows(const SweepRecord& record) {
    std::vector<std::tuple<int, int, int>> rows;
    for (const SweepSetting& setting :
         SweepSettings(record.sensitivities, record.profits, record.shard, record.shards)) {
        for (const int strength : record.strengths)
            rows.emplace_back(setting.sensitivity, setting.profit, strength);
    }
    // Sorted because ParseSweepTable compares this list element by element with the rows it read,
    // which stand in the table in another order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string SweepTableText(const SweepTable& table) {
    std::ostringstream out;
    out << RecordLine(table.record) << '\n';
    WriteSweepCsv(out, table.rows);
    return out.str();
}

SweepTable ParseSweepTable(std::span<const std::uint8_t> bytes, const std::string& name) {
    // Tested before the bytes are copied into a string.
    if (bytes.size() > kMaxTableBytes) {
        throw SweepTableError("\"" + name + "\" is too big for a table of quillmark-sweep");
    }
    const std::string text(bytes.begin(), bytes.end());
    const auto firstEnd = text.find('\n');
    // Without a line break this is the whole text, so a file that is no table at all is refused
    // for its first line before it is called cut short.
    std::string first = text.substr(0, firstEnd);
    // A table saved with CRLF line ends is read as well.
    if (!first.empty() && first.back() == '\r') first.pop_back();
    SweepTable table;
    table.record = ParseRecordLine(first, name);
    // Every table ends with a whole line; one that does not was cut short.
    if (firstEnd == std::string::npos || text.back() != '\n') {
        throw SweepTableError("\"" + name + "\" is cut short: its last line is incomplete");
    }
    std::istringstream rest(text.substr(firstEnd + 1));
    table.rows = ReadSweepCsv(rest, name, 2);

    const SweepRecord& r = table.record;
    std::vector<std::tuple<int, int, int>> held;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const SweepRow& row = table.rows[i];
        if (row.quotes != r.quotes || row.learn != r.learn || row.cost != r.cost) {
            throw SweepTableError("\"" + name + "\" line " + std::to_string(i + 3) +
                                  ": its quotes, learning count or cost are not those of the "
                                  "first line");
        }
        held.emplace_back(row.sensitivity, row.profit, row.minStrength);
    }
    std::sort(held.begin(), held.end());
    const auto expected = ExpectedRows(r);
    // Catches a table cut exactly at a line end, which the test for the last line break lets
    // through. If the rows held are a part of those expected, it is reported as cut short; if any
    // row is foreign or doubled, as the wrong slice. std::includes needs both lists sorted.
    if (held != expected) {
        const bool fewer =
            held.size() < expected.size() &&
            std::includes(expected.begin(), expected.end(), held.begin(), held.end());
        throw SweepTableError(
            "\"" + name + "\" " + (fewer ? "is cut short: " : "does not hold its slice: ") +
            std::to_string(held.size()) + " rows where slice " + std::to_string(r.shard) + "/" +
            std::to_string(r.shards) + " has " + std::to_string(expected.size()));
    }
    return table;
}

// `names` runs parallel to `slices` and must be at least as long. No slices give an empty table
// and no error.
SweepTable MergeSweepSlices(const std::vector<SweepTable>& slices,
                            const std::vector<std::string>& names) {
    SweepTable merged;
    if (slices.empty()) return merged;
    const SweepRecord& first = slices.front().record;
    std::map<std::size_t, std::string> given;
    std::vector<std::vector<SweepRow>> tables;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const SweepRecord& r = slices[i].record;
        if (const std::string difference = SweepDifference(first, r); !difference.empty()) {
            throw SweepTableError("\"" + names[i] + "\" is of another sweep than \"" + names[0] +
                                  "\": " + difference);
        }
        // emplace leaves an entry that is already there untouched, so on a repeat `at` still holds
        // the name of the earlier table for the message.
        const auto [at, added] = given.emplace(r.shard, names[i]);
        if (!added) {
            throw SweepTableError("slice " + std::to_string(r.shard) + "/" +
                                  std::to_string(r.shards) + " is given twice: \"" + at->second +
                                  "\" and \"" + names[i] + "\"");
        }
        tables.push_back(slices[i].rows);
    }
    std::string missing;
    // Collects all the gaps before throwing, so one message can read "slice 2/8, 5/8 is missing".
    for (std::size_t k = 1; k <= first.shards; ++k) {
        if (!given.contains(k)) {
            missing += (missing.empty() ? "" : ", ") + std::to_string(k) + "/" +
                       std::to_string(first.shards);
        }
    }
    if (!missing.empty()) throw SweepTableError("slice " + missing + " is missing");
    merged.record = first;
    // Marked as slice 1/1, so that ExpectedRows gives all settings for it and the merged table can
    // be read back by ParseSweepTable like any other.
    merged.record.shard = 1;
    merged.record.shards = 1;
    merged.rows = MergeSweepTables(tables);
    return merged;
}

}  // namespace quillmark
