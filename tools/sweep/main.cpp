/*
 * Passes the arguments after the program name to SweepCommand and keeps the chart alive during the
 * call.
 */
#include <iostream>
#include <string>
#include <vector>

#include "sweep_chart.h"
#include "sweep_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto chart = quillmark::MakeSweepChart();
    return quillmark::SweepCommand(args, std::cout, std::cerr, chart.get());
}
