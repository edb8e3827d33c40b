/*
 * Reads the arguments from left to right into a FeedOptions and returns at the first request for
 * help or the first error, so whichever stands earlier wins. An option given twice keeps its last
 * value. What is not an option is a file, and there must be exactly two: the series, then the
 * output.
 */
#include "feed_options.h"

#include <charconv>

namespace quillmark {

namespace {
constexpr int kMaxIntervalMs = 24 * 60 * 60 * 1000;
}

std::variant<FeedOptions, FeedHelp, std::string> ParseFeedOptions(
    const std::vector<std::string>& arguments) {
    FeedOptions options;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") return FeedHelp{};
        const bool takesValue = argument == "--column" || argument == "--interval-ms";
        if (takesValue && i + 1 == arguments.size()) return argument + " needs a value";
        if (argument == "--column") {
            options.column = arguments[++i];
        } else if (argument == "--interval-ms") {
            const std::string& text = arguments[++i];
            int value = 0;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), value);
            // Each test stops a different input: "abc" and 99999999999 set error, "5x" leaves end
            // before the x, and 0 is below the range.
            if (error != std::errc() || end != text.data() + text.size() || value < 1 ||
                value > kMaxIntervalMs) {
                return "--interval-ms wants a whole number of milliseconds from 1 to " +
                       std::to_string(kMaxIntervalMs) + ", not \"" + text + "\"";
            }
            options.intervalMs = value;
        } else if (argument.size() > 1 && argument[0] == '-') {
            // A lone "-" has size 1 and counts as a file name.
            return "unknown option " + argument;
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() != 2) return std::string("expected SERIES and OUT.dat");
    options.seriesPath = files[0];
    options.outputPath = files[1];
    return options;
}

}  // namespace quillmark
