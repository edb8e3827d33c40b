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

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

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
    const bool protectedFolder = ::access(dir.path().c_str(), W_OK) != 0;
    if (protectedFolder) {
        EXPECT_TRUE(testing::FailsWith([&] { WriteDrawingFile(path, testing::SampleDrawing()); },
                                       "cannot save \"" + path + "\": Permission denied"));
        EXPECT_EQ(FileText(path), kOld);
        EXPECT_EQ(EntriesIn(dir.path()), 1u);
    }
    ::chmod(dir.path().c_str(), 0755);
    if (!protectedFolder) GTEST_SKIP() << "this user may write into read-only folders";
}

}  // namespace
}  // namespace quillmark
