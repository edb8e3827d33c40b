// Lines of a byte stream that arrives in pieces (a pipe, a growing file), and
// the price field of each.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillmark {

inline constexpr std::size_t kMaxLineBytes = 4096;

// Cuts bytes into complete lines ("\n" or "\r\n" stripped). A partial last
// line waits for its end; a line longer than kMaxLineBytes is dropped whole.
class LineSplitter {
public:
    using LineHandler = std::function<void(std::string_view line)>;
    using LongLineHandler = std::function<void(std::size_t length)>;

    LineSplitter(LineHandler line, LongLineHandler longLine)
        : line_(std::move(line)), longLine_(std::move(longLine)) {}

    void Add(std::string_view bytes);
    // Forgets a partial line (the file it came from is gone).
    void Reset();
    bool HasPartialLine() const { return !pending_.empty() || dropping_ > 0; }

private:
    LineHandler line_;
    LongLineHandler longLine_;
    std::string pending_;
    std::size_t dropping_ = 0;  // bytes of an overlong line seen so far
};

// The price text of a line: the whole line, or a CSV field named by a header
// row or a 1-based index.
class LineField {
public:
    explicit LineField(std::string column) : column_(std::move(column)) {}

    // Whether a header row is still needed to find the field.
    bool NeedsHeader() const;
    // Takes a header row; an error message when the column is not in it.
    std::optional<std::string> SetHeader(std::string_view header);
    // The price text of the line, or nothing for a repeated header row.
    std::optional<std::string> Take(std::string_view line) const;

private:
    std::string column_;
    std::string header_;
    std::optional<std::size_t> index_;
};

}  // namespace quillmark
