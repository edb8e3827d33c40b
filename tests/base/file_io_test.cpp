#include "base/file_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/temp_dir.h"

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

// A write killed before its rename leaves a temporary file; a later write of
// the same file removes it once it is old, and nothing else.
TEST(FileIo, WriteRemovesOldTemporariesOfItsFileOnly) {
    testing::TempDir dir;
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const std::vector<std::string> stale = {"a.sig.Xy3k9Q.tmp"};
    const std::vector<std::string> kept = {"a.sig.Xy3k9R.tmp" /* recent */, "a.sig.backup",
                                           "a.sig.Xy3k9.tmp", "b.sig.Xy3k9Q.tmp",
                                           "a.sig.Xy3-9Q.tmp"};
    for (const auto& name : stale) std::filesystem::last_write_time(dir.Write(name, "x"), old);
    for (const auto& name : kept) {
        const std::string path = dir.Write(name, "x");
        if (name != "a.sig.Xy3k9R.tmp") std::filesystem::last_write_time(path, old);
    }
    ASSERT_TRUE(WriteFileAtomically(dir / "a.sig", std::string_view("new")));
    for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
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
    EXPECT_EQ(ReadFileBytes(dir.Write("empty", ""))->size(), 0u);
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// New files get the permissions the user's umask gives any new file; a file
// written again keeps its own, whatever the umask.
TEST(FileIo, NewFilesFollowTheUmaskAndOldFilesKeepTheirMode) {
    testing::TempDir dir;
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        SCOPED_TRACE(mask);
        const std::string path = dir / ("new" + std::to_string(mask));
        const mode_t saved = ::umask(mask);
        const bool written = WriteFileAtomically(path, std::string_view("x"));
        ::umask(saved);
        ASSERT_TRUE(written);
        EXPECT_EQ(ModeOf(path), 0666 & ~mask);
    }
    const std::string path = dir.Write("private.drw", "old");
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        const mode_t saved = ::umask(002);
        const bool written = WriteFileAtomically(path, std::string_view("new"));
        ::umask(saved);
        ASSERT_TRUE(written);
        EXPECT_EQ(ModeOf(path), mode);
    }
}

// A file that root writes again (a user's drawing saved by an administrator)
// stays its owner's, whom it would otherwise lock out.
TEST(FileIo, OldFilesKeepTheirOwnerWhereTheProcessMayGiveIt) {
    testing::TempDir dir;
    const std::string path = dir.Write("theirs.drw", "old");
    if (::geteuid() != 0 || ::chown(path.c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "needs root, to give a file to another user";
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("new")));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

// A file reached through symbolic links (a chain, relative and absolute) is
// written where it lies: the links stay links, the temporary file is made
// beside the target, and a dangling link gets its target made.
TEST(FileIo, WritesThroughSymbolicLinksToTheirTarget) {
    namespace fs = std::filesystem;
    testing::TempDir dir;
    fs::create_directories(dir / "real");
    fs::create_directories(dir / "links");
    const std::string target = dir.Write("real/a.sig", "old");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    fs::create_symlink("../real/a.sig", dir / "links/relative");
    fs::create_symlink(dir / "links/relative", dir / "links/absolute");
    fs::create_symlink("../real/b.sig", dir / "links/dangling");
    for (const char* link : {"links/relative", "links/absolute"}) {
        SCOPED_TRACE(link);
        ASSERT_TRUE(WriteFileAtomically(dir / link, std::string(link)));
        EXPECT_TRUE(fs::is_symlink(dir / link));
        const auto bytes = ReadFileBytes(target);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), link);
        EXPECT_EQ(ModeOf(target), 0600u);
    }
    ASSERT_TRUE(WriteFileAtomically(dir / "links/dangling", std::string_view("b")));
    EXPECT_TRUE(fs::is_symlink(dir / "links/dangling"));
    EXPECT_TRUE(fs::is_regular_file(dir / "real/b.sig"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "links"), {}), 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), {}), 2);
}

// The buffer serves file after file: a big file, then a small one, then an
// empty one, each read whole and nothing of the one before left over.
TEST(FileIo, ReadWholeFileReusesItsBufferWithoutLeftovers) {
    testing::TempDir dir;
    std::string big(3 << 20, 'b');  // beyond the buffer's first size, on huge pages
    big.back() = 'e';
    LargeBytes bytes;
    for (const std::string& content : {big, std::string("small"), std::string()}) {
        ASSERT_TRUE(ReadWholeFile(dir.Write("f", content), bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
    }
    EXPECT_FALSE(ReadWholeFile(dir / "missing", bytes));
    EXPECT_FALSE(ReadWholeFile(dir.path().string(), bytes));  // a folder is no file
}

// The export's writer skips the disk flush, not the whole-file replacement.
TEST(FileIo, UnsyncedWriteStillReplacesTheFileWhole) {
    testing::TempDir dir;
    const std::string path = dir.Write("tse.dat", "old line");
    ASSERT_TRUE(WriteFileAtomicallyUnsynced(path, "new"));
    const auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    std::string reason;
    EXPECT_FALSE(WriteFileAtomicallyUnsynced(dir / "no/folder/tse.dat", "x", &reason));
    EXPECT_FALSE(reason.empty());
}

TEST(FileIo, JoinPathWithoutFolderIsTheName) {
    EXPECT_EQ(JoinPath("", "x.sig"), "x.sig");
    EXPECT_EQ(JoinPath("/a/b", "x.sig"), "/a/b/x.sig");
}

}  // namespace
}  // namespace quillmark
