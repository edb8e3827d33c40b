/*
 * Builds the events of a stream, writes each as one JSON line and reads a line's seq back.
 * EncodeEvent opens the object and writes the head through Fields, then BodyWriter appends the
 * members of the event's kind to the same string. Text values pass through AppendString, which
 * escapes line ends and so keeps an event on one line. ParseEventTime and EventSeq work on text
 * alone and return nothing for input they do not accept.
 */
#include "event_line.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace quillmark {

namespace {

// The length of the UTF-8 sequence at text[i], 0 when it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    // The bounds test comes before the read, so a sequence cut off by the end of the text counts
    // as invalid.
    const auto follows = [&](std::size_t k) {
        return i + k < text.size() && (byte(k) & 0xC0) == 0x80;
    };
    const unsigned char c = byte(0);
    if (c < 0x80) return 1;
    // Lead bytes 0xC0 and 0xC1 could only start overlong forms. They and stray continuation bytes
    // fall through to the final 0.
    if (c >= 0xC2 && c <= 0xDF) return follows(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!follows(1) || !follows(2)) return 0;
        if (c == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
        if (c == 0xED && byte(1) > 0x9F) return 0;  // a surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!follows(1) || !follows(2) || !follows(3)) return 0;
        // Below 0x90 the sequence would be an overlong form of a code point under U+10000; after
        // 0xF4, above 0x8F, it would pass U+10FFFF.
        if (c == 0xF0 && byte(1) < 0x90) return 0;
        if (c == 0xF4 && byte(1) > 0x8F) return 0;
        return 4;
    }
    return 0;
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else if (const std::size_t length = Utf8Length(text, i); length > 0) {
            out.append(text, i, length);
            i += length;
            continue;
        } else {
            // One bad byte is replaced at a time and the scan resumes at the next, so valid text
            // after it survives. The cut sequence E2 82 gives two replacements.
            out += "\\ufffd";
        }
        ++i;
    }
    out += '"';
}

// Appends ,"name":value pairs to one object.
class Fields {
public:
    explicit Fields(std::string& out) : m_out(out) {}
    Fields& Text(std::string_view name, std::string_view value) {
        Name(name);
        AppendString(m_out, value);
        return *this;
    }
    Fields& Number(std::string_view name, std::int64_t value) {
        Name(name);
        m_out += std::to_string(value);
        return *this;
    }

private:
    // The comma comes first, so the object must already hold a member; EncodeEvent writes "v" by
    // hand for that reason.
    void Name(std::string_view name) {
        m_out += ',';
        AppendString(m_out, name);
        m_out += ':';
    }
    std::string& m_out;
};

std::string_view FeedStateName(FeedEvent::State state) {
    switch (state) {
        case FeedEvent::State::Stale:
            return "stale";
        case FeedEvent::State::Back:
            return "back";
        case FeedEvent::State::Unreadable:
            return "unreadable";
    }
    return "stale";
}

std::string_view StopName(SessionEvent::Stop stop) {
    switch (stop) {
        case SessionEvent::Stop::User:
            return "user";
        case SessionEvent::Stop::ProgramEnd:
            return "program_end";
        case SessionEvent::Stop::Fault:
            return "fault";
    }
    return "user";
}

// std::visit picks the overload for the event held, so a new alternative in EventBody does not
// compile until it has one here. The struct holds a reference, which lets the const operators
// append.
struct BodyWriter {
    Fields& fields;
    void operator()(const SignalEvent& signal) const {
        fields.Text("kind", "signal")
            .Text("side", SideName(signal.side))
            .Number("strength", signal.strength)
            .Number("level", signal.level)
            .Number("repeat", signal.repeat)
            .Text("price", signal.price)
            .Number("tick", signal.tick)
            .Number("point", signal.point);
    }
    void operator()(const FeedEvent& feed) const {
        fields.Text("kind", "feed")
            .Text("state", FeedStateName(feed.state))
            .Text("file", feed.file);
        if (feed.state == FeedEvent::State::Stale) fields.Number("seconds", feed.seconds);
    }
    void operator()(const SaveEvent& save) const {
        fields.Text("kind", "save").Text("state", save.failed ? "failed" : "saved");
        if (save.failed) fields.Text("file", save.file).Text("reason", save.reason);
    }
    void operator()(const SessionEvent& session) const {
        fields.Text("kind", "session");
        if (session.change == SessionEvent::Change::Started) {
            fields.Text("state", "started").Text("file", session.file);
            return;
        }
        fields.Text("state", "stopped").Text("by", StopName(session.by));
        if (session.by == SessionEvent::Stop::Fault) fields.Text("reason", session.reason);
    }
};

// The digits of text[at, at + count) as a number; nothing when one is no digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    // Text that is too short fails here, so a successful result also tells ParseEventTime that the
    // characters before this field exist.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

SignalEvent MakeSignalEvent(const EngineState& state, Side side, std::int32_t strength,
                            std::int64_t tick) {
    SignalEvent signal{side,
                       strength,
                       0,
                       0,
                       state.m_priceText,
                       tick,
                       static_cast<std::int64_t>(state.m_points.size())};
    // A deeper level restarts the repeat count, and the next line then takes the match's own.
    // Level and repeat pairs (10, 3), (20, 1), (20, 4) end as level 20, repeat 4; without matches
    // both stay 0.
    for (const PatternMatch& match : side == Side::Buy ? state.m_buyMatches : state.m_sellMatches) {
        if (match.level > signal.level)
            signal = {side, strength, match.level, 0, signal.price, tick, signal.point};
        if (match.level == signal.level) signal.repeat = std::max(signal.repeat, match.repeatCount);
    }
    return signal;
}

std::string EncodeEvent(const EventHead& head, const EventBody& body) {
    std::string line = "{\"v\":" + std::to_string(kEventVersion);
    Fields fields(line);
    // The seq stays ahead of every text field, because EventSeq takes the first "seq": it finds.
    fields.Number("seq", static_cast<std::int64_t>(head.seq))
        .Text("time", EventTime(head.time))
        .Text("instrument", head.instrument)
        .Number("sensitivity", head.sensitivity)
        .Number("profit", head.profit);
    std::visit(BodyWriter{fields}, body);
    line += "}\n";
    return line;
}

std::string EventTime(std::chrono::sys_time<std::chrono::milliseconds> time) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day is never negative: one millisecond before
    // 1970 gives 1969-12-31T23:59:59.999Z.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<milliseconds> clock(time - day);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()),
                  int(clock.subseconds().count()));
    return text;
}

std::optional<std::chrono::sys_time<std::chrono::milliseconds>> ParseEventTime(
    std::string_view text) {
    using namespace std::chrono;
    if (!text.empty() && text.back() == 'Z') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // Digits alone are always seconds, so "20270103" is not read as a date.
    if (text.find_first_not_of("0123456789") == std::string_view::npos) {
        std::int64_t seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error != std::errc() || end != text.data() + text.size() || seconds > 253402300799)
            return std::nullopt;  // beyond the year 9999
        return sys_time<milliseconds>(duration_cast<milliseconds>(std::chrono::seconds(seconds)));
    }
    const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    // The Digits results are tested first; only then is the text known to reach the two dashes.
    if (!y || !mo || !d || text[4] != '-' || text[7] != '-') return std::nullopt;
    const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)),
                              day(static_cast<unsigned>(*d))};
    // Rejects days the calendar lacks, such as 2027-02-30.
    if (!date.ok()) return std::nullopt;
    sys_time<milliseconds> time = sys_days(date);
    // Each stage returns when the text ends exactly there. Otherwise at least one more character
    // exists, which the next stage checks as its separator.
    if (text.size() == 10) return time;
    const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2);
    if ((text[10] != ' ' && text[10] != 'T') || !h || !mi || text[13] != ':' || *h > 23 || *mi > 59)
        return std::nullopt;
    time += hours(*h) + minutes(*mi);
    if (text.size() == 16) return time;
    const auto s = Digits(text, 17, 2);
    if (text[16] != ':' || !s || *s > 59) return std::nullopt;
    time += seconds(*s);
    if (text.size() == 19) return time;
    if (text[19] != '.' || text.size() == 20) return std::nullopt;
    // Milliseconds; finer digits are cut.
    int fraction = 0;
    // Digits past the third are still checked but not added, so ".12345" gives 123.
    for (std::size_t i = 20; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        if (i < 23) fraction = fraction * 10 + (text[i] - '0');
    }
    // Short fractions are scaled up to milliseconds: ".5" has length 21, so two rounds turn 5 into
    // 500.
    for (std::size_t i = text.size(); i < 23; ++i) fraction *= 10;
    return time + milliseconds(fraction);
}

std::string EventStreamName(std::string_view instrument, int sensitivity, int profit) {
    return std::string(instrument) + "_s" + std::to_string(sensitivity) + "p" +
           std::to_string(profit);
}

std::optional<std::uint64_t> EventSeq(std::string_view line) {
    constexpr std::string_view kSeq = "\"seq\":";
    // The line must come without its line end, since EncodeEvent puts a newline after the brace. A
    // line cut off before its brace is refused.
    if (!line.starts_with('{') || !line.ends_with('}')) return std::nullopt;
    const std::size_t at = line.find(kSeq);
    if (at == std::string_view::npos) return std::nullopt;
    std::uint64_t seq = 0;
    const char* begin = line.data() + at + kSeq.size();
    const auto [end, error] = std::from_chars(begin, line.data() + line.size(), seq);
    // The closing brace checked above stops the digits inside the line, so end can be read. A
    // number followed by anything but a comma or brace, such as 1.5, is refused.
    if (error != std::errc() || end == begin || (*end != ',' && *end != '}')) return std::nullopt;
    return seq;
}

}  // namespace quillmark
