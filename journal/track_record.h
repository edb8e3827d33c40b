// What the journal says of each instrument and setting: the hit rate of its
// decided signals with its 95% interval against the base rate of blind bets
// on the same quotes, the equity curve at one unit per signal after costs,
// its largest drawdown, and the same week by week.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "evaluation/hit_statistics.h"
#include "journal.h"

namespace quillmark {

struct TrackFigures {
    HitCount buys;
    HitCount sells;
    std::int64_t open = 0;
    HitCount blindBuys;

    // Counts the signal as decided or open.
    void Add(const JournalRow& row);
    HitCount Total() const;
    RateInterval Interval() const { return WilsonInterval(Total()); }
    // The base of these signals' sides; false while it is unknown.
    bool Base(double& base) const;
    // Coloured: the interval leaves the base out, above (1) or below (-1); else 0.
    int Edge() const;
};

struct WeekRecord {
    std::string week;  // its Monday, "2027-01-04"
    TrackFigures figures;
    TradeResult result;
};

struct TrackRecord {
    JournalStream stream;
    TrackFigures figures;
    TradeResult result;
    // The running result in steps after each decided signal, in their order.
    std::vector<double> equity;
    double drawdown = 0;  // the largest fall of the curve from a peak before it (0 at the start)
    std::vector<WeekRecord> weeks;
};

// Per instrument and setting, in that order; a signal's week is its time's.
std::vector<TrackRecord> TrackRecords(const std::vector<JournalRow>& rows,
                                      const std::vector<BlindDay>& blind, double costSteps);

// The Monday of the week of a time text "2027-01-06T..." ("2027-01-04");
// empty when it is no date.
std::string WeekOf(const std::string& time);

// "USDCHF s3 p20", the heading of a record.
std::string RecordName(const JournalStream& stream);

// The report as text: a summary line per record and its week-by-week table.
void WriteTrackRecords(std::ostream& out, const std::vector<TrackRecord>& records,
                       double costSteps);
// The weeks of every record as CSV, with a row "all" per record.
void WriteTrackRecordsCsv(std::ostream& out, const std::vector<TrackRecord>& records);

}  // namespace quillmark
