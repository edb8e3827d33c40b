// Every prefix of a real file of each format, as a crash in the middle of a
// write by another program leaves it, is read or refused cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "fuzz_inputs.h"
#include "seeds.h"
#include "support/temp_dir.h"

namespace quillmark::fuzz {
namespace {

// Beyond 1 KiB every 61st prefix: the record formats read whole records
// only, and the drawings' every prefix is read by the document tests.
TEST(FuzzPrefixes, EveryPrefixOfARealFileIsReadOrRefused) {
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
