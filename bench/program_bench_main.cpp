// The program's benchmarks paint with widgets, which need a QApplication;
// they need no display.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "base/large_memory.h"

int main(int argc, char** argv) {
    quillmark::ReturnBigBlocksWhenFreed();  // as the program's own start does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
