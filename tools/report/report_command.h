// quillmark-report as a function, so that tests run the same code.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quillmark {

class ReportChart;

// Runs a report for the arguments after the program name. Returns the exit
// status. `chart` draws --png and --pdf; null: they are refused.
int ReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  ReportChart* chart);

}  // namespace quillmark
