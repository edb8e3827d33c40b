/*
 * Turns the latest decided signals of one journal stream into a short coloured text. Read fetches
 * the decided rows and the blind days through a journal it keeps between calls, LatestDecided
 * reduces them to figures, and TrackLineOf words and colours those.
 */
#include "track_line.h"

#include <QCoreApplication>
#include <QSettings>

#include "board_colors.h"
#include "journal/journal.h"
#include "journal/signal_card.h"
#include "widgets/translated_text.h"

namespace quillmark {

int TrackedSignals(const QSettings& settings) {
    bool number = false;
    const int count = settings.value(QString::fromLatin1(kTrackedSignalsKey)).toInt(&number);
    // Text that is no number leaves `number` false; 0 and 10001 are numbers out of range, so all
    // of these give 50.
    return number && count >= 1 && count <= kMostTrackedSignals ? count : kDefaultTrackedSignals;
}

TrackLine TrackLineOf(const TrackFigures& figures) {
    if (figures.Total().Decided() == 0) return {};
    const int edge = figures.Edge();
    return {QCoreApplication::translate("TrackLine", "last decided: %1")
                .arg(Translated(FiguresText(figures))),
            edge > 0   ? board_colors::kAboveBase
            : edge < 0 ? board_colors::kBelowBase
                       : board_colors::kNeutral};
}

TrackLineReader::TrackLineReader() = default;
TrackLineReader::~TrackLineReader() = default;

TrackLine TrackLineReader::Read(const std::string& journalPath, const JournalStream& stream,
                                std::size_t count) {
    try {
        // A journal kept for another path is dropped here, so that the next line opens the right
        // one.
        if (m_journal && m_journal->Path() != journalPath) m_journal.reset();
        if (!m_journal) m_journal = std::make_unique<Journal>(journalPath, true);
        const JournalQuery query{{}, stream, {}};
        return TrackLineOf(LatestDecided(m_journal->LastDecided(stream, count),
                                         m_journal->BlindDays(query), count));
    } catch (const JournalError&) {
        // Makes the next Read open the journal afresh rather than reuse the one that failed.
        m_journal.reset();
        return {};
    }
}

}  // namespace quillmark
