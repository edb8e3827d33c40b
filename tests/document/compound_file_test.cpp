// Compound files written and read back through the tree of streams and
// storages, in memory and through a real file, and the names and sizes a
// compound file cannot take.
#include "document/compound_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "compound_file_bytes.h"
#include "document_test_support.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

using testing::ByteVector;
using testing::Filled;
using testing::PatchSize;

CompoundStorage SampleTree() {
    CompoundStorage root;
    root.streams.emplace("Contents", Filled(10, 1));
    root.streams.emplace("\005SummaryInformation", Filled(300, 2));
    root.streams.emplace("Empty", ByteVector{});
    root.streams.emplace("Large", Filled(10000, 3));  // beyond the small blocks
    CompoundStorage& first = root.AddStorage("Embedding 1");
    first.streams.emplace("\001Ole", Filled(20, 4));
    first.AddStorage("Inner").streams.emplace("Data", Filled(5000, 5));
    root.AddStorage("Embedding 2");  // a storage may be empty
    return root;
}

TEST(CompoundFile, TreeRoundTripsInMemoryAndThroughAFile) {
    const CompoundStorage tree = SampleTree();
    EXPECT_EQ(ParseCompoundFile(EncodeCompoundFile(tree)), tree);

    const testing::TempDir dir;
    const std::string path = dir / "tree.drw";
    dir.Write("tree.drw", "an older file");
    WriteCompoundFile(path, tree);
    EXPECT_EQ(ReadCompoundFile(path), tree);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(CompoundFile, StoragesReadBackInNameOrder) {
    CompoundStorage tree;
    tree.AddStorage("Embedding 2");
    tree.AddStorage("Embedding 10");
    tree.AddStorage("Embedding 1");
    const CompoundStorage read = ParseCompoundFile(EncodeCompoundFile(tree));
    ASSERT_EQ(read.storages.size(), 3u);
    EXPECT_EQ(read.storages[0].name, "Embedding 1");
    EXPECT_EQ(read.storages[1].name, "Embedding 10");
    EXPECT_EQ(read.storages[2].name, "Embedding 2");
    EXPECT_TRUE(read.FindStorage("Embedding 10"));
    EXPECT_FALSE(read.FindStorage("embedding 10"));
}

struct BadName {
    const char* name;
    CompoundStorage tree;
    const char* error;
    friend void PrintTo(const BadName& x, std::ostream* out) { *out << x.name; }
};

CompoundStorage WithStream(const std::string& name) {
    CompoundStorage tree;
    tree.streams.emplace(name, ByteVector{1});
    return tree;
}

CompoundStorage WithNestedStream(const std::string& name) {
    CompoundStorage tree;
    tree.AddStorage("Embedding 1").streams.emplace(name, ByteVector{1});
    return tree;
}

CompoundStorage WithClash() {
    CompoundStorage tree = WithStream("Contents");
    tree.AddStorage("CONTENTS");
    return tree;
}

class BadNameTest : public ::testing::TestWithParam<BadName> {};

TEST_P(BadNameTest, IsRefusedBeforeAnythingIsWritten) {
    const testing::TempDir dir;
    const std::string path = dir.Write("old.drw", "old");
    EXPECT_TRUE(
        testing::FailsWith([&] { WriteCompoundFile(path, GetParam().tree); }, GetParam().error));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadNameTest,
    ::testing::Values(
        BadName{"Empty", WithStream(""), "an entry in the root has no name"},
        BadName{"TooLong", WithStream(std::string(32, 'a')), "is longer than 31 characters"},
        BadName{"Slash", WithNestedStream("a/b"), "the name \"Embedding 1/a/b\" holds one of"},
        BadName{"SameButForCase", WithClash(), "two entries are named \"CONTENTS\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompoundFile, LongestNameFits) {
    const CompoundStorage tree = WithStream(std::string(31, 'a'));
    EXPECT_EQ(ParseCompoundFile(EncodeCompoundFile(tree)), tree);
}

// Each sector of a sound file belongs to one stream, so no stream, and no set
// of streams, holds more bytes than the file; nothing larger is allocated.
TEST(CompoundFile, StreamsClaimingMoreThanTheFileAreRefused) {
    CompoundStorage tree;
    tree.streams.emplace("A", Filled(6000, 1));
    tree.streams.emplace("B", Filled(6000, 2));
    const ByteVector good = EncodeCompoundFile(tree);
    const auto size = static_cast<std::uint32_t>(good.size());

    // libgsf leaves out an entry larger than the whole file.
    for (const std::uint32_t claim : {size + 1, 0x10000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(claim);
        ByteVector bad = good;
        PatchSize(bad, "B", claim);
        EXPECT_FALSE(ParseCompoundFile(bad).FindStream("B"));
    }
    // Together with "A", "B" would need more than the file.
    ByteVector bad = good;
    PatchSize(bad, "B", size - 100);
    EXPECT_TRUE(testing::FailsWith([&] { ParseCompoundFile(bad); },
                                   "stream \"B\" claims " + std::to_string(size - 100) +
                                       " bytes, more than the file of " + std::to_string(size) +
                                       " bytes has left for it"));
    // Alone it fits the file, but its chain of sectors ends early.
    bad = good;
    PatchSize(bad, "A", size - 100);
    EXPECT_TRUE(testing::FailsWith([&] { ParseCompoundFile(bad); }, "stream \"A\" cannot be read"));
}

// Sector chains that loop back on themselves, as damage can leave them in
// any of the file's tables: the stream's own chain of large sectors, the
// directory's chain and the chain of a small stream in the mini stream.
// Each file is refused; none hangs.
TEST(CompoundFile, CyclicSectorChainsAreRefused) {
    const auto cycles = testing::CyclicChainFiles();
    // In the order of CyclicChainFiles.
    const char* const errors[] = {
        "stream \"Large\" cannot be read: the file is damaged",
        "stream \"Large\" cannot be read: the file is damaged",
        "the compound file's directory has more than 16384 entries",
        "cannot open \"Small\"",
        "cannot open \"Small\"",
    };
    ASSERT_EQ(cycles.size(), std::size(errors));
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        SCOPED_TRACE(cycles[i].first);
        EXPECT_TRUE(testing::FailsWith([&] { ParseCompoundFile(cycles[i].second); }, errors[i]));
    }
}

}  // namespace
}  // namespace quillmark
