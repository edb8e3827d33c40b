/*
 * Reads a whole price file into one buffer and cuts it into ticks that are views into that buffer.
 * ReadPriceSeries takes every line as it stands, or, given a column, resolves the first line to a
 * field index and then picks that field from each later line. Fields from lines with a quote are
 * copied into the series' deque, so the views hold only while the series keeps its storage.
 */
#include "price_series.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace quillmark {

namespace {

// Calls `line` with each line, its end ("\n" or "\r\n") stripped; a final
// line end makes no extra line.
template <typename F>
void ForEachLine(std::string_view content, F&& line) {
    while (!content.empty()) {
        // Without a "\n" find returns npos, and min turns that into the rest of the text.
        const std::size_t end = std::min(content.find('\n'), content.size());
        std::string_view text = content.substr(0, end);
        // The "\r" goes only when a "\n" followed it; a last line without its line end keeps it.
        if (end < content.size() && text.ends_with('\r')) text.remove_suffix(1);
        line(text);
        content.remove_prefix(std::min(end + 1, content.size()));
    }
}

// The field at `index` of a CSV line; empty when the line has fewer fields.
// A quoted field is unquoted into `unquoted`, the others stay in the line.
std::string_view FieldAt(std::string_view line, std::size_t index,
                         std::deque<std::string>& unquoted) {
    // One quote anywhere sends the whole line through the full parser, since a comma may then be
    // part of a field.
    if (line.find('"') != std::string_view::npos) {
        std::vector<std::string> fields = SplitCsvLine(std::string(line));
        if (index >= fields.size()) return {};
        // The view points into the deque's own string. A vector that grew would move short
        // strings, whose characters lie inside the object, and leave earlier views dangling.
        return unquoted.emplace_back(std::move(fields[index]));
    }
    // Each round cuts one field off the front: index 2 of "a,b,c" leaves "c", and too few commas
    // give an empty field.
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) return {};
        line.remove_prefix(comma + 1);
    }
    return line.substr(0, line.find(','));
}

bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A header name wins over a number: with the header "time,2,price", column "2" is index 1 by name
// and "3" is index 2 by position.
std::size_t ColumnIndex(const std::vector<std::string>& header, const std::string& column,
                        const std::string& path) {
    const auto named = std::find(header.begin(), header.end(), column);
    if (named != header.end()) return static_cast<std::size_t>(named - header.begin());
    // Nine digits fit any unsigned long, so stoul cannot throw; longer numbers end in the error
    // below.
    if (AllDigits(column) && column.size() < 10) {
        const std::size_t index = std::stoul(column);
        if (index >= 1 && index <= header.size()) return index - 1;
    }
    std::string names;
    for (const std::string& name : header) names += (names.empty() ? "" : ", ") + name;
    throw std::runtime_error("unknown column \"" + column + "\" in \"" + path +
                             "\" (its columns: " + names + ")");
}

}  // namespace

// There is one field from the start, so an empty line gives one empty field.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                // Steps over the second quote of the pair, which would otherwise close the field:
                // "a""b",c gives a"b and c.
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

PriceSeries ReadPriceSeries(const std::string& path, const std::string& column) {
    PriceSeries series;
    std::error_code ec;
    // With an error code the check does not throw, so a missing path is left to the read below.
    if (std::filesystem::is_directory(path, ec)) {
        throw std::runtime_error("cannot read price series \"" + path + "\": it is a folder");
    }
    if (!ReadWholeFile(path, series.m_text)) {
        throw std::runtime_error("cannot read price series \"" + path +
                                 "\": " + std::strerror(errno));
    }
    // Taken once the text is complete; the buffer must not change after this, as the ticks point
    // into it.
    const std::string_view content(reinterpret_cast<const char*>(series.m_text.data()),
                                   series.m_text.size());
    auto& ticks = series.m_ticks;
    // There is at most one line per "\n" plus an unended last one, so the vector never regrows.
    ticks.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    if (column.empty()) {
        ForEachLine(content, [&ticks](std::string_view line) { ticks.push_back(line); });
        return series;
    }
    std::optional<std::size_t> index;
    ForEachLine(content, [&](std::string_view line) {
        if (index) {
            ticks.push_back(FieldAt(line, *index, series.m_unquoted));
        } else {
            index = ColumnIndex(SplitCsvLine(std::string(line)), column, path);
        }
    });
    // Only an empty file gets here, as a single byte already makes a first line.
    if (!index) {
        throw std::runtime_error("unknown column \"" + column + "\": \"" + path +
                                 "\" has no header row");
    }
    return series;
}

}  // namespace quillmark
