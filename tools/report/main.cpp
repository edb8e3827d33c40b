/*
 * Passes the arguments after the program name to ReportCommand and keeps the chart alive during
 * the call.
 */
#include <iostream>
#include <string>
#include <vector>

#include "report_chart.h"
#include "report_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto chart = quillmark::MakeReportChart();
    return quillmark::ReportCommand(args, std::cout, std::cerr, chart.get());
}
