// The "Contents" archive of a drawing: its bytes pinned for a drawing
// without objects, the empty stream, and what this version refuses.
#include "document/drawing_contents.h"

#include <gtest/gtest.h>

#include "document_test_support.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::ByteVector;

TEST(DrawingContents, EmptyDrawingStoresPaperColourAndTwoZeroCounts) {
    DrawingContents contents;
    contents.m_paperColour = 0x00FF8040;
    const ByteVector bytes = EncodeDrawingContents(contents);
    EXPECT_EQ(bytes, Bytes({0x40, 0x80, 0xFF, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(DecodeDrawingContents(bytes), contents);
}

TEST(DrawingContents, ZeroLengthStreamIsAnEmptyDrawing) {
    const DrawingContents contents = DecodeDrawingContents({});
    EXPECT_EQ(contents.m_paperColour, 0u);
}

struct BadContents {
    const char* name;
    ByteVector bytes;
    const char* error;
    friend void PrintTo(const BadContents& x, std::ostream* out) { *out << x.name; }
};

class BadContentsTest : public ::testing::TestWithParam<BadContents> {};

TEST_P(BadContentsTest, IsRefused) {
    EXPECT_TRUE(
        testing::FailsWith([&] { DecodeDrawingContents(GetParam().bytes); }, GetParam().error));
}

constexpr const char* kHoldsObjects =
    "the drawing holds objects, which this version cannot open yet";

INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentsTest,
    ::testing::Values(
        BadContents{"OneObject", Bytes({1, 2, 3, 0, 1, 0, 0xFF, 0xFF, 0, 0, 4, 0, 0, 0}),
                    kHoldsObjects},
        BadContents{"OneItem", Bytes({1, 2, 3, 0, 0, 0, 1, 0, 0, 0, 2, 0}), kHoldsObjects},
        BadContents{"PaperColourCutShort", Bytes({0x40, 0x80}),
                    "archive ends at byte 2 while reading the paper colour at byte 0"},
        BadContents{"ObjectCountBeyondTheData", Bytes({1, 2, 3, 0, 5, 0, 0, 0}),
                    "byte 4 of the archive: a count of 5 needs at least 10 more bytes"},
        BadContents{"ObjectCountEscapeCutShort", Bytes({1, 2, 3, 0, 0xFF, 0xFF, 0}),
                    "while reading the 32-bit part of a count at byte 6"},
        BadContents{"NoItemCount", Bytes({1, 2, 3, 0, 0, 0}),
                    "archive ends at byte 6 while reading the count of embedded items at byte 6"},
        BadContents{"ItemCountBeyondTheData", Bytes({1, 2, 3, 0, 0, 0, 5, 0, 0, 0, 0, 0}),
                    "byte 6 of the archive: a count of 5 needs at least 10 more bytes, but only "
                    "2 remain"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmark
