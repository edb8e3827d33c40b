// Real files of every format the fuzz targets read, as the program writes
// them after following the first prices of a series: the fuzzers' starting
// corpus, and the files whose every prefix the tests and benchmarks read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quillmark::fuzz {

struct Seed {
    std::string target;  // the name of the fuzz target that reads it
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// `work` is a scratch folder, removed afterwards.
std::vector<Seed> MakeSeeds(const std::string& seriesCsv, const std::filesystem::path& work);

}  // namespace quillmark::fuzz
