/*
 * Reads a small text file into name and value pairs, or returns a message at the first line that
 * does not fit. The size is checked before any line is parsed, and one bad line discards the
 * headers gathered so far.
 */
#include "feed_headers.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "base/file_io.h"

namespace quillmark {

namespace {

constexpr std::size_t kMaxHeaderFileBytes = 64 * 1024;

// "\r" counts as blank, which also takes care of files with "\r\n" line ends.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

bool IsTokenChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// The cast keeps bytes above 0x7f from turning negative where char is signed, so UTF-8 values
// pass. A "\r" inside a value is refused.
bool IsValueChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
}

}  // namespace

std::variant<FeedHeaders, std::string> ReadFeedHeaders(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        return "cannot read header file " + path + ": it is a folder";
    }
    // Cleared so that an error left by an earlier call is not reported as this one's.
    errno = 0;
    // One byte above the limit tells a file that is too large from one that just fits.
    const auto bytes = ReadFileBytes(path, kMaxHeaderFileBytes + 1);
    if (!bytes) {
        return "cannot read header file " + path + ": " +
               (errno != 0 ? std::strerror(errno) : "unreadable");
    }
    if (bytes->size() > kMaxHeaderFileBytes) {
        return "header file " + path + " is larger than " +
               std::to_string(kMaxHeaderFileBytes / 1024) + " KiB";
    }
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    FeedHeaders headers;
    // Skipped lines count too, so the number in the message matches the file.
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.starts_with('#')) continue;
        // Only the first colon divides the line; a value may hold more of them.
        const std::size_t colon = line.find(':');
        const std::string_view name =
            colon == std::string_view::npos ? std::string_view() : line.substr(0, colon);
        const std::string_view value =
            colon == std::string_view::npos ? std::string_view() : Trimmed(line.substr(colon + 1));
        // A line without a colon has an empty name and fails here, as does a blank before the
        // colon. An empty value passes.
        if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar) ||
            !std::all_of(value.begin(), value.end(), IsValueChar)) {
            return "line " + std::to_string(number) + " of header file " + path +
                   " is not \"Name: value\"";
        }
        headers.emplace_back(name, value);
    }
    return headers;
}

}  // namespace quillmark
