// Command line of quillmark-feed: where the prices come from and what is done
// with each before it becomes the first line of OUT.dat.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillmark {

enum class FeedSourceKind { Series, Stdin, Tail, Http, WebSocket };

struct FeedOptions {
    FeedSourceKind source = FeedSourceKind::Series;
    std::string column;  // empty: every line is a price
    int intervalMs = 500;
    std::string seriesPath;  // SERIES, or the FILE of --tail
    std::string url;         // --http, --websocket
    std::string field;       // JSON Pointer of the price in a reply or message
    std::string send;        // sent after each WebSocket connect
    std::string headerFile;
    std::optional<int> decimals;
    double scale = 1.0;
    std::string recordPath;
    std::optional<double> staleAfterSeconds;
    double maxJump = 10;   // a price this many times the last is held back; 0: off
    int retryMs = 1000;    // the first pause before a retry; it doubles up to kMaxRetryMs
    int timeoutMs = 5000;  // an HTTP reply or a WebSocket handshake that takes longer fails
    std::string outputPath;
};

inline constexpr int kMaxRetryMs = 30000;
inline constexpr int kMinHttpIntervalMs = 250;

struct FeedHelp {};     // --help: print the usage and end
struct FeedVersion {};  // --version: print the version and end

inline constexpr const char* kFeedUsage =
    "Usage: quillmark-feed [OPTIONS] SERIES OUT.dat\n"
    "  or:  quillmark-feed [OPTIONS] --stdin OUT.dat\n"
    "  or:  quillmark-feed [OPTIONS] --tail FILE OUT.dat\n"
    "  or:  quillmark-feed [OPTIONS] --http URL --field PATH OUT.dat\n"
    "  or:  quillmark-feed [OPTIONS] --websocket URL --field PATH [--send TEXT] OUT.dat\n"
    "Keeps the newest price of a source as the first line of OUT.dat, the price file\n"
    "that Quillmark samples. OUT.dat is replaced whole with every price (a temporary\n"
    "file renamed over it), so a reader never sees half a line.\n"
    "\n"
    "Sources:\n"
    "  SERIES            replay a price series: every line a price, or with --column\n"
    "                    a CSV file with a header row; one price every --interval-ms,\n"
    "                    ending after the last\n"
    "  --stdin           one price per line (or a CSV line with --column) from a pipe;\n"
    "                    ends when the input ends\n"
    "  --tail FILE       follow FILE as another program appends to it: each complete new\n"
    "                    line is a price (lines already in FILE are not); a file\n"
    "                    truncated or replaced is followed from its new start\n"
    "  --http URL        poll a JSON ticker every --interval-ms (at least 250)\n"
    "  --websocket URL   a ws:// or wss:// stream of JSON messages; messages without\n"
    "                    the field are skipped quietly\n"
    "\n"
    "Options:\n"
    "  --column NAME|INDEX  the CSV field (header name, or 1-based index) of a line\n"
    "  --interval-ms N      pause between prices of SERIES, between polls of --http\n"
    "                       (default 500)\n"
    "  --field PATH         JSON Pointer of the price in a reply or message, such as\n"
    "                       /price or /data/0/bid; a number or a numeric string\n"
    "  --send TEXT          sent after each WebSocket connect (a subscription)\n"
    "  --header-file FILE   request headers, one \"Name: value\" per line, for sources\n"
    "                       that need a key; never printed\n"
    "  --decimals N         round each price to N decimals (0 to 10)\n"
    "  --scale F            multiply each price by F (e.g. 0.001: quotes in thousands)\n"
    "  --record FILE.csv    append time,price of every price taken (UTC, ISO 8601\n"
    "                       with milliseconds); replay it with quillmark-replay\n"
    "                       --column price\n"
    "  --stale-after SECONDS  say so on stderr when no price has come for that long\n"
    "  --max-jump F|off     a price more than F times above or below the last one\n"
    "                       (default 10) is held back, with a warning, until the next\n"
    "                       quote confirms it: near it, both are written; near the\n"
    "                       last, it is skipped\n"
    "  --retry-ms N         first pause before a retry of a failed poll or a dropped\n"
    "                       connection (default 1000); it doubles up to 30 s\n"
    "  --timeout-ms N       an HTTP reply or WebSocket handshake that takes longer fails\n"
    "                       (default and most 5000); a WebSocket silent for six times\n"
    "                       as long is pinged, and made anew when the ping is not\n"
    "                       answered within it\n"
    "  --help               print this help and end\n"
    "  --version            print the version and end\n"
    "\n"
    "Prices that are not positive finite numbers, replies that are not JSON or lack\n"
    "the field, and lines longer than 4 KiB are skipped with a line on stderr. A\n"
    "price whose text fits no instrument kind of Quillmark (its first \".\" must stand\n"
    "at index 1 to 4) is warned about once, with the --scale that would fit.\n"
    "\n"
    "A failed poll or a dropped connection is tried again after a pause that grows\n"
    "to 30 s; OUT.dat keeps the last price meanwhile. An HTTP address answered\n"
    "\"404 Not Found\" three times in a row is given up, with status 1. SIGINT and\n"
    "SIGTERM end the feed; it says how many prices it wrote. Without Qt the feed is\n"
    "built with the SERIES replay only.\n"
    "\n"
    "Exit status: 0 done, 1 a source or OUT.dat failed at the start or an HTTP\n"
    "address was not found, 2 a bad command line or an unreadable header file.\n";

// The options, the request for help or the version, or an error message.
std::variant<FeedOptions, FeedHelp, FeedVersion, std::string> ParseFeedOptions(
    const std::vector<std::string>& arguments);

}  // namespace quillmark
