/*
 * Derives a row's figures from its counts, and writes, reads, sorts, prints and joins tables of
 * such rows. FiguresOf is the common source of the figures for both the CSV and the printed table.
 * ReadSweepCsv takes the counts from a line, has SweepCsvLine write the line anew and accepts it
 * only if the two are equal. MergeSweepTables gathers the rows of several tables and leaves their
 * order to SortSweepTable. The column order is kept by hand in three places: the header text,
 * SweepCsvLine and the field indexes of ReadSweepCsv.
 */
#include "sweep_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

#include "evaluation/signal_evaluation.h"
#include "tools/common/price_series.h"

namespace quillmark {

namespace {

constexpr const char* kCsvHeader =
    "sensitivity,profit,min_strength,quotes,learn,signals,scored,wins,losses,open,hit_rate,"
    "hit_low,hit_high,buy_base,sell_base,base,edge,mean_steps,total_steps,mean_price,total_price,"
    "buy_wins,buy_losses,sell_wins,sell_losses,base_wins,base_losses,cost,price_step,points";
// The number of names in kCsvHeader; both change together.
constexpr std::size_t kCsvFields = 30;
// The largest 32-bit signed value. It fits the int fields, and sums of a few such counts stay far
// from overflowing 64 bits.
constexpr std::int64_t kMaxCount = 0x7fffffff;

// A rate in the CSV: four decimals, empty when it is unknown.
std::string CsvRate(bool known, double rate) {
    return known ? RateText(rate, 4) : std::string();
}

// Costs and steps as short as they read back exactly.
std::string Exact(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The whole field must be a number from 0 to kMaxCount. Zero passes here; ReadSweepCsv itself
// refuses it for the fields that start at 1.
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

double Amount(std::string_view field, const std::string& where) {
    double value = 0;
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars also accepts "inf" and "nan", so finiteness is tested separately.
    if (result.ec != std::errc{} || result.ptr != field.data() + field.size() ||
        !std::isfinite(value) || value < 0) {
        throw SweepTableError(where + ": \"" + std::string(field) + "\" is no amount");
    }
    return value;
}

}  // namespace

// The interval and the result are taken over buys and sells together, while the base is weighed
// from the blind buys and the row's own two sides. The edge is strict: a lower end equal to the
// base, or a base that is not known, gives none.
RowFigures FiguresOf(const SweepRow& row) {
    RowFigures figures;
    const HitCount total = row.Total();
    figures.interval = WilsonInterval(total);
    figures.rates = BaseRates(row.blindBuys);
    figures.baseKnown = figures.rates.RowBase(row.buy, row.sell, figures.base);
    figures.edge = figures.baseKnown && figures.interval.low > figures.base;
    figures.result = ResultOf(total, row.profit, row.cost);
    return figures;
}

void SortSweepTable(std::vector<SweepRow>& rows) {
    // Pairs of lower end and row index. The indexes are sorted while `rows` stays as it is, since
    // the comparison looks rows up by index until the end.
    std::vector<std::pair<double, std::size_t>> keys;
    std::vector<SweepRow> sorted;
    sorted.reserve(rows.size());
    // The lower ends computed once per row: the same counts give the same
    // double wherever the table is made.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        keys.emplace_back(WilsonInterval(rows[i].Total()).low, i);
    }
    std::sort(keys.begin(), keys.end(), [&](const auto& x, const auto& y) {
        const SweepRow& a = rows[x.second];
        const SweepRow& b = rows[y.second];
        const std::int64_t da = a.Total().Decided();
        const std::int64_t db = b.Total().Decided();
        // Rows without a decided signal are settled before the lower ends are looked at, so
        // whatever interval such a row gets has no effect on its place.
        if ((da == 0) != (db == 0)) return db == 0;
        if (x.first != y.first) return x.first > y.first;
        if (da != db) return da > db;
        // The setting is the last tie-break. Where settings are unique, the order then does not
        // depend on how the rows came in, so a merged table is ordered like that of a single run.
        return std::tie(a.sensitivity, a.profit, a.minStrength) <
               std::tie(b.sensitivity, b.profit, b.minStrength);
    });
    for (const auto& key : keys) sorted.push_back(rows[key.second]);
    rows = std::move(sorted);
}

// The line without its line break. Its text must depend on nothing but the row: ReadSweepCsv
// compares it character by character, so a change of rounding or format makes it refuse tables
// written before.
std::string SweepCsvLine(const SweepRow& row) {
    const HitCount total = row.Total();
    const RowFigures f = FiguresOf(row);
    // Guards the division for the hit rate. With 30 wins and 10 losses it is 30 / 40 = 0.75; with
    // nothing decided the field stays empty.
    const bool decided = total.Decided() > 0;
    std::ostringstream out;
    out << row.sensitivity << ',' << row.profit << ',' << row.minStrength << ',' << row.quotes
        << ',' << row.learn << ',' << row.signals << ',' << row.scored << ',' << total.wins << ','
        << total.losses << ',' << row.open << ','
        << CsvRate(
               decided,
               decided ? static_cast<double>(total.wins) / static_cast<double>(total.Decided()) : 0)
        << ',' << CsvRate(decided, f.interval.low) << ',' << CsvRate(decided, f.interval.high)
        << ',' << CsvRate(f.rates.known, f.rates.buy) << ',' << CsvRate(f.rates.known, f.rates.sell)
        << ',' << CsvRate(f.baseKnown, f.base) << ',' << (f.edge ? "yes" : "no") << ','
        << StepsText(f.result.meanSteps) << ',' << StepsText(f.result.totalSteps) << ','
        << PriceAmountText(f.result.meanSteps * row.priceStep) << ','
        << PriceAmountText(f.result.totalSteps * row.priceStep) << ',' << row.buy.wins << ','
        << row.buy.losses << ',' << row.sell.wins << ',' << row.sell.losses << ','
        << row.blindBuys.wins << ',' << row.blindBuys.losses << ',' << Exact(row.cost) << ','
        << Exact(row.priceStep) << ',' << row.points;
    return out.str();
}

void WriteSweepCsv(std::ostream& out, const std::vector<SweepRow>& rows) {
    out << kCsvHeader << '\n';
    for (const SweepRow& row : rows) out << SweepCsvLine(row) << '\n';
}

std::vector<SweepRow> ReadSweepCsv(std::istream& in, const std::string& name,
                                   std::size_t firstLine) {
    std::string line;
    // Drops a trailing '\r', because both the header and the rows are compared exactly with text
    // that has none.
    const auto next = [&] {
        if (!std::getline(in, line)) return false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    if (!next() || line != kCsvHeader) {
        throw SweepTableError("\"" + name + "\" line " + std::to_string(firstLine) +
                              ": not the column names of a table of quillmark-sweep");
    }
    std::vector<SweepRow> rows;
    for (std::size_t number = firstLine + 1; next(); ++number) {
        const std::string where = "\"" + name + "\" line " + std::to_string(number);
        const std::vector<std::string> f = SplitCsvLine(line);
        if (f.size() != kCsvFields) {
            throw SweepTableError(where + ": " + std::to_string(kCsvFields) + " fields expected");
        }
        SweepRow row;
        // Only the fields that cannot be derived, and `scored`, are read. The totals, rates, base,
        // edge and results in fields 7, 8 and 10 to 20 are passed over here and covered by the
        // comparison of whole lines below.
        row.sensitivity = Number<int>(f[0], where);
        row.profit = Number<int>(f[1], where);
        row.minStrength = Number<int>(f[2], where);
        row.quotes = Number<std::int64_t>(f[3], where);
        row.learn = Number<std::int64_t>(f[4], where);
        row.signals = Number<std::int64_t>(f[5], where);
        row.scored = Number<std::int64_t>(f[6], where);
        row.open = Number<std::int64_t>(f[9], where);
        row.buy = {Number<std::int64_t>(f[21], where), Number<std::int64_t>(f[22], where)};
        row.sell = {Number<std::int64_t>(f[23], where), Number<std::int64_t>(f[24], where)};
        row.blindBuys = {Number<std::int64_t>(f[25], where), Number<std::int64_t>(f[26], where)};
        row.cost = Amount(f[27], where);
        row.priceStep = Amount(f[28], where);
        row.points = Number<std::int64_t>(f[29], where);
        // With buys 3 won and 1 lost, sells 2 won and 2 lost, and 1 open, `scored` must be 8 + 1 =
        // 9.
        if (row.sensitivity < 1 || row.profit < 1 || row.minStrength < 1 ||
            row.Total().Decided() + row.open != row.scored) {
            throw SweepTableError(where + ": the counts do not add up");
        }
        // Also refuses a number spelled in another way, such as "007" or "2.0" for 2, since the
        // line is written back in one form.
        if (SweepCsvLine(row) != line) {
            throw SweepTableError(where + ": the rates or results are not those of its counts");
        }
        rows.push_back(row);
    }
    // The loop ends alike at the end of the input and on a read error; only this tells them apart,
    // so that half a table is not returned as a whole one.
    if (in.bad()) throw SweepTableError("error while reading \"" + name + "\"");
    return rows;
}

void PrintSweepTable(std::ostream& out, const std::vector<SweepRow>& rows) {
    // The same order as the values streamed below; a column added here needs its value there.
    const char* const names[] = {"sensitivity", "profit",     "min_str",  "signals",
                                 "scored",      "wins",       "losses",   "open",
                                 "hit_rate",    "hit_low",    "hit_high", "base",
                                 "edge",        "mean_steps", "buy_hit",  "sell_hit"};
    // setw holds for the next item only, so it is repeated for each. It pads and does not cut, so
    // a longer text pushes its line out of alignment.
    for (const char* name : names) out << std::setw(12) << name;
    out << '\n';
    for (const SweepRow& row : rows) {
        const HitCount total = row.Total();
        const RowFigures f = FiguresOf(row);
        const bool decided = total.Decided() > 0;
        // Shows "-" where the CSV leaves the field empty, so that a column is never blank.
        const auto rate = [](bool known, double value) {
            return known ? RateText(value, 3) : std::string("-");
        };
        out << std::setw(12) << row.sensitivity << std::setw(12) << row.profit << std::setw(12)
            << row.minStrength << std::setw(12) << row.signals << std::setw(12) << row.scored
            << std::setw(12) << total.wins << std::setw(12) << total.losses << std::setw(12)
            << row.open << std::setw(12) << HitRateText(total) << std::setw(12)
            << rate(decided, f.interval.low) << std::setw(12) << rate(decided, f.interval.high)
            << std::setw(12) << rate(f.baseKnown, f.base) << std::setw(12)
            << (f.edge ? "yes" : "no") << std::setw(12)
            << (decided ? StepsText(std::round(f.result.meanSteps * 100) / 100) : "-")
            << std::setw(12) << HitRateText(row.buy) << std::setw(12) << HitRateText(row.sell)
            << '\n';
    }
}

// Compares only the quotes and the learning count, each against the first row taken. Column, cost
// and checksum are not looked at here; MergeSweepSlices has compared the records before it calls
// this.
std::vector<SweepRow> MergeSweepTables(const std::vector<std::vector<SweepRow>>& tables) {
    std::vector<SweepRow> rows;
    std::set<std::tuple<int, int, int>> settings;
    for (const auto& table : tables) {
        for (const SweepRow& row : table) {
            if (!rows.empty() &&
                (row.quotes != rows.front().quotes || row.learn != rows.front().learn)) {
                throw SweepTableError(
                    "the tables are not of one sweep: " + std::to_string(rows.front().quotes) +
                    " quotes learning on " + std::to_string(rows.front().learn) + " against " +
                    std::to_string(row.quotes) + " learning on " + std::to_string(row.learn));
            }
            // `second` is false when the setting is already in the set. A setting repeated within
            // a single table is caught in the same way.
            if (!settings.emplace(row.sensitivity, row.profit, row.minStrength).second) {
                throw SweepTableError("sensitivity " + std::to_string(row.sensitivity) +
                                      " with profit " + std::to_string(row.profit) +
                                      " and strength " + std::to_string(row.minStrength) +
                                      " is in more than one table");
            }
            rows.push_back(row);
        }
    }
    // Joined rows still stand table by table, so even slices that were each in order need sorting
    // again.
    SortSweepTable(rows);
    return rows;
}

}  // namespace quillmark
