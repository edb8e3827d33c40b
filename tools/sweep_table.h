// The results of a settings sweep: one row per sensitivity and profit level,
// as a CSV table that the slices of a sweep are merged from, and as the
// table printed for the user.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "signal_evaluation.h"

namespace quillmark {

struct SweepRow {
    int sensitivity = 0;
    int profit = 0;
    std::int64_t quotes = 0;   // of the series
    std::int64_t learn = 0;    // quotes learned on before scoring began
    std::int64_t signals = 0;  // every signal of the replay
    std::int64_t scored = 0;   // those after the learning quotes
    HitCount buy;
    HitCount sell;
    std::int64_t open = 0;

    HitCount Total() const { return {buy.wins + sell.wins, buy.losses + sell.losses}; }
    bool operator==(const SweepRow&) const = default;
};

// A table file whose content cannot be a sweep's table; the message says why.
class SweepTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The best hit rate first; rows without a decided signal last. Ties: more
// decided signals first, then by sensitivity and profit level.
void SortSweepTable(std::vector<SweepRow>& rows);

void WriteSweepCsv(std::ostream& out, const std::vector<SweepRow>& rows);
// Reads a table of WriteSweepCsv; `name` names it in the messages.
std::vector<SweepRow> ReadSweepCsv(std::istream& in, const std::string& name);

// The table for the user: aligned columns, rates with three decimals.
void PrintSweepTable(std::ostream& out, const std::vector<SweepRow>& rows);

// The slices of one sweep joined and sorted. Throws SweepTableError when they
// are not of one series and learning count, or hold a setting twice.
std::vector<SweepRow> MergeSweepTables(const std::vector<std::vector<SweepRow>>& tables);

}  // namespace quillmark
