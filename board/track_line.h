// The board header's track line: how the last decided signals of the
// board's instrument and setting did against blind bets, from the journal.
#pragma once

#include <QColor>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>

class QSettings;

namespace quillmark {

class Journal;
struct JournalStream;
struct TrackFigures;

// How many decided signals the line counts, in the program's settings.
inline constexpr char kTrackedSignalsKey[] = "Board/TrackedSignals";
inline constexpr int kDefaultTrackedSignals = 50;
inline constexpr int kMostTrackedSignals = 10000;

// The settings' count when it is a number from 1 to kMostTrackedSignals;
// anything else gives kDefaultTrackedSignals.
int TrackedSignals(const QSettings& settings);

struct TrackLine {
    QString text;  // empty: no line
    QColor colour;
};

// "last decided: hit 0.540 [0.401, 0.673] of 50 base 0.487", green where
// the interval lies above the base, red below it, the header's colour
// otherwise; no line without a decided signal.
TrackLine TrackLineOf(const TrackFigures& figures);

// Reads the line from the journal. Opening a journal checks the whole file,
// so it stays open between reads; a read of the line itself costs the last
// `count` decided rows of the stream.
class TrackLineReader {
public:
    TrackLineReader();
    ~TrackLineReader();
    TrackLineReader(const TrackLineReader&) = delete;
    TrackLineReader& operator=(const TrackLineReader&) = delete;

    // No line when the journal cannot be read; it is tried again next time.
    TrackLine Read(const std::string& journalPath, const JournalStream& stream, std::size_t count);

private:
    std::unique_ptr<Journal> m_journal;
};

}  // namespace quillmark
