/*
 * Reads a whole price file into memory and cuts it into tick texts, either the lines themselves or
 * one CSV column of them. ReadPriceSeries drives it: ForEachLine hands out views into the file's
 * bytes, the first line settles the column through ColumnIndex, and FieldAt copies that field out
 * of the later lines. Texts are not checked for being prices here.
 */
#include "price_series.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "base/file_io.h"
#include "base/large_memory.h"

namespace quillmark {

namespace {

// Calls `line` with each line, its end ("\n" or "\r\n") stripped; a final
// line end makes no extra line.
template <typename F>
void ForEachLine(std::string_view content, F&& line) {
    // "a\n\nb" gives "a", "" and "b". Without a final '\n', find gives npos and both min calls
    // hold the cut to the end of the content; a '\r' at the end of such a line is kept.
    while (!content.empty()) {
        const std::size_t end = std::min(content.find('\n'), content.size());
        std::string_view text = content.substr(0, end);
        if (end < content.size() && text.ends_with('\r')) text.remove_suffix(1);
        line(text);
        content.remove_prefix(std::min(end + 1, content.size()));
    }
}

// The field at `index` of a CSV line; empty when the line has fewer fields.
std::string FieldAt(std::string_view line, std::size_t index) {
    // Only a line with a quote pays for the full split; others are scanned in place, as their
    // commas can only be separators.
    if (line.find('"') != std::string_view::npos) {
        std::vector<std::string> fields = SplitCsvLine(std::string(line));
        return index < fields.size() ? std::move(fields[index]) : std::string();
    }
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) return {};
        line.remove_prefix(comma + 1);
    }
    return std::string(line.substr(0, line.find(',')));
}

// Keeps signs, blanks and empty text away from std::stoul, which would accept "-1" or throw on "".
bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::size_t ColumnIndex(const std::vector<std::string>& header, const std::string& column,
                        const std::string& path) {
    // The name wins: in the header "5,2,7" column "2" is the second by name, while "3" falls
    // through to the third field, index 2. At most nine digits keep std::stoul from overflowing.
    const auto named = std::find(header.begin(), header.end(), column);
    if (named != header.end()) return static_cast<std::size_t>(named - header.begin());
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

// Begins with one field, so an empty line yields one empty field. The line a,"b,""c""" gives a and
// b,"c"; a quote left open takes in the rest of the line.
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

std::vector<std::string> ReadPriceSeries(const std::string& path, const std::string& column) {
    LargeBytes text;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        throw std::runtime_error("cannot read price series \"" + path + "\": it is a folder");
    }
    if (!ReadWholeFile(path, text)) {
        throw std::runtime_error("cannot read price series \"" + path +
                                 "\": " + std::strerror(errno));
    }
    const std::string_view content(reinterpret_cast<const char*>(text.data()), text.size());
    std::vector<std::string> ticks;
    // One slot for each '\n' and one for an unterminated last line, so the vector never grows past
    // the buffer handed to Prefault.
    ticks.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    Prefault(ticks.data(), ticks.capacity() * sizeof(std::string));
    if (column.empty()) {
        ForEachLine(content, [&ticks](std::string_view line) { ticks.emplace_back(line); });
        return ticks;
    }
    std::optional<std::size_t> index;
    ForEachLine(content, [&](std::string_view line) {
        if (index) {
            ticks.push_back(FieldAt(line, *index));
        } else {
            index = ColumnIndex(SplitCsvLine(std::string(line)), column, path);
        }
    });
    // Only an empty file gets here, since any first line either sets the index or makes
    // ColumnIndex throw.
    if (!index) {
        throw std::runtime_error("unknown column \"" + column + "\": \"" + path +
                                 "\" has no header row");
    }
    return ticks;
}

}  // namespace quillmark
