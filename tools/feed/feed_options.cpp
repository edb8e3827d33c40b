/*
 * Turns the argument list into one variant: the finished options, a request for help or the
 * version, or an error message. A single pass over the arguments checks each value on its own and
 * returns at the first bad one. Rules that span several options, such as one source at most, which
 * options go with it and how many file names are left, wait until the pass is over, so the order
 * on the command line does not matter to them. The helpers above the parser read numbers strictly
 * and compare URL schemes.
 */
#include "feed_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

#include "tools/common/printable_text.h"

namespace quillmark {

namespace {

// One day, 86,400,000 ms, which still fits an int. Divided by 1000 it is also the ceiling of
// --stale-after, 86,400 seconds.
constexpr int kMaxIntervalMs = 24 * 60 * 60 * 1000;
constexpr int kMaxDecimals = 10;

// The whole text must be the number: "12ms" stops the parse before the end, and an empty text, "
// 5" or "+5" fails at once. A number too big for an int comes back as an error, not wrapped. Both
// bounds are inclusive.
std::optional<int> WholeNumber(const std::string& text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Fractions and exponents such as "0.5" and "1e-3" are accepted. from_chars also reads "inf" and
// "nan" as valid numbers, hence the separate test for a finite value.
std::optional<double> PositiveNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value <= 0) {
        return std::nullopt;
    }
    return value;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Schemes are case-insensitive: "HTTPS://" is "https://".
bool HasScheme(const std::string& url, std::initializer_list<std::string_view> schemes) {
    // Only the part before the first "://" counts; an address without it has no scheme and matches
    // nothing.
    const std::size_t end = url.find("://");
    if (end == std::string::npos) return false;
    std::string scheme = url.substr(0, end);
    // tolower is undefined for negative values other than EOF, so each char goes through unsigned
    // char first.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(schemes.begin(), schemes.end(), scheme) != schemes.end();
}

bool IsWebSocketUrl(const std::string& url) {
    return HasScheme(url, {"ws", "wss"});
}

bool IsHttpUrl(const std::string& url) {
    return HasScheme(url, {"http", "https"});
}

}  // namespace

std::variant<FeedOptions, FeedHelp, FeedVersion, std::string> ParseFeedOptions(
    const std::vector<std::string>& arguments) {
    // Options that consume the next argument. The branches below read arguments[++i] without a
    // bounds check of their own, so a new option with a value must be listed here too, or it would
    // read past the end when it comes last.
    static const std::set<std::string> kValued = {
        "--column", "--interval-ms", "--tail",        "--http",       "--websocket",
        "--field",  "--send",        "--header-file", "--decimals",   "--scale",
        "--record", "--stale-after", "--retry-ms",    "--timeout-ms", "--max-jump"};
    FeedOptions options;
    std::vector<std::string> files;
    // A set, so a source given twice counts once and its last value wins, while two different
    // sources are still seen as a conflict after the loop.
    std::set<FeedSourceKind> sources;
    bool intervalGiven = false;
    // The default factor is 10, so the value alone cannot tell "--max-jump 10" from no option at
    // all.
    bool maxJumpGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help and version win over whatever follows them, but not over an error already met. As
        // the value of another option, as in "--send --help", the text never gets here, because
        // that branch has stepped over it.
        if (argument == "--help" || argument == "-h") return FeedHelp{};
        if (argument == "--version" || argument == "-v") return FeedVersion{};
        if (kValued.contains(argument) && i + 1 == arguments.size()) {
            return argument + " needs a value";
        }
        if (argument == "--column") {
            options.column = arguments[++i];
        } else if (argument == "--interval-ms") {
            // The index now stands on the value, so the message below quotes arguments[i].
            const auto value = WholeNumber(arguments[++i], 1, kMaxIntervalMs);
            if (!value) {
                return "--interval-ms wants a whole number of milliseconds from 1 to " +
                       std::to_string(kMaxIntervalMs) + ", not " + Quoted(arguments[i]);
            }
            options.intervalMs = *value;
            intervalGiven = true;
        } else if (argument == "--stdin") {
            sources.insert(FeedSourceKind::Stdin);
        } else if (argument == "--tail") {
            sources.insert(FeedSourceKind::Tail);
            // Shares its field with SERIES, which is assigned only when no source option was
            // given.
            options.seriesPath = arguments[++i];
        } else if (argument == "--http") {
            sources.insert(FeedSourceKind::Http);
            // Both network sources store their address here; giving both is refused after the
            // loop, so neither can run with the other's address.
            options.url = arguments[++i];
            if (!IsHttpUrl(options.url)) {
                return "--http wants an http:// or https:// address, not " +
                       Quoted(ShownAddress(options.url));
            }
        } else if (argument == "--websocket") {
            sources.insert(FeedSourceKind::WebSocket);
            options.url = arguments[++i];
            if (!IsWebSocketUrl(options.url)) {
                return "--websocket wants a ws:// or wss:// address, not " +
                       Quoted(ShownAddress(options.url));
            }
        } else if (argument == "--field") {
            options.field = arguments[++i];
            // An empty value passes this check and then counts as not given, so a network source
            // answers it with the "needs --field PATH" message.
            if (!options.field.empty() && options.field[0] != '/') {
                return "--field wants a JSON Pointer such as /price or /data/0/bid, not " +
                       Quoted(options.field);
            }
        } else if (argument == "--send") {
            options.send = arguments[++i];
        } else if (argument == "--header-file") {
            options.headerFile = arguments[++i];
        } else if (argument == "--decimals") {
            // The optional keeps 0, rounding to whole numbers, apart from no rounding; it is empty
            // here only after a bad value.
            options.decimals = WholeNumber(arguments[++i], 0, kMaxDecimals);
            if (!options.decimals) {
                return "--decimals wants a whole number from 0 to " + std::to_string(kMaxDecimals) +
                       ", not " + Quoted(arguments[i]);
            }
        } else if (argument == "--scale") {
            const auto value = PositiveNumber(arguments[++i]);
            if (!value) return "--scale wants a positive number, not " + Quoted(arguments[i]);
            options.scale = *value;
        } else if (argument == "--record") {
            options.recordPath = arguments[++i];
        } else if (argument == "--stale-after") {
            options.staleAfterSeconds = PositiveNumber(arguments[++i]);
            if (!options.staleAfterSeconds || *options.staleAfterSeconds > kMaxIntervalMs / 1000) {
                return "--stale-after wants a number of seconds above 0, not " +
                       Quoted(arguments[i]);
            }
        } else if (argument == "--max-jump") {
            maxJumpGiven = true;
            const std::string& value = arguments[++i];
            const auto factor = PositiveNumber(value);
            // "off" has to be tested before the factor, since it does not parse as a number. It is
            // stored as 0, a value that cannot be typed directly: "0" is refused like every factor
            // up to 1.
            if (value == "off") {
                options.maxJump = 0;
            } else if (!factor || *factor <= 1) {
                return "--max-jump wants a factor above 1, or off, not " + Quoted(value);
            } else {
                options.maxJump = *factor;
            }
        } else if (argument == "--retry-ms") {
            // The first pause may not exceed the cap that RetryPause puts on the doubled ones.
            const auto value = WholeNumber(arguments[++i], 1, kMaxRetryMs);
            if (!value) {
                return "--retry-ms wants a whole number of milliseconds from 1 to " +
                       std::to_string(kMaxRetryMs) + ", not " + Quoted(arguments[i]);
            }
            options.retryMs = *value;
        } else if (argument == "--timeout-ms") {
            // The upper limit equals the default, so the option can only shorten the timeout.
            const auto value = WholeNumber(arguments[++i], 1, 5000);
            if (!value) {
                return "--timeout-ms wants a whole number of milliseconds from 1 to 5000, not " +
                       Quoted(arguments[i]);
            }
            options.timeoutMs = *value;
        } else if (argument.size() > 1 && argument[0] == '-') {
            // A lone "-" is too short for this branch and is taken as a file name. A file whose
            // name starts with a dash must be given with a path, such as "./-x".
            return "unknown option " + argument;
        } else {
            files.push_back(argument);
        }
    }

    if (sources.size() > 1)
        return std::string("choose one source: --stdin, --tail, --http or --websocket");
    // Without a source option the default, Series, stays in place.
    if (!sources.empty()) options.source = *sources.begin();
    const bool network =
        options.source == FeedSourceKind::Http || options.source == FeedSourceKind::WebSocket;
    if (network && options.field.empty()) {
        return std::string(options.source == FeedSourceKind::Http ? "--http" : "--websocket") +
               " needs --field PATH, the price's place in the JSON";
    }
    if (!network && !options.field.empty())
        return std::string("--field is for --http and --websocket");
    if (!network && !options.headerFile.empty()) {
        return std::string("--header-file is for --http and --websocket");
    }
    // Empty text counts as not given, here and in the neighbouring checks.
    if (!options.send.empty() && options.source != FeedSourceKind::WebSocket) {
        return std::string("--send is for --websocket");
    }
    if (network && !options.column.empty()) return std::string("--column is for lines, not JSON");
    // The lower limit belongs to polling alone: "--interval-ms 100" is fine for a replay and
    // refused with --http. The default of 500 lies above the limit of 250.
    if (options.source == FeedSourceKind::Http && intervalGiven &&
        options.intervalMs < kMinHttpIntervalMs) {
        return "--http polls at most every " + std::to_string(kMinHttpIntervalMs) +
               " ms: --interval-ms " + std::to_string(options.intervalMs) + " is too short";
    }
    if (options.source == FeedSourceKind::Series) {
        // The series replay writes each tick's text as it stands, as it always has.
        if (options.decimals || options.scale != 1.0 || !options.recordPath.empty() ||
            options.staleAfterSeconds || maxJumpGiven) {
            return std::string(
                "--decimals, --scale, --record, --stale-after and --max-jump are for --stdin, "
                "--tail, --http and --websocket");
        }
        // The replay needs both names, input first; the other sources have their input from an
        // option and leave only the output.
        if (files.size() != 2) return std::string("expected SERIES and OUT.dat");
        options.seriesPath = files[0];
        options.outputPath = files[1];
    } else {
        if (files.size() != 1) return std::string("expected OUT.dat after the source");
        options.outputPath = files[0];
    }
    return options;
}

}  // namespace quillmark
