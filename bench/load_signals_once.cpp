// Loads the signal files of a folder once into empty stores, as the program
// does at start-up, and prints how long LoadSignals took in nanoseconds:
// the cold case of the benchmark, in a process of its own with fresh memory.
#include <chrono>
#include <cstdio>

#include "storage/signal_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: load_signals_once FOLDER\n");
        return 2;
    }
    quillmark::SignalFiles files;
    files.m_signalFolder = argv[1];
    files.m_firstLoadPending = false;
    quillmark::PatternStores stores;
    const quillmark::ChartSettings settings;
    const auto start = std::chrono::steady_clock::now();
    quillmark::LoadSignals(files, stores, settings);
    const auto end = std::chrono::steady_clock::now();
    std::printf("%lld %zu\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count()),
                stores.m_buyStore10.size());
    return 0;
}
