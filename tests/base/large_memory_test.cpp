#include "base/large_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

namespace quillmark {
namespace {

// Blocks on both sides of the sizes where the heap gives way to mappings of
// their own (256 KiB) and to huge pages: every byte is usable, and both ends
// hold what was written.
TEST(LargeMemory, BlocksAroundTheHugePageSizeHoldEveryByte) {
    for (const std::size_t bytes :
         {std::size_t{3}, (std::size_t{256} << 10) - 1, std::size_t{256} << 10, kLargePage - 1,
          kLargePage, kLargePage + 1, 5 * kLargePage + 3}) {
        SCOPED_TRACE(bytes);
        for (const bool prefault : {true, false}) {
            auto* block = static_cast<std::uint8_t*>(AllocateLarge(bytes, prefault));
            // Room grown ahead of its use is as usable past its huge pages.
            if (!prefault) LimitHugePages(block, bytes, bytes / 3);
            std::memset(block, 0xA5, bytes);
            block[0] = 1;
            block[bytes - 1] = 2;
            EXPECT_EQ(block[0], 1);
            EXPECT_EQ(block[bytes - 1], 2);
            EXPECT_EQ(block[bytes / 2], 0xA5);
            FreeLarge(block, bytes);
        }
    }
}

// A vector growing from the heap into mappings keeps its values in order.
TEST(LargeMemory, VectorGrowingPastTheHugePageSizeKeepsItsValues) {
    std::vector<std::int64_t, LargeAllocator<std::int64_t>> values;
    const std::size_t count = 3 * kLargePage / sizeof(std::int64_t) + 7;
    for (std::size_t i = 0; i < count; ++i) values.push_back(static_cast<std::int64_t>(i) * 3);
    for (std::size_t i = 0; i < count; i += 4099)
        ASSERT_EQ(values[i], static_cast<std::int64_t>(i) * 3);
    EXPECT_EQ(values.back(), static_cast<std::int64_t>(count - 1) * 3);
    decltype(values) copy = values;
    values.clear();
    values.shrink_to_fit();
    EXPECT_EQ(copy[count / 2], static_cast<std::int64_t>(count / 2) * 3);
}

}  // namespace
}  // namespace quillmark
