/*
 * Builds the track record of each stream from journal rows and blind bets, and writes it as text
 * or CSV. TrackRecords first counts the rows per stream and per week, then adds the blind bets,
 * and only then derives results and drawdowns from the finished counts. The writers format what it
 * returns, sharing Cells for the table rows. Steps are the unit throughout: a hit wins the
 * stream's profit, a miss loses as much, and each decided signal pays the costs.
 */
#include "track_record.h"

#include "evaluation/signal_evaluation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace quillmark {

namespace {

double Steps(const JournalRow& row, double costSteps) {
    const double profit = row.stream.profit;
    // With a profit of 20 and costs of 1.5 a hit gives 18.5 and a miss -21.5. Anything but a hit
    // counts as a miss, so open rows must be left out before.
    return (row.outcome == JournalOutcome::Hit ? profit : -profit) - costSteps;
}

std::string Rate(bool known, double rate) {
    return known ? RateText(rate, 3) : "-";
}

std::string Signed(double steps) {
    const std::string text = StepsText(steps);
    // Adds only the plus; zero stays without a sign.
    return steps > 0 ? "+" + text : text;
}

// Nine fields in the order of both writers' headings, from signals to steps; a change here must be
// made in both headings too. The signals are the decided and the open ones together.
std::string Cells(const TrackFigures& f, const TradeResult& result, char separator) {
    const HitCount total = f.Total();
    const RateInterval interval = f.Interval();
    double base = 0;
    const bool baseKnown = f.Base(base);
    const bool decided = total.Decided() > 0;
    const std::string s(1, separator);
    return std::to_string(total.Decided() + f.open) + s + std::to_string(total.wins) + s +
           std::to_string(total.losses) + s + std::to_string(f.open) + s + HitRateText(total) + s +
           Rate(decided, interval.low) + s + Rate(decided, interval.high) + s +
           Rate(baseKnown, base) + s + StepsText(result.totalSteps);
}

}  // namespace

void TrackFigures::Add(const JournalRow& row) {
    if (row.outcome == JournalOutcome::Open) {
        ++open;
        return;
    }
    // The sides are kept apart because the base rate depends on how many of the signals are buys
    // and how many sells.
    HitCount& side = row.side == Side::Buy ? buys : sells;
    ++(row.outcome == JournalOutcome::Hit ? side.wins : side.losses);
}

HitCount TrackFigures::Total() const {
    return {buys.wins + sells.wins, buys.losses + sells.losses};
}

bool TrackFigures::Base(double& base) const {
    // Blind bets are counted for buys only; BaseRates derives the base for this mix of sides from
    // them. The result must be tested before base is used.
    return BaseRates(blindBuys).RowBase(buys, sells, base);
}

int TrackFigures::Edge() const {
    double base = 0;
    if (Total().Decided() == 0 || !Base(base)) return 0;
    const RateInterval interval = Interval();
    // Both comparisons are strict, so a base equal to a limit is no edge. An interval of [0.231,
    // 0.882] gives 0 for a base of 0.490, 1 for 0.200 and -1 for 0.900.
    if (interval.low > base) return 1;
    if (interval.high < base) return -1;
    return 0;
}

std::string WeekOf(const std::string& time) {
    int y = 0;
    unsigned m = 0, d = 0;
    // The widths stop the scan after the date, so a full time text and a bare day both work.
    if (time.size() < 10 || std::sscanf(time.c_str(), "%4d-%2u-%2u", &y, &m, &d) != 3) return {};
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(m),
                                           std::chrono::day(d)};
    // Refuses days the calendar does not have, such as 2027-02-30.
    if (!date.ok()) return {};
    const std::chrono::sys_days day(date);
    const std::chrono::weekday weekday(day);
    // The difference of two weekdays is 0 to 6 days, never negative, so a Sunday goes back six
    // days: 2027-01-10 gives 2027-01-04, and 2027-01-03 gives 2026-12-28, across the year's end.
    const std::chrono::year_month_day monday(day - (weekday - std::chrono::Monday));
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(monday.year()),
                  static_cast<unsigned>(monday.month()), static_cast<unsigned>(monday.day()));
    return text;
}

std::string RecordName(const JournalStream& stream) {
    return stream.instrument + " s" + std::to_string(stream.sensitivity) + " p" +
           std::to_string(stream.profit);
}

std::vector<TrackRecord> TrackRecords(const std::vector<JournalRow>& rows,
                                      const std::vector<BlindDay>& blind, double costSteps) {
    // The maps order the records by stream, and the weeks by their text, which for these dates is
    // the order of time. Rows whose time is no date share the week with the empty name, which
    // comes first.
    std::map<JournalStream, TrackRecord> records;
    std::map<JournalStream, std::map<std::string, WeekRecord>> weeks;
    for (const JournalRow& row : rows) {
        TrackRecord& record = records[row.stream];
        record.stream = row.stream;
        record.figures.Add(row);
        const std::string week = WeekOf(row.time);
        WeekRecord& w = weeks[row.stream][week];
        w.week = week;
        w.figures.Add(row);
        if (row.outcome == JournalOutcome::Open) continue;
        // The curve adds up in the order of the rows, so they must come in the order the signals
        // are to be counted.
        const double before = record.equity.empty() ? 0 : record.equity.back();
        record.equity.push_back(before + Steps(row, costSteps));
    }
    for (const BlindDay& day : blind) {
        const auto found = records.find(day.stream);
        // Blind bets alone make no record: a stream without signals is left out.
        if (found == records.end()) continue;
        HitCount& all = found->second.figures.blindBuys;
        all.wins += day.buys.wins;
        all.losses += day.buys.losses;
        const auto week = weeks[day.stream].find(WeekOf(day.day));
        // Bets of a week without signals count for the whole record but in no week, so the weeks'
        // blind bets may add up to less than the record's.
        if (week == weeks[day.stream].end()) continue;
        week->second.figures.blindBuys.wins += day.buys.wins;
        week->second.figures.blindBuys.losses += day.buys.losses;
    }
    std::vector<TrackRecord> result;
    for (auto& [stream, record] : records) {
        const int profit = stream.profit;
        record.result = ResultOf(record.figures.Total(), profit, costSteps);
        // The peak starts at 0, so a loss from the first signal on counts as a fall. A curve of
        // 18.5, -3, -24.5 has its peak at 18.5 and a drawdown of 43.
        double peak = 0;
        for (const double value : record.equity) {
            peak = std::max(peak, value);
            record.drawdown = std::max(record.drawdown, peak - value);
        }
        for (auto& [name, week] : weeks[stream]) {
            week.result = ResultOf(week.figures.Total(), profit, costSteps);
            // The week is copied, so its result has to be set before.
            record.weeks.push_back(week);
        }
        result.push_back(std::move(record));
    }
    return result;
}

void WriteTrackRecords(std::ostream& out, const std::vector<TrackRecord>& records,
                       double costSteps) {
    if (records.empty()) out << "no signals in the journal\n";
    for (const TrackRecord& record : records) {
        const TrackFigures& f = record.figures;
        const HitCount total = f.Total();
        const RateInterval interval = f.Interval();
        double base = 0;
        const bool baseKnown = f.Base(base);
        const bool decided = total.Decided() > 0;
        out << RecordName(record.stream) << ": " << total.Decided() << " decided, " << f.open
            << " open; hit " << HitRateText(total) << " [" << Rate(decided, interval.low) << ", "
            << Rate(decided, interval.high) << "], base " << Rate(baseKnown, base) << ", edge "
            << (f.Edge() > 0 ? "yes" : "no") << "; after costs of " << StepsText(costSteps)
            << " steps: " << Signed(record.result.totalSteps) << " steps ("
            << Signed(record.result.meanSteps) << " per signal), largest drawdown "
            << StepsText(record.drawdown) << " steps\n";
        out << "  week        signals hits misses open hit   low   high  base  steps\n";
        for (const WeekRecord& week : record.weeks) {
            out << "  " << week.week << "  " << Cells(week.figures, week.result, ' ') << '\n';
        }
    }
}

void WriteTrackRecordsCsv(std::ostream& out, const std::vector<TrackRecord>& records) {
    // Written even without records, so the output then is the heading alone.
    out << "instrument,sensitivity,profit,week,signals,hits,misses,open,hit_rate,hit_low,"
           "hit_high,base,steps\n";
    for (const TrackRecord& record : records) {
        const std::string head = record.stream.instrument + ',' +
                                 std::to_string(record.stream.sensitivity) + ',' +
                                 std::to_string(record.stream.profit) + ',';
        for (const WeekRecord& week : record.weeks)
            out << head << week.week << ',' << Cells(week.figures, week.result, ',') << '\n';
        // The row "all" uses the record's own figures and not the sum of its weeks, so its blind
        // bets include weeks without signals.
        out << head << "all," << Cells(record.figures, record.result, ',') << '\n';
    }
}

}  // namespace quillmark
