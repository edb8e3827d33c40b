/*
 * Pins the exact text of event lines, and what is read back from such text. The encoding tests put
 * one fixed head before varying bodies, so an expected line is the shared head text, the body's
 * own fields and a line end. Times are checked in both directions: EventTime prints them, and what
 * ParseEventTime reads is printed again by EventTime for the comparison. Sequence numbers are read
 * from whole, cut and malformed lines. The tests share constants only, so they can run in any
 * order.
 */
#include "storage/event_line.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using namespace std::chrono;

// Must agree with kHeadText field for field; a change to one needs the same change to the other.
const EventHead kHead{
    7, sys_days(year(2027) / 1 / 3) + hours(16) + minutes(40) + seconds(12) + milliseconds(345),
    "USDCHF", 3, 20};
// Opens the JSON object and ends with a comma; the fields of each case follow directly and bring
// the closing brace.
constexpr std::string_view kHeadText =
    R"({"v":1,"seq":7,"time":"2027-01-03T16:40:12.345Z","instrument":"USDCHF","sensitivity":3,"profit":20,)";

// Several cases fill in members that must not show up in the line: a feed that is back drops its
// 60 seconds, a successful save its file and reason, and a stop by the user the reason "x".
TEST(EventLine, EveryKindHasItsFieldsAndOneLineEnd) {
    struct Case {
        EventBody body;
        std::string_view fields;
    };
    const Case cases[] = {
        {SignalEvent{Side::Sell, 58, 25, 1, "1.1930", 233, 295},
         R"("kind":"signal","side":"sell","strength":58,"level":25,"repeat":1,"price":"1.1930","tick":233,"point":295})"},
        {FeedEvent{FeedEvent::State::Stale, "/d/USDCHF.dat", 60},
         R"("kind":"feed","state":"stale","file":"/d/USDCHF.dat","seconds":60})"},
        {FeedEvent{FeedEvent::State::Back, "p.dat", 60},
         R"("kind":"feed","state":"back","file":"p.dat"})"},
        {FeedEvent{FeedEvent::State::Unreadable, "p.dat", 0},
         R"("kind":"feed","state":"unreadable","file":"p.dat"})"},
        {SaveEvent{true, "s/a.sig", "File too large"},
         R"("kind":"save","state":"failed","file":"s/a.sig","reason":"File too large"})"},
        {SaveEvent{false, "ignored", "ignored"}, R"("kind":"save","state":"saved"})"},
        {SessionEvent{SessionEvent::Change::Started, "p.dat", SessionEvent::Stop::Fault, "x"},
         R"("kind":"session","state":"started","file":"p.dat"})"},
        {SessionEvent{SessionEvent::Change::Stopped, "p.dat", SessionEvent::Stop::User, "x"},
         R"("kind":"session","state":"stopped","by":"user"})"},
        {SessionEvent{SessionEvent::Change::Stopped, {}, SessionEvent::Stop::ProgramEnd, {}},
         R"("kind":"session","state":"stopped","by":"program_end"})"},
        {SessionEvent{SessionEvent::Change::Stopped, {}, SessionEvent::Stop::Fault, "injected"},
         R"("kind":"session","state":"stopped","by":"fault","reason":"injected"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeEvent(kHead, c.body),
                  std::string(kHeadText) + std::string(c.fields) + "\n");
    }
}

// Names and reasons come from file names and the system: whatever they
// hold, the line stays one line of valid JSON in UTF-8.
TEST(EventLine, TextIsEscapedAndKeptValidUtf8) {
    struct Case {
        // A std::string, because one case holds a nul byte: its length of 9 is given, or the text
        // would end after "nul".
        std::string text;
        std::string_view json;
    };
    const Case cases[] = {
        {"a\"b\\c", R"("a\"b\\c")"},
        {"line\nend\r\ttab", R"("line\nend\r\ttab")"},
        {std::string("nul\0bell\x07", 9), R"("nul\u0000bell\u0007")"},
        {"Z\xc3\xbcrich \xe2\x82\xac \xf0\x9f\x93\x88",
         "\"Z\xc3\xbcrich \xe2\x82\xac \xf0\x9f\x93\x88\""},
        {"bad \xff byte", R"("bad \ufffd byte")"},
        {"cut \xe2\x82", R"("cut \ufffd\ufffd")"},
        {"overlong \xc0\xaf", R"("overlong \ufffd\ufffd")"},
        {"surrogate \xed\xa0\x80", R"("surrogate \ufffd\ufffd\ufffd")"},
    };
    for (const Case& c : cases) {
        // In this state the file name is the last field, so only the brace and the line end follow
        // the escaped text.
        const std::string line = EncodeEvent(kHead, FeedEvent{FeedEvent::State::Back, c.text, 0});
        EXPECT_EQ(line, std::string(kHeadText) + R"("kind":"feed","state":"back","file":)" +
                            std::string(c.json) + "}\n")
            << c.text;
    }
}

TEST(EventLine, TimesAreUtcWithMilliseconds) {
    EXPECT_EQ(EventTime(kHead.time), "2027-01-03T16:40:12.345Z");
    EXPECT_EQ(EventTime(sys_time<milliseconds>{}), "1970-01-01T00:00:00.000Z");
    // 86'399'999 is one millisecond short of a full day, so the time must stay on the leap day and
    // not round up into March.
    EXPECT_EQ(EventTime(sys_days(year(2000) / 2 / 29) + milliseconds(86'399'999)),
              "2000-02-29T23:59:59.999Z");
}

// Missing parts of a time count as zero, and digits past the milliseconds are cut, not rounded:
// .3456 gives .345. A plain whole number is read as Unix seconds, while a decimal one such as
// 1991.4962 is refused.
TEST(EventLine, SeriesTimesAreReadOrRefused) {
    const struct {
        std::string_view text;
        // Empty where the text must be refused.
        std::optional<std::string_view> time;
    } cases[] = {
        {"1996-04-01 00:30:00", "1996-04-01T00:30:00.000Z"},
        {"1996-04-01T00:30:00Z", "1996-04-01T00:30:00.000Z"},
        {"1996-04-01 00:30", "1996-04-01T00:30:00.000Z"},
        {"1996-04-01", "1996-04-01T00:00:00.000Z"},
        {"2027-01-03T16:40:12.3456Z", "2027-01-03T16:40:12.345Z"},
        {"2027-01-03 16:40:12.3", "2027-01-03T16:40:12.300Z"},
        {"1798981212", "2027-01-03T13:00:12.000Z"},
        {"1991.4962", std::nullopt},
        {"1996-02-30", std::nullopt},
        {"1996-04-01 24:00:00", std::nullopt},
        {"1996-04-01 00:60", std::nullopt},
        {"1996-04-01 00:30:00.", std::nullopt},
        {"1996-04-01 00:30:00+01", std::nullopt},
        {"", std::nullopt},
        {"Z", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto time = ParseEventTime(c.text);
        // Stops the test on a mismatch, so below this line c.time has a value whenever time has
        // one.
        ASSERT_EQ(time.has_value(), c.time.has_value()) << c.text;
        if (time) {
            EXPECT_EQ(EventTime(*time), *c.time) << c.text;
        }
    }
}

TEST(EventLine, SeqIsReadFromWholeEventsOnly) {
    const std::string line = EncodeEvent(kHead, SaveEvent{});
    // The line is passed without its line end.
    EXPECT_EQ(EventSeq(line.substr(0, line.size() - 1)), 7u);
    // The first 40 characters already hold the complete "seq":7, yet the number must be refused
    // because the object is never closed.
    EXPECT_EQ(EventSeq(line.substr(0, 40)), std::nullopt);  // cut by a crash
    // Here the brace is present, but the number is missing, or in the next case runs into a
    // letter.
    EXPECT_EQ(EventSeq(R"({"v":1,"seq":,"x":1})"), std::nullopt);
    EXPECT_EQ(EventSeq(R"({"v":1,"seq":12x})"), std::nullopt);
    EXPECT_EQ(EventSeq("garbage"), std::nullopt);
    EXPECT_EQ(EventSeq(""), std::nullopt);
}

TEST(EventLine, StreamNamesFollowTheSignalFiles) {
    EXPECT_EQ(EventStreamName("USDCHF", 3, 20), "USDCHF_s3p20");
}

}  // namespace
}  // namespace quillmark
