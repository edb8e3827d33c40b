/*
 * Turns the arguments of quillmark-replay into ReplayOptions, or throws UsageError with a text for
 * the user. ParseReplayOptions walks the arguments once: flags stand alone, an argument without
 * leading "--" is the price file, and the others get their value from TakeOptionValue and their
 * checks from the small parsers above it. Rules that span several options are tested after the
 * loop, when the order in which they were given no longer matters. A repeated option overwrites
 * its earlier value, while a second price file is refused.
 */
#include "replay_options.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace quillmark {

namespace {

constexpr int kMaxPageSide = 1000000;

// The number must fill the whole text: "12x", " 5", "+5", an empty text and values beyond int all
// give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The settings dialog puts its defaults in for values of 0 or less.
int Setting(const std::string& name, const std::string& text, int fallback) {
    // "0" and "-3" are whole numbers and yield the fallback; "abc" is an error.
    const auto value = ParseInt(text);
    if (!value) throw UsageError(name + " needs a whole number, not \"" + text + "\"");
    return *value > 0 ? *value : fallback;
}

void ParsePage(const std::string& text, ReplayOptions& options) {
    // For "1000x700" x is 4, leaving "1000" and "700". Without an 'x' the height stays empty, and
    // in "10x20x30" the height text "20x30" does not parse, so both are refused.
    const auto x = text.find('x');
    const auto width = ParseInt(std::string_view(text).substr(0, x));
    const auto height =
        x == std::string::npos ? std::nullopt : ParseInt(std::string_view(text).substr(x + 1));
    // The tests for a missing number come first, as the later ones dereference it. Sides from 1 up
    // to and including kMaxPageSide pass.
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxPageSide ||
        *height > kMaxPageSide) {
        throw UsageError("--page needs WIDTHxHEIGHT in page units, for example 1000x700, not \"" +
                         text + "\"");
    }
    options.pageWidth = *width;
    options.pageHeight = *height;
}

// Returns the reference it was given, so the result lives only as long as the caller's value.
const std::string& NonEmpty(const std::string& name, const std::string& value, const char* what) {
    if (value.empty()) throw UsageError(name + " needs " + what);
    return value;
}

}  // namespace

// Takes decimals and exponents, so "0.5" and "1e3" pass, up to and including 1e9. std::from_chars
// also reads "inf" and "nan"; the finite test is what stops nan, for which both range comparisons
// are false.
double ParseCost(const std::string& text) {
    double cost = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), cost);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size() ||
        !std::isfinite(cost) || cost < 0 || cost > 1e9) {
        throw UsageError(
            "--cost needs a number of price steps of 0 or more, for example 2, not \"" + text +
            "\"");
    }
    return cost;
}

// Unlike Setting, a value of 0 or less is an error here and not a request for the default.
int ParseMinStrength(const std::string& name, const std::string& text) {
    const auto value = ParseInt(text);
    if (!value || *value < 1) {
        throw UsageError(name + " needs a whole number of 1 or more, not \"" + text + "\"");
    }
    return *value;
}

// Handles both spellings and changes its arguments: "--cost=2" cuts name down to "--cost" and
// leaves i alone, while "--cost" followed by "2" moves i onto the value, so the caller's loop does
// not read it as an option. Only the first '=' splits, so a value may hold more of them. The next
// argument is taken whatever it looks like, even with leading dashes.
std::string TakeOptionValue(std::string& name, const std::vector<std::string>& args,
                            std::size_t& i) {
    if (const auto equals = name.find('='); equals != std::string::npos) {
        std::string value = name.substr(equals + 1);
        name.resize(equals);
        return value;
    }
    if (i + 1 < args.size()) return args[++i];
    throw UsageError(name + " needs a value");
}

ReplayOptions ParseReplayOptions(const std::vector<std::string>& args) {
    ReplayOptions options;
    bool havePrices = false;
    // Kept apart from the values, because an option given with its default value could not be told
    // from one left out.
    bool judging = false;  // an option of --evaluate was given
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        if (name == "-h" || name == "--help") {
            options.help = true;
            continue;
        }
        if (name == "-v" || name == "--version") {
            options.version = true;
            continue;
        }
        if (name == "--save-settings") {
            options.saveSettings = true;
            continue;
        }
        // A single dash does not make an option: apart from -h and -v, such an argument is taken
        // as the price file.
        if (name.rfind("--", 0) != 0) {
            if (havePrices) throw UsageError("more than one price file: \"" + name + "\"");
            options.pricesPath = name;
            havePrices = true;
            continue;
        }
        // Shortens name to the part before '=', which the comparisons below rely on.
        const std::string value = TakeOptionValue(name, args, i);
        if (name == "--sensitivity") {
            options.sensitivity = Setting(name, value, kDefaultSensitivity);
        } else if (name == "--profit") {
            options.profitLevel = Setting(name, value, kDefaultProfitLevel);
        } else if (name == "--page") {
            ParsePage(value, options);
        } else if (name == "--column") {
            if (value.empty()) throw UsageError("--column needs a column name or number");
            options.column = value;
        } else if (name == "--symbol") {
            options.symbol = value;
        } else if (name == "--points") {
            options.pointsPath = value;
        } else if (name == "--events") {
            options.eventsPath = value;
        } else if (name == "--events-json") {
            options.eventsJsonPath = NonEmpty(name, value, "a file name");
        } else if (name == "--stores") {
            options.storesPath = value;
        } else if (name == "--signals") {
            if (value.empty()) throw UsageError("--signals needs a folder");
            options.signalsDir = value;
        } else if (name == "--evaluate") {
            options.evaluatePath = NonEmpty(name, value, "a file name");
        } else if (name == "--check-journal") {
            options.checkJournalPath = NonEmpty(name, value, "a file name");
        } else if (name == "--min-strength") {
            options.minStrength = ParseMinStrength(name, value);
            judging = true;
        } else if (name == "--cost") {
            options.cost = ParseCost(value);
            judging = true;
        } else if (name == "--chart") {
            options.chartPath = NonEmpty(name, value, "a file name");
        } else if (name == "--start-dir") {
            options.startDir = NonEmpty(name, value, "a folder");
        } else if (name == "--save-history") {
            options.saveHistoryPath = NonEmpty(name, value, "a file name");
        } else if (name == "--open-history") {
            options.openHistoryPath = NonEmpty(name, value, "a file name");
        } else {
            throw UsageError("unknown option " + name);
        }
    }
    // Help and version need no price file, so they skip the rules below; a bad argument anywhere
    // on the line has already thrown in the loop.
    if (options.help || options.version) return options;
    if (judging && options.evaluatePath.empty())
        throw UsageError(
            "--min-strength and --cost judge the signals of --evaluate, which is missing");
    // From here on there is no price file, so only an opened history can give the replay its
    // content.
    if (havePrices) return options;
    if (options.openHistoryPath.empty()) throw UsageError("no price file given");
    // The signal files are loaded by the first quote's cycle, which needs a quote.
    if (!options.signalsDir.empty()) throw UsageError("--signals needs a price file");
    // The settings are put in force by the first quote's cycle too.
    if (options.saveSettings) throw UsageError("--save-settings needs a price file");
    return options;
}

}  // namespace quillmark
