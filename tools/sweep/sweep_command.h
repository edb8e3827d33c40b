// quillmark-sweep as a function, so that tests run it in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillmark {

class SweepChart;

// Runs a sweep (or merges the tables of its slices) for the arguments after
// the program name. Returns the exit status: 0 done, 1 a file could not be
// read or written, 2 bad input; on 2 nothing is written. The progress goes to
// `err`. `chart` draws the heat map of --chart; without one, --chart is bad input.
int SweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 SweepChart* chart = nullptr);

}  // namespace quillmark
