// Files that other programs or a crash could have left where a drawing is
// expected: each gives a DocumentError or a drawing, never a crash or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "document/compound_file.h"
#include "document/drawing_file.h"
#include "document_test_support.h"
#include "sample_drawing.h"
#include "support/temp_dir.h"

namespace quillmark {
namespace {

using testing::ByteVector;

// The seed fixes the whole sequence, because the standard defines the output of mt19937 exactly,
// so an input that fails once fails again on the next run. The cast keeps the low eight bits of
// each 32-bit value.
ByteVector RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    ByteVector bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

const ByteVector kSignature = testing::Bytes({0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1});

// GoogleTest finds PrintTo by argument lookup and prints the case's name where it would otherwise
// dump the bytes. `error` need only be a part of the message, as FailsWith searches for it.
struct NotADrawing {
    const char* name;
    ByteVector bytes;
    const char* error;
    friend void PrintTo(const NotADrawing& x, std::ostream* out) { *out << x.name; }
};

// A sound compound file, so it passes the checks that stop the other cases and fails only when the
// "Contents" stream is looked up. The storage of that name must not be taken for it.
ByteVector WithoutContents() {
    CompoundStorage root;
    root.streams.emplace("\005SummaryInformation", testing::Filled(100, 1));
    root.AddStorage("Contents");  // a storage, not a stream
    return EncodeCompoundFile(root);
}

class NotADrawingTest : public ::testing::TestWithParam<NotADrawing> {};

TEST_P(NotADrawingTest, IsRefusedWithAClearError) {
    const testing::TempDir dir;
    const std::string path =
        dir.Write("bad.drw", std::string(GetParam().bytes.begin(), GetParam().bytes.end()));
    EXPECT_TRUE(testing::FailsWith([&] { ReadDrawingFile(path); }, GetParam().error));
}

// The text expected for "Empty" starts with the closing quote of the path, which pins that the
// file is named right before the reason. The two cases that begin with the signature get past the
// check for a compound file, so they expect "damaged" instead of "not a compound file".
INSTANTIATE_TEST_SUITE_P(
    Cases, NotADrawingTest,
    ::testing::Values(
        NotADrawing{"Empty", {}, "\": not a compound file"},
        NotADrawing{"Text", testing::Bytes("a text file\nwith two lines\n"), "not a compound file"},
        NotADrawing{"RandomBytes", RandomBytes(4096, 1), "not a compound file"},
        NotADrawing{"SignatureOnly", kSignature, "damaged compound file"},
        NotADrawing{"SignatureThenGarbage", testing::Concat({kSignature, RandomBytes(4096, 2)}),
                    "damaged compound file"},
        NotADrawing{"NoContentsStream", WithoutContents(), "no \"Contents\" stream"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedFile, MissingFileFolderDeviceAndHugeFileAreRefused) {
    const testing::TempDir dir;
    EXPECT_TRUE(testing::FailsWith(
        [&] { ReadDrawingFile(dir / "none.drw"); },
        "cannot read \"" + (dir / "none.drw") + "\": No such file or directory"));
    EXPECT_TRUE(
        testing::FailsWith([&] { ReadDrawingFile(dir.path().string()); }, "Is a directory"));
    // Sparse, so the test takes no disk space; nothing of it is read.
    const std::string huge = dir.Write("huge.drw", "");
    // 600 << 20 is 629,145,600 bytes, above the limit of 512 MiB, which is 536,870,912.
    std::filesystem::resize_file(huge, std::uintmax_t{600} << 20);
    EXPECT_TRUE(testing::FailsWith([&] { ReadDrawingFile(huge); },
                                   "\"" + huge + "\" is larger than 512 MiB"));
}

// A damaged file either opens (the damage missed what is read) or fails
// with a DocumentError; any other outcome ends the test program.
void ParseOrRefuse(const ByteVector& bytes, int& refused) {
    try {
        ParseDrawingFile(bytes);
    } catch (const DocumentError&) {
        ++refused;
    }
}

TEST(DamagedFile, EveryPrefixOpensOrFails) {
    const ByteVector whole = EncodeDrawingFile(testing::SampleDrawing());
    int refused = 0;
    // Starts with no bytes at all and stops one byte short of the whole file, so each input really
    // is cut.
    for (std::size_t size = 0; size < whole.size(); ++size)
        ParseOrRefuse(ByteVector(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)),
                      refused);
    EXPECT_GT(refused, 0);
}

TEST(DamagedFile, EveryFlippedByteOpensOrFails) {
    const ByteVector whole = EncodeDrawingFile(testing::SampleDrawing());
    int refused = 0;
    // For a zero byte the masks give 0xFF, 0x01 and 0x80: all bits, the lowest and the highest. As
    // no mask is zero, the XOR changes the byte each time.
    for (const std::uint8_t mask : {0xFF, 0x01, 0x80}) {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            ByteVector bad = whole;
            bad[i] ^= mask;
            ParseOrRefuse(bad, refused);
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(DamagedFile, RandomSectorsAfterARealHeaderOpenOrFail) {
    const ByteVector whole = EncodeDrawingFile(testing::SampleDrawing());
    int refused = 0;
    for (unsigned seed = 0; seed < 200; ++seed) {
        ByteVector bad = RandomBytes(whole.size(), seed);
        // The real header carries the signature and the sector numbers of the tables, so the
        // parser follows them into random sectors. Without it nearly every input would be turned
        // away at the signature.
        std::copy(whole.begin(), whole.begin() + 512, bad.begin());
        ParseOrRefuse(bad, refused);
    }
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace quillmark
