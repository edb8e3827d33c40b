// A save that cannot finish says why and leaves the old file byte for byte,
// with no temporary file beside it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "document/drawing_file.h"
#include "document_test_support.h"
#include "sample_drawing.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

const std::string kOld = "the old file\n";

// Opened as binary so that the comparison is byte for byte. A file that cannot be opened gives an
// empty string, which differs from kOld, so a lost file fails the check too.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts direct children only, without descending into folders; a temporary file left beside the
// target would raise the count by one.
std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(SaveFailure, IntoAMissingFolderSaysSo) {
    const testing::TempDir dir;
    const std::string path = dir / "missing/a.drw";
    EXPECT_TRUE(testing::FailsWith([&] { WriteDrawingFile(path, testing::SampleDrawing()); },
                                   "cannot save \"" + path + "\": No such file or directory"));
    EXPECT_EQ(EntriesIn(dir.path()), 0u);
}

TEST(SaveFailure, DiskFullPartWayKeepsTheOldFile) {
    const testing::TempDir dir;
    const std::string path = dir.Write("a.drw", kOld);
    {
        // The sample's 5000-byte stream alone is larger than 1024 bytes, so the new file cannot be
        // completed. The block ends the limit's lifetime before the checks that follow.
        testing::FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active());
        EXPECT_TRUE(testing::FailsWith([&] { WriteDrawingFile(path, testing::SampleDrawing()); },
                                       "cannot save \"" + path + "\": File too large"));
    }
    EXPECT_EQ(FileText(path), kOld);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(SaveFailure, OverAFolderKeepsTheFolder) {
    const testing::TempDir dir;
    const std::string path = dir / "folder.drw";
    // A file inside makes folder.drw a non-empty folder, which a saved file cannot replace.
    dir.Write("folder.drw/inside", kOld);
    EXPECT_TRUE(testing::FailsWith([&] { WriteDrawingFile(path, testing::SampleDrawing()); },
                                   "cannot save \"" + path + "\""));
    EXPECT_EQ(FileText(dir / "folder.drw/inside"), kOld);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(SaveFailure, IntoAReadOnlyFolderKeepsTheOldFile) {
    const testing::TempDir dir;
    const std::string path = dir.Write("a.drw", kOld);
    ::chmod(dir.path().c_str(), 0555);
    // Mode bits do not bind root, so the test asks whether the folder really refuses writes
    // instead of relying on the chmod.
    const bool protectedFolder = ::access(dir.path().c_str(), W_OK) != 0;
    if (protectedFolder) {
        EXPECT_TRUE(testing::FailsWith([&] { WriteDrawingFile(path, testing::SampleDrawing()); },
                                       "cannot save \"" + path + "\": Permission denied"));
        EXPECT_EQ(FileText(path), kOld);
        EXPECT_EQ(EntriesIn(dir.path()), 1u);
    }
    ::chmod(dir.path().c_str(), 0755);
    // GTEST_SKIP returns from the test, so it comes after the chmod that restores the folder's
    // write permission.
    if (!protectedFolder) GTEST_SKIP() << "this user may write into read-only folders";
}

// The writer holds to the reader's limits: a drawing the reader would refuse
// is not saved, the message names the limit, and the old file stays.
struct LimitCase {
    // Used as the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    CompoundLimits limits;
    std::string message;
};

class SaveOverALimit : public ::testing::TestWithParam<LimitCase> {};

// The sample's streams add up to 5210 bytes. That is over 4096, so the streams alone break that
// limit, but under 5300, where it takes the rest of the compound file to go over.
TEST_P(SaveOverALimit, IsRefusedAndKeepsTheOldFile) {
    const testing::TempDir dir;
    const std::string path = dir.Write("a.drw", kOld);
    EXPECT_TRUE(testing::FailsWith(
        [&] { WriteDrawingFile(path, testing::SampleDrawing(), GetParam().limits); },
        GetParam().message));
    EXPECT_EQ(FileText(path), kOld);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// The member pointer picks which std::size_t limit to set and the others keep their defaults, so a
// refusal can be traced to that one limit. The int depth needs its own helper.
CompoundLimits With(std::size_t CompoundLimits::*limit, std::size_t value) {
    CompoundLimits limits;
    limits.*limit = value;
    return limits;
}

CompoundLimits Depth(int depth) {
    CompoundLimits limits;
    limits.depth = depth;
    return limits;
}

// The sample holds streams of 10, 180, 20 and 5000 bytes, a storage below
// the root, and six directory entries.
INSTANTIATE_TEST_SUITE_P(
    Limits, SaveOverALimit,
    ::testing::Values(
        LimitCase{"StreamBytes", With(&CompoundLimits::streamBytes, 4999),
                  "stream \"Embedding 1/CONTENTS\" holds 5000 bytes, more than the limit of 4999 "
                  "bytes for one stream"},
        LimitCase{"StreamsBeyondTheFileLimit", With(&CompoundLimits::fileBytes, 4096),
                  "the file would be larger than the limit of 4096 bytes for one file"},
        // The streams fit; the file round them does not.
        LimitCase{"FileBytes", With(&CompoundLimits::fileBytes, 5300),
                  "the file would be larger than the limit of 5300 bytes for one file"},
        LimitCase{"DirectoryEntries", With(&CompoundLimits::directoryEntries, 3),
                  "the file's directory would have more than the limit of 3 entries"},
        LimitCase{"Depth", Depth(0), "storages are nested deeper than the limit of 0 levels"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

// What is saved within the limits opens again under the same limits.
TEST(SaveWithinTheLimits, OpensAgainUnderThem) {
    const testing::TempDir dir;
    const std::string path = dir / "a.drw";
    const DrawingFile file = testing::SampleDrawing();
    // The encoded size becomes the file limit, and 5000 is the largest stream's exact size, so a
    // value equal to its limit must be accepted.
    const std::size_t size = EncodeDrawingFile(file).size();
    CompoundLimits limits;
    limits.fileBytes = size;
    limits.streamBytes = 5000;
    limits.directoryEntries = 8;
    // One level admits the embedding storage below the root, which a depth of 0 refuses.
    limits.depth = 1;
    WriteDrawingFile(path, file, limits);
    EXPECT_EQ(ReadDrawingFile(path, limits), file);
}

}  // namespace
}  // namespace quillmark
