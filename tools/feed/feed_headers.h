// Request headers for sources that need a key, read from a file so that the
// key never stands on the command line.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quillmark {

using FeedHeaders = std::vector<std::pair<std::string, std::string>>;

// One "Name: value" per line; blank lines and lines starting with "#" are
// skipped. The headers, or an error message that never quotes a value.
std::variant<FeedHeaders, std::string> ReadFeedHeaders(const std::string& path);

}  // namespace quillmark
