#include "tools/feed/feed_options.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using Args = std::vector<std::string>;

TEST(FeedOptions, DefaultsAndValues) {
    const auto plain = ParseFeedOptions({"series.txt", "out.dat"});
    ASSERT_TRUE(std::holds_alternative<FeedOptions>(plain));
    EXPECT_EQ(std::get<FeedOptions>(plain).intervalMs, 500);
    EXPECT_EQ(std::get<FeedOptions>(plain).column, "");

    const auto full =
        ParseFeedOptions({"--column", "price", "s.csv", "--interval-ms", "250", "o.dat"});
    ASSERT_TRUE(std::holds_alternative<FeedOptions>(full));
    const FeedOptions& options = std::get<FeedOptions>(full);
    EXPECT_EQ(options.column, "price");
    EXPECT_EQ(options.intervalMs, 250);
    EXPECT_EQ(options.seriesPath, "s.csv");
    EXPECT_EQ(options.outputPath, "o.dat");
}

TEST(FeedOptions, LiveSources) {
    struct Case {
        Args arguments;
        FeedSourceKind source;
        std::string path;  // SERIES or the followed file
        std::string url;
    };
    const Case cases[] = {
        {{"--stdin", "o.dat"}, FeedSourceKind::Stdin, "", ""},
        {{"--tail", "ticks.csv", "--column", "bid", "o.dat"},
         FeedSourceKind::Tail,
         "ticks.csv",
         ""},
        {{"--http", "https://x.test/t?s=1", "--field", "/data/0/bid", "o.dat"},
         FeedSourceKind::Http,
         "",
         "https://x.test/t?s=1"},
        {{"--websocket", "wss://x.test/ws", "--field", "/p", "--send", "{}", "o.dat"},
         FeedSourceKind::WebSocket,
         "",
         "wss://x.test/ws"},
        // Schemes are case-insensitive.
        {{"--http", "HTTPS://x.test/t", "--field", "/p", "o.dat"},
         FeedSourceKind::Http,
         "",
         "HTTPS://x.test/t"},
        {{"--websocket", "Ws://x.test/ws", "--field", "/p", "o.dat"},
         FeedSourceKind::WebSocket,
         "",
         "Ws://x.test/ws"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseFeedOptions(c.arguments);
        ASSERT_TRUE(std::holds_alternative<FeedOptions>(parsed)) << std::get<std::string>(parsed);
        const FeedOptions& options = std::get<FeedOptions>(parsed);
        EXPECT_EQ(options.source, c.source);
        EXPECT_EQ(options.seriesPath, c.path);
        EXPECT_EQ(options.url, c.url);
        EXPECT_EQ(options.outputPath, "o.dat");
    }

    const auto full = ParseFeedOptions({"--websocket",   "ws://127.0.0.1:9/",
                                        "--field",       "/p",
                                        "--header-file", "key.txt",
                                        "--decimals",    "4",
                                        "--scale",       "0.001",
                                        "--record",      "r.csv",
                                        "--stale-after", "2.5",
                                        "--retry-ms",    "50",
                                        "--timeout-ms",  "300",
                                        "--send",        "sub",
                                        "o.dat"});
    ASSERT_TRUE(std::holds_alternative<FeedOptions>(full)) << std::get<std::string>(full);
    const FeedOptions& options = std::get<FeedOptions>(full);
    EXPECT_EQ(options.headerFile, "key.txt");
    EXPECT_EQ(options.decimals, 4);
    EXPECT_DOUBLE_EQ(options.scale, 0.001);
    EXPECT_EQ(options.recordPath, "r.csv");
    EXPECT_EQ(options.staleAfterSeconds, 2.5);
    EXPECT_EQ(options.retryMs, 50);
    EXPECT_EQ(options.timeoutMs, 300);
    EXPECT_EQ(options.send, "sub");
    EXPECT_EQ(options.field, "/p");
}

class FeedOptionsError : public ::testing::TestWithParam<Args> {};

TEST_P(FeedOptionsError, IsReported) {
    const auto parsed = ParseFeedOptions(GetParam());
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_FALSE(std::get<std::string>(parsed).empty());
}

INSTANTIATE_TEST_SUITE_P(
    BadCommandLines, FeedOptionsError,
    ::testing::Values(
        Args{}, Args{"only.csv"}, Args{"a", "b", "c"}, Args{"--interval-ms", "0", "a", "b"},
        Args{"--interval-ms", "12x", "a", "b"}, Args{"--interval-ms", "-5", "a", "b"},
        Args{"--interval-ms", "99999999999", "a", "b"}, Args{"a", "b", "--column"},
        Args{"--speed", "2", "a", "b"},
        // two sources, or a source without what it needs
        Args{"--stdin", "--tail", "t", "o"}, Args{"--stdin", "s", "o"}, Args{"--stdin"},
        Args{"--http", "http://h/", "o"}, Args{"--websocket", "ws://h/", "o"},
        Args{"--http", "ftp://h/", "--field", "/p", "o"},
        Args{"--websocket", "http://h/", "--field", "/p", "o"},
        Args{"--http", "http://h/", "--field", "p", "o"},
        Args{"--http", "http://h/", "--field", "/p", "--interval-ms", "100", "o"},
        // options that belong to another source
        Args{"--stdin", "--field", "/p", "o"}, Args{"--stdin", "--send", "x", "o"},
        Args{"--tail", "t", "--header-file", "k", "o"},
        Args{"--http", "http://h/", "--field", "/p", "--column", "2", "o"},
        Args{"--record", "r.csv", "s", "o"}, Args{"--scale", "2", "s", "o"},
        // values out of range
        Args{"--stdin", "--decimals", "11", "o"}, Args{"--stdin", "--decimals", "-1", "o"},
        Args{"--stdin", "--scale", "0", "o"}, Args{"--stdin", "--scale", "-2", "o"},
        Args{"--stdin", "--scale", "inf", "o"}, Args{"--stdin", "--scale", "nan", "o"},
        Args{"--stdin", "--stale-after", "0", "o"}, Args{"--stdin", "--stale-after", "soon", "o"},
        Args{"--stdin", "--retry-ms", "0", "o"}, Args{"--stdin", "--retry-ms", "30001", "o"},
        Args{"--stdin", "--timeout-ms", "5001", "o"}, Args{"--stdin", "o", "--record"},
        Args{"--stdin", "--max-jump", "1", "o"}, Args{"--stdin", "--max-jump", "never", "o"},
        Args{"--max-jump", "5", "s", "o"}));

// A refused address is named without its password, query or fragment, where
// keys are put.
TEST(FeedOptions, RefusedAddressKeepsItsSecrets) {
    for (const Args& arguments :
         {Args{"--http", "ftp://me:pa55@h.test/x?token=t0k#f", "--field", "/p", "o"},
          Args{"--websocket", "https://me:pa55@h.test/ws?token=t0k", "--field", "/p", "o"}}) {
        const auto parsed = ParseFeedOptions(arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        const std::string& error = std::get<std::string>(parsed);
        EXPECT_NE(error.find("://h.test/"), std::string::npos) << error;
        for (const char* secret : {"me", "pa55", "t0k", "token", "#f"})
            EXPECT_EQ(error.find(secret), std::string::npos) << secret << " in " << error;
    }
}

TEST(FeedOptions, HelpAndVersionWin) {
    EXPECT_TRUE(std::holds_alternative<FeedHelp>(ParseFeedOptions({"a", "--help"})));
    EXPECT_TRUE(std::holds_alternative<FeedVersion>(ParseFeedOptions({"--version", "a"})));
}

}  // namespace
}  // namespace quillmark
