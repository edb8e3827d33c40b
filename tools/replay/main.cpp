/*
 * Passes the arguments, standard streams and chart drawer to ReplayCommand and returns its exit
 * status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "replay_chart.h"
#include "replay_command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto chart = quillmark::MakeReplayChart();
    return quillmark::ReplayCommand(args, std::cout, std::cerr, chart.get());
}
