// The version that every tool names for --version: the program's own.
#pragma once

#include <string>

namespace quillmark {

// "quillmark-sweep 0.1\n" for the program name "quillmark-sweep".
std::string VersionLine(const std::string& program);

}  // namespace quillmark
