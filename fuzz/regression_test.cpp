// Replays every input that once broke a reader under the fuzzers: each must
// now be read, or refused, without a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz_inputs.h"
#include "seeds.h"
#include "support/temp_dir.h"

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

// Every prefix of a real file of each format, as a crash in the middle of a
// write by another program leaves it, is read or refused cleanly. Beyond
// 1 KiB every 61st prefix: the record formats read whole records only, and
// the drawings' every prefix is read by the document tests.
TEST(FuzzRegressions, EveryPrefixOfARealFile) {
    const testing::TempDir dir;
    const auto seeds = MakeSeeds(QUILLMARK_DATA_DIR "/usdchf-30min-1996-2001.csv", dir / "work");
    for (const Target& target : kTargets) {
        const auto isOfTarget = [&](const Seed& seed) { return seed.target == target.name; };
        EXPECT_TRUE(std::any_of(seeds.begin(), seeds.end(), isOfTarget)) << target.name;
    }
    for (const Seed& seed : seeds) {
        SCOPED_TRACE(seed.name);
        const auto run = std::find_if(std::begin(kTargets), std::end(kTargets),
                                      [&](const Target& t) { return t.name == seed.target; });
        ASSERT_NE(run, std::end(kTargets));
        for (std::size_t size = 0; size <= seed.bytes.size(); size += size < 1024 ? 1 : 61)
            run->run(Input(seed.bytes).first(size));
    }
}

}  // namespace
}  // namespace quillmark::fuzz
