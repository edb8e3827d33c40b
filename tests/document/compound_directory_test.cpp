// The directory count that guards libgsf against huge directories: exact on
// our own files, and cut off on long or looping chains, also where the
// allocation table reaches beyond the header's list of its sectors.
#include "document/compound_directory.h"

#include <gtest/gtest.h>

#include "document/compound_file.h"
#include "document_test_support.h"

namespace quillmark {
namespace {

using testing::ByteVector;

constexpr std::uint32_t kEnd = 0xFFFFFFFE;

void Put32(ByteVector& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> 8 * i);
}

// A file of 512-byte sectors, all zero but for the header and the
// allocation table, which fills the first sectors (and, when the header
// cannot list them all, one more sector that lists the rest).
class SyntheticFile {
public:
    SyntheticFile(std::uint32_t sectors, std::uint32_t directory) : bytes(512 + 512 * sectors) {
        const std::uint32_t fatSectors = (sectors + 127) / 128;
        const ByteVector signature =
            testing::Bytes({0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1});
        std::copy(signature.begin(), signature.end(), bytes.begin());
        bytes[0x18] = 0x3E;
        bytes[0x1A] = 3;
        bytes[0x1C] = 0xFE;
        bytes[0x1D] = 0xFF;
        bytes[0x1E] = 9;
        bytes[0x20] = 6;
        Put32(bytes, 0x2C, fatSectors);
        Put32(bytes, 0x30, directory);
        Put32(bytes, 0x38, 4096);
        Put32(bytes, 0x3C, kEnd);
        Put32(bytes, 0x44, fatSectors > 109 ? fatSectors : kEnd);
        Put32(bytes, 0x48, fatSectors > 109 ? 1 : 0);
        for (std::uint32_t i = 0; i < 109; ++i)
            Put32(bytes, 0x4C + 4 * i, i < fatSectors ? i : 0xFFFFFFFF);
        if (fatSectors > 109) {
            for (std::uint32_t i = 109; i < fatSectors; ++i)
                Put32(bytes, Offset(fatSectors, i - 109), i);
            Put32(bytes, Offset(fatSectors, 127), kEnd);
        }
        for (std::uint32_t s = 0; s < sectors; ++s) SetNext(s, 0xFFFFFFFF);
        for (std::uint32_t s = 0; s < fatSectors; ++s) SetNext(s, 0xFFFFFFFD);
    }

    void SetNext(std::uint32_t sector, std::uint32_t next) {
        Put32(bytes, Offset(sector / 128, sector % 128), next);
    }

    ByteVector bytes;

private:
    static std::size_t Offset(std::uint32_t sector, std::uint32_t slot) {
        return 512 * (std::size_t{sector} + 1) + 4 * slot;
    }
};

SyntheticFile Chain(std::uint32_t sectors, std::uint32_t first, std::uint32_t last) {
    SyntheticFile file(sectors, first);
    for (std::uint32_t s = first; s < last; ++s) file.SetNext(s, s + 1);
    file.SetNext(last, kEnd);
    return file;
}

SyntheticFile Loop(std::uint32_t sectors, std::uint32_t sector) {
    SyntheticFile file(sectors, sector);
    file.SetNext(sector, sector);
    return file;
}

TEST(CompoundDirectory, CountsTheEntriesOfOurOwnFiles) {
    for (const int storages : {0, 3, 200}) {
        SCOPED_TRACE(storages);
        CompoundStorage root;
        root.streams.emplace("Contents", ByteVector(10));
        for (int i = 0; i < storages; ++i)
            root.AddStorage("Embedding " + std::to_string(i)).streams.emplace("x", ByteVector(1));
        const std::size_t used = 2 + 2 * static_cast<std::size_t>(storages);  // with the root
        const auto count = CountDirectoryEntries(EncodeCompoundFile(root), 100000);
        ASSERT_TRUE(count);
        EXPECT_EQ(*count, (used + 3) / 4 * 4);  // four entries to a sector
    }
}

TEST(CompoundDirectory, ShortSyntheticChainIsCounted) {
    EXPECT_EQ(CountDirectoryEntries(Chain(4, 1, 3).bytes, 100), 12u);
}

TEST(CompoundDirectory, UnfollowableChainsAreLeftToLibgsf) {
    SyntheticFile beyond = Chain(4, 1, 3);
    beyond.SetNext(2, 99);  // no such sector
    EXPECT_EQ(CountDirectoryEntries(beyond.bytes, 100), std::nullopt);
    EXPECT_EQ(CountDirectoryEntries(ByteVector(100), 100), std::nullopt);
}

struct HugeDirectory {
    const char* name;
    ByteVector bytes;
    friend void PrintTo(const HugeDirectory& x, std::ostream* out) { *out << x.name; }
};

class HugeDirectoryTest : public ::testing::TestWithParam<HugeDirectory> {};

TEST_P(HugeDirectoryTest, IsRefusedBeforeLibgsfReadsIt) {
    const auto count = CountDirectoryEntries(GetParam().bytes, kMaxCompoundDirectoryEntries);
    ASSERT_TRUE(count);
    EXPECT_GT(*count, kMaxCompoundDirectoryEntries);
    EXPECT_TRUE(testing::FailsWith([&] { ParseCompoundFile(GetParam().bytes); },
                                   "the compound file's directory has more than 16384 entries"));
}

INSTANTIATE_TEST_SUITE_P(Cases, HugeDirectoryTest,
                         ::testing::Values(HugeDirectory{"LongChain", Chain(4130, 33, 4129).bytes},
                                           HugeDirectory{"LoopingChain", Loop(2, 1).bytes},
                                           // The allocation table's sector for 14000 is listed
                                           // outside the header.
                                           HugeDirectory{"LoopBeyondTheHeaderTable",
                                                         Loop(14100, 14000).bytes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmark
