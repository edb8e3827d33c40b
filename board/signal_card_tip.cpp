/*
 * Finds the board's bar under a point and words the card shown for it. The card text comes from
 * the journal, read afresh on each call: the bar is matched to a journal row, and that row, its
 * fellow rows and the blind days yield the figures. A journal that cannot be read, or a bar
 * without a row, gives a message instead of a card.
 */
#include "signal_card_tip.h"

#include <QCoreApplication>
#include <cmath>

#include "journal/journal.h"
#include "journal/signal_card.h"
#include "widgets/translated_text.h"

namespace quillmark {

namespace {
// Gives the free functions here a tr(). The struct's name is the translation context, so renaming
// it would lose the existing translations.
struct SignalCardTip {
    Q_DECLARE_TR_FUNCTIONS(SignalCardTip)
};
}  // namespace

// The right edge belongs to the next column. The result points into bars and holds only until that
// vector changes; off a bar it is null.
const BoardEntry* BarAt(const std::vector<BoardEntry>& bars, int x) {
    for (const BoardEntry& bar : bars) {
        if (x >= bar.x && x < bar.x + kColumnWidth) return &bar;
    }
    return nullptr;
}

double CardCostSteps(const QSettings& settings) {
    bool number = false;
    const double cost = settings.value(QString::fromLatin1(kCardCostKey)).toDouble(&number);
    // A missing, unreadable, negative or infinite cost counts as 0; the finite test also stops
    // "nan", which converts without an error.
    return number && std::isfinite(cost) && cost >= 0 ? cost : 0;
}

QString SignalCardText(const std::string& journalPath, const std::string& symbol,
                       const ChartSettings& settings, const BoardEntry& bar, double costSteps) {
    const JournalStream stream{symbol, settings.sensitivity, settings.profitLevel};
    const Side side = bar.direction == 0 ? Side::Buy : Side::Sell;
    const bool buy = bar.direction == 0;
    const QString name = buy ? SignalCardTip::tr("buy") : SignalCardTip::tr("sell");
    const QString names = buy ? SignalCardTip::tr("buys") : SignalCardTip::tr("sells");
    std::vector<JournalRow> rows;
    std::vector<BlindDay> blind;
    try {
        const Journal journal(journalPath, true);
        rows = journal.Rows({{}, stream, {}});
        blind = journal.BlindDays({{}, stream, {}});
    } catch (const JournalError& error) {
        return Translated(JournalProblem(journalPath, error));
    }
    // The board shows the strength divided by the divisor; the journal keeps it whole.
    const int divisor = EffectiveStrengthDivisor(settings);
    // Searched from the end, so the last fitting row wins. At divisor 10 a row of strength 57 fits
    // a bar showing 5. The divisor is the present one, so a bar made under another may find no
    // row.
    const JournalRow* signal = nullptr;
    for (auto row = rows.rbegin(); row != rows.rend() && !signal; ++row) {
        if (row->side == side && row->price == bar.priceText &&
            row->strength / divisor == bar.strength)
            signal = &*row;
    }
    if (!signal) {
        return SignalCardTip::tr("%1 %2 at %3: not in the journal (yet)")
            .arg(name)
            .arg(bar.strength)
            .arg(QString::fromStdString(bar.priceText));
    }
    const SignalCard card = CardOf(*signal, rows, blind, costSteps);
    const HitCount decided = card.alike.Total();
    // Each arg() fills the lowest number left, so the calls follow the numbers, not the places in
    // the text: names comes last, as %13.
    return SignalCardTip::tr(
               "%1 %2 at %3, level %4, repeat %5: %6\n"
               "%13 of strength %7 (%8 decided, %9 open): %10\n"
               "result %11 steps after costs of %12 a trade")
        .arg(name)
        .arg(signal->strength)
        .arg(QString::fromStdString(signal->price))
        .arg(card.level)
        .arg(card.repeat)
        .arg(Translated(OutcomeWord(card.outcome)))
        .arg(QString::fromStdString(card.band))
        .arg(decided.Decided())
        .arg(card.alike.open)
        .arg(Translated(FiguresText(card.alike)))
        .arg(QString::fromStdString(StepsText(card.result.totalSteps)))
        .arg(QString::fromStdString(StepsText(costSteps)))
        .arg(names);
}

}  // namespace quillmark
