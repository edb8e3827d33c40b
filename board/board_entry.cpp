/*
 * Computes what the signal board shows from plain values: time and date texts, bar and column
 * positions, and buy and sell totals for the time frames. Sums and differences are formed in 64
 * bits and cut to 32 bits only when stored, so extreme input ends at a limit instead of wrapping.
 */
#include "board_entry.h"

#include <algorithm>
#include <limits>

namespace quillmark {

namespace {
// Long runs of strong signals must not wrap the totals around.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::string TimeText(const LocalTime& time, int timeCorrector) {
    return std::to_string(static_cast<long long>(time.hour) + timeCorrector) + ":" +
           std::to_string(time.minute) + ":" + std::to_string(time.second);
}

std::string DateText(const LocalTime& time) {
    const std::string year = std::to_string(time.year);
    return std::to_string(time.day) + ":" + std::to_string(time.month) + ":" +
           (year.size() > 2 ? year.substr(2, 2) : std::string());
}

std::int32_t BarTop(int boardHeight, int strength) {
    // A board 300 high and a strength of 100 give 159; a strength above the height gives a
    // negative top.
    return Saturate(static_cast<std::int64_t>(boardHeight) - strength - 41);
}

bool ColumnReaches(std::int32_t x, int width) {
    constexpr std::int64_t kMargin = 8;
    const std::int64_t left = x;
    // With these widths x may run from -47 to width + 7.
    return left + kColumnWidth + kMargin > 0 && left - kMargin < width;
}

std::int32_t NextColumnX(const std::vector<BoardEntry>& records) {
    return records.empty() ? kFirstColumnX : records.back().x + kColumnWidth;
}

void RecountFrames(std::array<FrameTally, 4>& frames, const std::vector<BoardEntry>& records,
                   std::int64_t now, std::span<const std::int64_t> newestUpTo) {
    // Without one entry per record, as with the default empty span, the whole list is walked.
    const bool mayStop = newestUpTo.size() == records.size();
    std::array<std::int64_t, 4> buy{};
    std::array<std::int64_t, 4> sell{};
    for (std::size_t i = records.size(); i-- > 0;) {
        if (mayStop && (now - newestUpTo[i]) / 60 > kFrameMinutes.back()) break;
        const BoardEntry& record = records[i];
        const std::int64_t age = (now - record.createdAt) / 60;
        for (std::size_t f = 0; f < frames.size(); ++f) {
            // Division drops the seconds, so a record 15 min 59 s old still counts as 15.
            if (age > kFrameMinutes[f]) continue;
            (record.direction == 0 ? buy[f] : sell[f]) += record.strength;
        }
    }
    for (std::size_t f = 0; f < frames.size(); ++f) {
        FrameTally& frame = frames[f];
        frame.buyTotal = Saturate(buy[f]);
        frame.sellTotal = Saturate(sell[f]);
        if (buy[f] == sell[f]) {
            frame.difference = 0;  // buyLeads keeps its old value
        } else {
            frame.buyLeads = buy[f] > sell[f];
            // Taken from the uncut sums, so two totals at the limit can still differ.
            frame.difference = Saturate(frame.buyLeads ? buy[f] - sell[f] : sell[f] - buy[f]);
        }
    }
}

}  // namespace quillmark
