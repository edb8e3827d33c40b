/*
 * Gathers journal rows and blind bets into the figures shown for one signal or for the latest
 * decided ones, and words them for display. CardOf and LatestDecided choose which rows count and
 * leave the counting to TrackFigures; both take the blind bets of the whole stream through
 * BlindOf. FiguresText then turns such figures into a translatable message.
 */
#include "signal_card.h"

#include "evaluation/signal_evaluation.h"

namespace quillmark {

namespace {

// Sums over all the days given, whatever days the chosen signals fall on; a stream without blind
// bets gives zero counts.
HitCount BlindOf(const std::vector<BlindDay>& blind, const JournalStream& stream) {
    HitCount total;
    for (const BlindDay& day : blind) {
        if (day.stream != stream) continue;
        total.wins += day.buys.wins;
        total.losses += day.buys.losses;
    }
    return total;
}

}  // namespace

SignalCard CardOf(const JournalRow& signal, const std::vector<JournalRow>& rows,
                  const std::vector<BlindDay>& blind, double costSteps) {
    SignalCard card;
    card.level = signal.level;
    card.repeat = signal.repeat;
    card.outcome = signal.outcome;
    const std::size_t band = StrengthBand(signal.strength);
    card.band = BandName(band);
    // The signal itself is counted too when it is among the rows. Open rows add to the open count
    // only, so they leave the hit rate as it is.
    for (const JournalRow& row : rows) {
        if (row.stream == signal.stream && row.side == signal.side &&
            StrengthBand(row.strength) == band)
            card.alike.Add(row);
    }
    card.alike.blindBuys = BlindOf(blind, signal.stream);
    card.result = ResultOf(card.alike.Total(), signal.stream.profit, costSteps);
    return card;
}

TrackFigures LatestDecided(const std::vector<JournalRow>& rows, const std::vector<BlindDay>& blind,
                           std::size_t count) {
    TrackFigures figures;
    std::size_t taken = 0;
    // Walks from the newest row back, and open rows do not use up the count: of hit, open, miss,
    // miss a count of 3 takes both misses and the hit.
    for (auto row = rows.rbegin(); row != rows.rend() && taken < count; ++row) {
        if (row->outcome == JournalOutcome::Open) continue;
        figures.Add(*row);
        ++taken;
    }
    // The first row's stream stands for all, so the rows must be of one stream.
    if (!rows.empty()) figures.blindBuys = BlindOf(blind, rows.front().stream);
    return figures;
}

UserText FiguresText(const TrackFigures& figures) {
    const HitCount total = figures.Total();
    double base = 0;
    const std::string baseText = figures.Base(base) ? RateText(base, 3) : std::string("-");
    // With nothing decided there is no interval to show, but the base rate may still be known, so
    // it stays in the text.
    if (total.Decided() == 0)
        return {"Journal",
                QT_TRANSLATE_NOOP("Journal", "hit %1 (none decided) base %2"),
                {HitRateText(total), baseText}};
    const RateInterval interval = figures.Interval();
    return {"Journal",
            QT_TRANSLATE_NOOP("Journal", "hit %1 [%2, %3] of %4 base %5"),
            {HitRateText(total), RateText(interval.low, 3), RateText(interval.high, 3),
             std::to_string(total.Decided()), baseText}};
}

UserText OutcomeWord(JournalOutcome outcome) {
    switch (outcome) {
        case JournalOutcome::Hit:
            return {"Journal", QT_TRANSLATE_NOOP("Journal", "hit"), {}};
        case JournalOutcome::Miss:
            return {"Journal", QT_TRANSLATE_NOOP("Journal", "miss"), {}};
        case JournalOutcome::Open:
            break;
    }
    return {"Journal", QT_TRANSLATE_NOOP("Journal", "open"), {}};
}

}  // namespace quillmark
