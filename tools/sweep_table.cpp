/*
 * Carries sweep rows between memory, CSV files and the printed table. The slices of a sweep go out
 * through WriteSweepCsv and come back through ReadSweepCsv, which checks each row on its own;
 * MergeSweepTables then checks the rows against each other and sorts them. Wins and losses are
 * what counts: the hit rate in the file is for its readers and is not read back.
 */
#include "sweep_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iomanip>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "price_series.h"

namespace quillmark {

namespace {

// ReadSweepCsv compares the first line with this text exactly and then takes fields by position. A
// new or moved column therefore means changing kCsvFields, the writer and the reader's indexes
// together, and tables written before are refused.
constexpr const char* kCsvHeader =
    "sensitivity,profit,quotes,learn,signals,scored,wins,losses,open,hit_rate,buy_wins,"
    "buy_losses,sell_wins,sell_losses";
constexpr std::size_t kCsvFields = 14;
// The largest number a table file may hold. It keeps the products in SortSweepTable within 64 bits
// for rows read from files.
constexpr std::int64_t kMaxCount = 0x7fffffff;

std::int64_t Decided(const HitCount& count) {
    return count.wins + count.losses;
}

// The rate in the CSV: four decimals, empty without a decided signal.
std::string CsvRate(const HitCount& count) {
    if (Decided(count) == 0) return "";
    char text[16];
    std::snprintf(text, sizeof text, "%.4f",
                  static_cast<double>(count.wins) / static_cast<double>(Decided(count)));
    return text;
}

// Takes the field only if all of it is a number from 0 to kMaxCount: "", " 5", "12x" and "-1" are
// refused. A value too large for T comes back as an error from from_chars, not as a wrapped
// number.
template <typename T>
T Number(std::string_view field, const std::string& where) {
    T value{};
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    if (result.ec != std::errc{} || result.ptr != field.data() + field.size() || value < 0 ||
        value > kMaxCount) {
        throw SweepTableError(where + ": \"" + std::string(field) + "\" is no count");
    }
    return value;
}

}  // namespace

void SortSweepTable(std::vector<SweepRow>& rows) {
    std::sort(rows.begin(), rows.end(), [](const SweepRow& a, const SweepRow& b) {
        const HitCount x = a.Total();
        const HitCount y = b.Total();
        if ((Decided(x) == 0) != (Decided(y) == 0)) return Decided(y) == 0;
        // Rates compared as fractions, so that no rounding orders them; counts
        // stay below 2^31, so the products fit.
        const std::int64_t left = x.wins * Decided(y);
        const std::int64_t right = y.wins * Decided(x);
        if (left != right) return left > right;
        if (Decided(x) != Decided(y)) return Decided(x) > Decided(y);
        // Settles what is still equal. As long as no setting occurs twice, the order does not
        // depend on the order of the input, so merged slices sort like a single run.
        return std::pair(a.sensitivity, a.profit) < std::pair(b.sensitivity, b.profit);
    });
}

void WriteSweepCsv(std::ostream& out, const std::vector<SweepRow>& rows) {
    out << kCsvHeader << '\n';
    for (const SweepRow& row : rows) {
        // The totals could be worked out from the buy and sell columns; they are written as well,
        // and the reader uses them as a check.
        const HitCount total = row.Total();
        out << row.sensitivity << ',' << row.profit << ',' << row.quotes << ',' << row.learn << ','
            << row.signals << ',' << row.scored << ',' << total.wins << ',' << total.losses << ','
            << row.open << ',' << CsvRate(total) << ',' << row.buy.wins << ',' << row.buy.losses
            << ',' << row.sell.wins << ',' << row.sell.losses << '\n';
    }
}

std::vector<SweepRow> ReadSweepCsv(std::istream& in, const std::string& name) {
    std::string line;
    const auto next = [&] {
        if (!std::getline(in, line)) return false;
        // Drops the carriage return of files with Windows line ends; otherwise the header would
        // not match and the last field would be no number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    if (!next() || line != kCsvHeader) {
        throw SweepTableError("\"" + name + "\" is no table of quillmark-sweep");
    }
    std::vector<SweepRow> rows;
    for (std::size_t number = 2; next(); ++number) {
        const std::string where = "\"" + name + "\" line " + std::to_string(number);
        const std::vector<std::string> f = SplitCsvLine(line);
        if (f.size() != kCsvFields) {
            throw SweepTableError(where + ": " + std::to_string(kCsvFields) + " fields expected");
        }
        SweepRow row;
        row.sensitivity = Number<int>(f[0], where);
        row.profit = Number<int>(f[1], where);
        row.quotes = Number<std::int64_t>(f[2], where);
        row.learn = Number<std::int64_t>(f[3], where);
        row.signals = Number<std::int64_t>(f[4], where);
        row.scored = Number<std::int64_t>(f[5], where);
        // Field 9, the hit rate, is passed over; fields 6 and 7, the totals, are only compared
        // below.
        row.open = Number<std::int64_t>(f[8], where);
        row.buy = {Number<std::int64_t>(f[10], where), Number<std::int64_t>(f[11], where)};
        row.sell = {Number<std::int64_t>(f[12], where), Number<std::int64_t>(f[13], where)};
        const HitCount total = row.Total();
        // Buys of 3 wins and 1 loss, sells of 2 and 2, and 1 open need totals of 5 and 3 and a
        // scored count of 9. Settings start at 1, though Number would accept 0.
        if (row.sensitivity < 1 || row.profit < 1 ||
            total.wins != Number<std::int64_t>(f[6], where) ||
            total.losses != Number<std::int64_t>(f[7], where) ||
            Decided(total) + row.open != row.scored) {
            throw SweepTableError(where + ": the counts do not add up");
        }
        rows.push_back(row);
    }
    // The loop ends in the same way at the end of the file and on a read error; without this test
    // a table cut short by an error would pass as complete.
    if (in.bad()) throw SweepTableError("error while reading \"" + name + "\"");
    return rows;
}

void PrintSweepTable(std::ostream& out, const std::vector<SweepRow>& rows) {
    const char* const names[] = {"sensitivity", "profit", "signals",  "scored",  "wins",
                                 "losses",      "open",   "hit_rate", "buy_hit", "sell_hit"};
    // setw holds for the next item only, so it is repeated for every column. The names must stay
    // in the order of the values below.
    for (const char* name : names) out << std::setw(12) << name;
    out << '\n';
    for (const SweepRow& row : rows) {
        const HitCount total = row.Total();
        out << std::setw(12) << row.sensitivity << std::setw(12) << row.profit << std::setw(12)
            << row.signals << std::setw(12) << row.scored << std::setw(12) << total.wins
            << std::setw(12) << total.losses << std::setw(12) << row.open << std::setw(12)
            << HitRateText(total) << std::setw(12) << HitRateText(row.buy) << std::setw(12)
            << HitRateText(row.sell) << '\n';
    }
}

std::vector<SweepRow> MergeSweepTables(const std::vector<std::vector<SweepRow>>& tables) {
    std::vector<SweepRow> rows;
    std::set<std::pair<int, int>> settings;
    for (const auto& table : tables) {
        for (const SweepRow& row : table) {
            // Each row is held against the first one kept, which makes all of them agree with each
            // other. Empty tables add nothing and are accepted.
            if (!rows.empty() &&
                (row.quotes != rows.front().quotes || row.learn != rows.front().learn)) {
                throw SweepTableError(
                    "the tables are not of one sweep: " + std::to_string(rows.front().quotes) +
                    " quotes learning on " + std::to_string(rows.front().learn) + " against " +
                    std::to_string(row.quotes) + " learning on " + std::to_string(row.learn));
            }
            // The insertion fails for a setting already seen, also when both rows are in the same
            // table.
            if (!settings.emplace(row.sensitivity, row.profit).second) {
                throw SweepTableError("sensitivity " + std::to_string(row.sensitivity) +
                                      " with profit " + std::to_string(row.profit) +
                                      " is in more than one table");
            }
            rows.push_back(row);
        }
    }
    SortSweepTable(rows);
    return rows;
}

}  // namespace quillmark
