// quillmark-replay as a function, so that tests run it in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillmark {

// Runs a replay for the arguments after the program name. Returns the exit
// status: 0 done, 1 a file could not be read or written, 2 a bad command line.
int ReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quillmark
