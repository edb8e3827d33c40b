// One event of an instrument's stream (a signal, the feed, a save, the
// session) and its JSON line, the form other programs read: the program and
// the replay encode every event here, so both write the same lines.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/engine_state.h"
#include "engine/side.h"

namespace quillmark {

// Raised whenever a field is added, renamed or changes meaning.
inline constexpr int kEventVersion = 1;

struct SignalEvent {
    Side side = Side::Buy;
    std::int32_t strength = 0;
    std::int32_t level = 0;   // the deepest level that matched: 10, 15, 20 or 25
    std::int32_t repeat = 0;  // the highest repeat count among the matches of that level
    std::string price;        // the price text of the quote
    std::int64_t tick = 0;    // the quote's number, the first quote 0
    std::int64_t point = 0;   // the chart position: the number of points
};

struct FeedEvent {
    enum class State { Stale, Back, Unreadable };
    State state = State::Stale;
    std::string file;          // the price file
    std::int64_t seconds = 0;  // Stale: the quiet time that makes a feed stale
};

struct SaveEvent {
    bool failed = false;  // false: saved again after a failure
    std::string file;     // Failed: the first file that could not be written
    std::string reason;
};

struct SessionEvent {
    enum class Change { Started, Stopped };
    enum class Stop { User, ProgramEnd, Fault };
    Change change = Change::Started;
    std::string file;  // Started: the price file
    Stop by = Stop::User;
    std::string reason;  // Stopped by a fault: why
};

// The signal the engine just emitted for a side, from its chart and latest
// matches, caused by quote `tick` (-1: by no quote, as when a history opens).
SignalEvent MakeSignalEvent(const EngineState& state, Side side, std::int32_t strength,
                            std::int64_t tick);

using EventBody = std::variant<SignalEvent, FeedEvent, SaveEvent, SessionEvent>;

// What every event of a stream says about itself.
struct EventHead {
    std::uint64_t seq = 0;
    std::chrono::sys_time<std::chrono::milliseconds> time{};
    std::string instrument;
    int sensitivity = 0;
    int profit = 0;
};

// The event as one JSON object and a line end: never a line end inside, so a
// line is one event. Text that is not UTF-8 is kept readable with U+FFFD.
std::string EncodeEvent(const EventHead& head, const EventBody& body);

// "2027-01-03T16:40:12.345Z".
std::string EventTime(std::chrono::sys_time<std::chrono::milliseconds> time);
// The UTC time of a series' time field: "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS[.fff]]" (or with
// "T", and a final "Z"), or whole seconds since 1970; nothing for anything else.
std::optional<std::chrono::sys_time<std::chrono::milliseconds>> ParseEventTime(
    std::string_view text);

// The stream of an instrument and its settings, "USDCHF_s3p20": the name of
// its file in the events folder.
std::string EventStreamName(std::string_view instrument, int sensitivity, int profit);

// The seq of an event line; nothing when the line is no event.
std::optional<std::uint64_t> EventSeq(std::string_view line);

}  // namespace quillmark
