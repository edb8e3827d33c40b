// Command line of quillmark-feed:
//   quillmark-feed [--column NAME|INDEX] [--interval-ms N] SERIES OUT.dat
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace quillmark {

struct FeedOptions {
    std::string column;  // empty: every line is a price
    int intervalMs = 500;
    std::string seriesPath;
    std::string outputPath;
};

struct FeedHelp {};  // --help: print the usage and end

inline constexpr const char* kFeedUsage =
    "usage: quillmark-feed [--column NAME|INDEX] [--interval-ms N] SERIES OUT.dat\n"
    "Writes the prices of SERIES one by one, every N ms (default 500), as the first\n"
    "line of OUT.dat, replacing the file whole each time; ends after the last price.\n";

// The options, the request for help, or an error message.
std::variant<FeedOptions, FeedHelp, std::string> ParseFeedOptions(
    const std::vector<std::string>& arguments);

}  // namespace quillmark
