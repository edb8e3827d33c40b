// Replays every input that once broke a reader under the fuzzers: each must
// now be read, or refused, without a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_inputs.h"

namespace quillmark::fuzz {
namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryFoundInputIsHandled) {
    const fs::path root = QUILLMARK_FUZZ_REGRESSIONS;
    ASSERT_TRUE(fs::is_directory(root)) << root;
    std::size_t replayed = 0;
    for (const Target& target : kTargets) {
        const fs::path dir = root / target.name;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
            target.run(bytes);
            ++replayed;
        }
    }
    RecordProperty("replayed", static_cast<int>(replayed));
}

// Every target takes the smallest inputs: nothing, one byte, a lone line end.
TEST(FuzzRegressions, TinyInputs) {
    const std::vector<std::vector<std::uint8_t>> inputs = {{}, {0}, {0xFF}, {'\n'}, {0xFF, 0xFF}};
    for (const Target& target : kTargets) {
        SCOPED_TRACE(target.name);
        for (const auto& input : inputs) target.run(input);
    }
}

}  // namespace
}  // namespace quillmark::fuzz
