/*
 * Joins a program's name and the version macro into one line.
 */
#include "tool_version.h"

namespace quillmark {

std::string VersionLine(const std::string& program) {
    return program + " " QUILLMARK_VERSION "\n";
}

}  // namespace quillmark
