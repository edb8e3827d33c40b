// Pieces of error messages. Names and texts from a file are quoted with
// control and non-ASCII bytes as octal escapes and cut short when long, so
// that a damaged file cannot garble or flood the message.
#pragma once

#include <string>
#include <string_view>

namespace quillmark {

std::string QuotedName(std::string_view name);
// A path the user gave, quoted whole.
std::string QuotedPath(const std::string& path);
// ": " and the system's text for an errno value, or nothing for 0.
std::string SystemReason(int error);

}  // namespace quillmark
