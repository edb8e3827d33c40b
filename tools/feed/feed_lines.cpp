/*
 * Turns arriving bytes into lines and lines into price texts. LineSplitter keeps an unfinished
 * line between calls and hands over each complete one; LineField then picks the column, by the
 * header's position if one was set, otherwise by the column read as a number.
 */
#include "feed_lines.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "tools/common/price_series.h"

namespace quillmark {

void LineSplitter::Add(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (dropping_ > 0 || pending_.size() + piece.size() > kMaxLineBytes + 1) {
            // One byte more than the limit stays allowed for the "\r" of "\r\n".
            dropping_ += pending_.size() + piece.size();
            // From here on the line's bytes are only counted, so memory stays bounded however long
            // it grows.
            pending_.clear();
        } else {
            pending_.append(piece);
        }
        if (end == std::string_view::npos) return;
        bytes.remove_prefix(end + 1);
        if (dropping_ > 0) {
            const std::size_t length = dropping_;
            // Reset before the handler runs, so the next line starts afresh.
            dropping_ = 0;
            longLine_(length);
            continue;
        }
        std::string line = std::move(pending_);
        // A moved-from string has no defined content, so it is cleared before reuse.
        pending_.clear();
        if (line.ends_with('\r')) line.pop_back();
        // 4096 bytes and a "\r" pass the first check and fit here; 4097 bytes without a "\r" pass
        // it too and are caught here.
        if (line.size() > kMaxLineBytes) {
            longLine_(line.size());
            continue;
        }
        line_(line);
    }
}

void LineSplitter::Reset() {
    pending_.clear();
    dropping_ = 0;
}

namespace {

bool IsIndex(const std::string& column) {
    return !column.empty() &&
           std::all_of(column.begin(), column.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool LineField::NeedsHeader() const {
    return !column_.empty() && !index_ && !IsIndex(column_);
}

std::optional<std::string> LineField::SetHeader(std::string_view header) {
    // Kept whole so that Take can recognise the same row when it comes again.
    header_ = std::string(header);
    const std::vector<std::string> names = SplitCsvLine(header_);
    const auto named = std::find(names.begin(), names.end(), column_);
    if (named != names.end()) {
        index_ = static_cast<std::size_t>(named - names.begin());
        return std::nullopt;
    }
    std::size_t number = 0;
    const auto [end, error] =
        std::from_chars(column_.data(), column_.data() + column_.size(), number);
    // The number must use up the whole text, so "3x" is refused. It is not compared with the
    // header's width: a column past the end gives empty texts in Take.
    if (error == std::errc() && end == column_.data() + column_.size() && number >= 1) {
        index_ = number - 1;
        return std::nullopt;
    }
    return "no column \"" + column_ + "\" in the header row";
}

std::optional<std::string> LineField::Take(std::string_view line) const {
    if (column_.empty()) return std::string(line);
    if (!header_.empty() && line == header_) return std::nullopt;
    std::size_t index = 0;
    if (index_) {
        index = *index_;
    } else {
        // No header row (yet): the column can only be a number.
        const auto [end, error] =
            std::from_chars(column_.data(), column_.data() + column_.size(), index);
        // An empty text, unlike nothing, tells the caller that the line counted but held no usable
        // field.
        if (error != std::errc() || end != column_.data() + column_.size() || index == 0) {
            return std::string();
        }
        --index;
    }
    std::vector<std::string> fields = SplitCsvLine(std::string(line));
    return index < fields.size() ? std::move(fields[index]) : std::string();
}

}  // namespace quillmark
