// quillmark-replay as a function, so that tests run it in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillmark {

class ReplayChart;

// Runs a replay for the arguments after the program name. Returns the exit
// status: 0 done, 1 a file could not be read or written, 2 a bad command line.
// `chart` draws the chart picture of --chart; without one, --chart is a bad
// command line.
int ReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  ReplayChart* chart = nullptr);

}  // namespace quillmark
