// The signal board's records and the arithmetic behind them: column
// positions, texts of time and date, and the tallies of the time frames.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quillmark {

// One signal on the board.
struct BoardEntry {
    std::int32_t x = 0;       // left edge of the column; moves with the board
    std::int32_t barTop = 0;  // bar top when made; painting recomputes it
    std::int32_t strength = 0;
    std::int32_t direction = 0;  // 0 buy, 1 sell
    std::string timeText;
    std::string dateText;
    std::int64_t createdAt = 0;  // seconds since 1970-01-01 UTC
    std::string priceText;
};

// Buy against sell strength over one time frame.
struct FrameTally {
    std::int32_t buyTotal = 0;
    std::int32_t sellTotal = 0;
    std::int32_t difference = 0;
    bool buyLeads = false;  // meaningful only when difference is not 0
};

inline constexpr int kFirstColumnX = 50;
inline constexpr int kColumnWidth = 40;  // also the step of every board shift
inline constexpr std::array<int, 4> kFrameMinutes{15, 30, 60, 120};

// Local calendar fields of a moment, as the board shows them.
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// "h:m:s" unpadded, the hour shifted by the corrector and not wrapped.
std::string TimeText(const LocalTime& time, int timeCorrector);
// "d:m:yy" with the third and fourth digits of the year.
std::string DateText(const LocalTime& time);

// Top of a bar above the date and time texts; a strength of 0 still shows a
// bar one pixel high.
std::int32_t BarTop(int boardHeight, int strength);

// Whether a column at x can put any ink on a board `width` wide: its bar,
// its texts (clipped to the column) and a few pixels of margin.
bool ColumnReaches(std::int32_t x, int width);

// The column of the next record: the first at 50, then 40 right of the last.
std::int32_t NextColumnX(const std::vector<BoardEntry>& records);

// Sums the records into the four frames of kFrameMinutes; frames nest, and a
// record from the future counts in all of them. `newestUpTo[i]`, when there is
// one per record, is the newest createdAt of records 0..i: the sum stops where
// every earlier record is too old for any frame, which a long board reaches
// after its first few columns. A clock set back leaves them out of order, and
// the newest of them, not the last, says when to stop.
void RecountFrames(std::array<FrameTally, 4>& frames, const std::vector<BoardEntry>& records,
                   std::int64_t now, std::span<const std::int64_t> newestUpTo = {});

}  // namespace quillmark
