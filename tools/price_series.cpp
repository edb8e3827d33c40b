#include "price_series.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quillmark {

namespace {

std::string ReadWholeFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        throw std::runtime_error("cannot read price series \"" + path + "\": it is a folder");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read price series \"" + path +
                                 "\": " + std::strerror(errno));
    }
    std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) throw std::runtime_error("error while reading price series \"" + path + "\"");
    return content;
}

std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < content.size()) {
        std::size_t end = content.find('\n', from);
        if (end == std::string::npos) {
            lines.push_back(content.substr(from));
            break;
        }
        std::size_t length = end - from;
        if (length > 0 && content[end - 1] == '\r') --length;
        lines.push_back(content.substr(from, length));
        from = end + 1;
    }
    return lines;
}

bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::size_t ColumnIndex(const std::vector<std::string>& header, const std::string& column,
                        const std::string& path) {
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
    std::vector<std::string> lines = SplitLines(ReadWholeFile(path));
    if (column.empty()) return lines;
    if (lines.empty()) {
        throw std::runtime_error("unknown column \"" + column + "\": \"" + path +
                                 "\" has no header row");
    }
    const std::size_t index = ColumnIndex(SplitCsvLine(lines.front()), column, path);
    std::vector<std::string> ticks;
    ticks.reserve(lines.size() - 1);
    for (auto line = std::next(lines.begin()); line != lines.end(); ++line) {
        std::vector<std::string> fields = SplitCsvLine(*line);
        ticks.push_back(index < fields.size() ? std::move(fields[index]) : std::string());
    }
    return ticks;
}

}  // namespace quillmark
