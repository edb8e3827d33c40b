#include <gtest/gtest.h>

#include <regex>

#include "replay_run.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

using testing::kBundledSeries;
using testing::Lines;
using testing::ReadFile;
using testing::Replay;

// A field's JSON text; the events here hold no comma inside a value.
std::string Field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size();
    return line.substr(from, line.find_first_of(",}", from) - from);
}

// A JSON string of the text, built by insert and append: GCC 12 at -O3 takes
// a chain of + for an overlapping copy (-Wrestrict).
std::string Quoted(std::string text) {
    text.insert(text.begin(), '"');
    return text += '"';
}

// The replay's events are those of --events, numbered from the session's
// start to its end, each signal at its row's time.
TEST(ReplayEventsJson, SignalsAreTheEventsAtTheirQuotesTimes) {
    testing::TempDir dir;
    const auto run =
        Replay({"--column", "price", "--symbol", "USDCHF", "--sensitivity", "3", "--events",
                dir / "events.csv", "--events-json", dir / "events.jsonl", kBundledSeries});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto csv = Lines(ReadFile(dir / "events.csv"));
    const auto json = Lines(ReadFile(dir / "events.jsonl"));
    ASSERT_GT(csv.size(), 1000u);
    ASSERT_EQ(json.size(), csv.size() + 2);
    EXPECT_EQ(json.front(),
              R"({"v":1,"seq":1,"time":"1996-04-01T00:00:00.000Z","instrument":"USDCHF",)"
              R"("sensitivity":3,"profit":20,"kind":"session","state":"started","file":")" +
                  kBundledSeries + "\"}");
    EXPECT_EQ(Field(json.back(), "by"), "\"program_end\"");
    EXPECT_EQ(Field(json.back(), "time"), "\"2001-03-30T23:30:00.000Z\"");  // the last row's
    const auto series = Lines(ReadFile(kBundledSeries));
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const std::string& line = json[i + 1];
        EXPECT_EQ(Field(line, "seq"), std::to_string(i + 2));
        // tick,points,side,strength of --events
        const std::string fields = Field(line, "tick") + "," + Field(line, "point") + "," +
                                   Field(line, "side") + "," + Field(line, "strength");
        EXPECT_EQ(std::regex_replace(fields, std::regex("\""), ""), csv[i]);
        const std::size_t row = std::stoul(Field(line, "tick")) + 1;  // after the header
        std::string time = series[row].substr(0, series[row].find(','));
        time[10] = 'T';
        EXPECT_EQ(Field(line, "time"), Quoted(time + ".000Z")) << line;
        EXPECT_EQ(Field(line, "price"), Quoted(series[row].substr(series[row].find(',') + 1)));
        if (::testing::Test::HasFailure()) break;
    }
}

// A series without a time column (or with a field that is no time) has the
// events at the time of the run.
TEST(ReplayEventsJson, WithoutATimeColumnTheRunsTimeIsTaken) {
    testing::TempDir dir;
    const std::string prices =
        dir.Write("X.csv", "day,time,price\n1991.49,never,1.3834\n1991.50,1996-04-01,1.3836\n");
    const auto run = Replay({"--column", "price", "--events-json", dir / "e.jsonl", prices});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = Lines(ReadFile(dir / "e.jsonl"));
    ASSERT_EQ(json.size(), 2u);
    EXPECT_TRUE(
        std::regex_match(Field(json[0], "time"),
                         std::regex(R"("20[2-9][0-9]-[0-9]{2}-[0-9]{2}T[0-9:]{8}\.[0-9]{3}Z")")))
        << json[0];
    EXPECT_EQ(Field(json[1], "time"), "\"1996-04-01T00:00:00.000Z\"");  // the last row's own

    const auto noColumn = Replay({"--events-json", "", prices});
    EXPECT_EQ(noColumn.status, 2);
    EXPECT_NE(noColumn.err.find("--events-json needs a file name"), std::string::npos)
        << noColumn.err;
}

}  // namespace
}  // namespace quillmark
