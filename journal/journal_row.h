// One signal of the journal: the fields of its signal event, the settings it
// was emitted with, and how the quotes after it decided it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/side.h"

namespace quillmark {

enum class JournalOutcome { Open, Hit, Miss };

// "open", "hit", "miss"; nothing for another text.
std::string_view OutcomeText(JournalOutcome outcome);
std::optional<JournalOutcome> ParseOutcome(std::string_view text);

// An instrument and its settings: whose signals and quotes these are.
struct JournalStream {
    std::string instrument;
    int sensitivity = 0;
    int profit = 0;

    auto operator<=>(const JournalStream&) const = default;
};

struct JournalRow {
    std::int64_t id = 0;  // the journal's number, in the order the signals came
    JournalStream stream;
    Side side = Side::Buy;
    std::int32_t strength = 0;
    std::int32_t level = 0;
    std::int32_t repeat = 0;
    std::string price;        // the price text of the quote
    std::string time;         // the event's time, "2027-01-03T16:40:12.345Z"
    std::int64_t tick = 0;    // the quote's number in its run; -1 without one
    std::int64_t point = -1;  // the chart position; -1 where an old journal did not keep it
    double distance = 0;      // the profit distance in price at the signal
    JournalOutcome outcome = JournalOutcome::Open;
    std::string decidedPrice;  // the price text of the quote that decided it
    std::string decidedTime;   // and when that quote came; both empty while open

    bool operator==(const JournalRow&) const = default;
};

}  // namespace quillmark
