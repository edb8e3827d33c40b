// Writes the starting corpus of every fuzz target, one folder per target.
//
// Usage: quillmark-fuzz-seeds SERIES.csv OUT_DIR
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "base/file_io.h"
#include "seeds.h"

// Makes every seed in memory from the price series, then writes each to a folder named after its
// target. A standard exception ends the run with code 1 and leaves the seeds already written; a
// wrong argument count gives 2.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillmark-fuzz-seeds SERIES.csv OUT_DIR\n");
        return 2;
    }
    try {
        const fs::path out = argv[2];
        // OUT_DIR/work is emptied before the seeds are made, so nothing worth keeping may lie
        // there.
        for (const auto& seed : quillmark::fuzz::MakeSeeds(argv[1], out / "work")) {
            const fs::path dir = out / seed.target;
            fs::create_directories(dir);
            if (!quillmark::WriteFileAtomically((dir / seed.name).string(), seed.bytes))
                throw std::runtime_error("cannot write " + (dir / seed.name).string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillmark-fuzz-seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
