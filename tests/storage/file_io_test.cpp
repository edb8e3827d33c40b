/*
 * Checks that a file write either replaces the old content whole or leaves it as it was, and that
 * reads respect a limit and report a missing file. Each test that touches the disk works in its
 * own temporary folder, where counting the entries reveals a leftover temporary file.
 */
#include "storage/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage_fixture.h"

namespace quillmark {
namespace {

TEST(FileIo, WriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    testing::TempDir dir;
    const std::string path = dir.Write("a.sig", "old content");
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("new")));
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A file-size limit makes the write fail part-way, as a full disk would.
TEST(FileIo, WriteFailingPartWayLeavesTheOldFile) {
    testing::TempDir dir;
    const std::string path = dir.Write("a.sig", "old");
    bool written = true;
    {
        // The limit of 10 bytes stops the write of 100. The block ends the limit's life before the
        // file is read back.
        testing::FileSizeLimit limit(10);
        ASSERT_TRUE(limit.active());
        written = WriteFileAtomically(path, std::string(100, 'n'));
    }
    EXPECT_FALSE(written);
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FileIo, MissingFolderFailsCleanly) {
    testing::TempDir dir;
    EXPECT_FALSE(WriteFileAtomically(dir / "no/such/folder/file", std::string_view("x")));
    EXPECT_FALSE(ReadFileBytes(dir / "missing"));
}

TEST(FileIo, ReadStopsAtTheLimit) {
    testing::TempDir dir;
    const auto bytes = ReadFileBytes(dir.Write("big", std::string(200000, 'x')), 70000);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 70000u);
    // An empty file yields a result with no bytes, unlike a missing file, which yields no result.
    EXPECT_EQ(ReadFileBytes(dir.Write("empty", ""))->size(), 0u);
}

TEST(FileIo, JoinPathWithoutFolderIsTheName) {
    EXPECT_EQ(JoinPath("", "x.sig"), "x.sig");
    EXPECT_EQ(JoinPath("/a/b", "x.sig"), "/a/b/x.sig");
}

}  // namespace
}  // namespace quillmark
