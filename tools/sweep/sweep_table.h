// The results of a settings sweep: one row per sensitivity, profit level and
// strength threshold, as a CSV table that the slices of a sweep are merged
// from, and as the table printed for the user.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "evaluation/hit_statistics.h"

namespace quillmark {

struct SweepRow {
    int sensitivity = 0;
    int profit = 0;
    int minStrength = 1;       // weaker signals are left out of the counts
    std::int64_t quotes = 0;   // of the series
    std::int64_t learn = 0;    // quotes learned on before scoring began
    std::int64_t signals = 0;  // every signal of the replay
    std::int64_t scored = 0;   // those after the learning quotes, at least minStrength
    HitCount buy;
    HitCount sell;
    std::int64_t open = 0;
    HitCount blindBuys;       // buys entered at every scored quote, for the base rates
    double cost = 0;          // price steps paid per decided signal
    double priceStep = 0;     // the price of one step
    std::int64_t points = 0;  // of the chart after the last quote

    HitCount Total() const { return {buy.wins + sell.wins, buy.losses + sell.losses}; }
    bool operator==(const SweepRow&) const = default;
};

// The figures of a row that follow from its counts.
struct RowFigures {
    RateInterval interval;
    BaseRates rates;
    bool baseKnown = false;
    double base = 0;
    bool edge = false;  // the interval's lower end lies above the base
    TradeResult result;
};
RowFigures FiguresOf(const SweepRow& row);

// A table file whose content cannot be a sweep's table; the message says why.
class SweepTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The best lower end of the hit rate's interval first, so that a lucky rate
// of a few signals does not lead; rows without a decided signal last. Ties:
// more decided signals first, then by sensitivity, profit level and threshold.
void SortSweepTable(std::vector<SweepRow>& rows);

// The column names and a line per row.
void WriteSweepCsv(std::ostream& out, const std::vector<SweepRow>& rows);
// Reads a table of WriteSweepCsv; `name` names it in the messages, where its
// column names are line `firstLine`. Each row's line must be the one its
// counts give, so that no figure is taken on trust.
std::vector<SweepRow> ReadSweepCsv(std::istream& in, const std::string& name,
                                   std::size_t firstLine = 1);

// The table for the user: aligned columns, rates with three decimals.
void PrintSweepTable(std::ostream& out, const std::vector<SweepRow>& rows);

// The slices of one sweep joined and sorted. Throws SweepTableError when they
// are not of one series and learning count, or hold a setting twice.
std::vector<SweepRow> MergeSweepTables(const std::vector<std::vector<SweepRow>>& tables);

}  // namespace quillmark
