// The "Contents" archive of a drawing: its bytes pinned for a drawing
// without objects and for one shape, the empty stream, drawings with every
// kind of object, and damaged archives.
#include "document/drawing_contents.h"

#include <gtest/gtest.h>

#include "document_test_support.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::ByteVector;
using testing::Concat;
using testing::Filled;

// The colour is stored lowest byte first, so 0x00FF8040 becomes 40 80 FF 00. The six zeros after
// it are the count of objects in two bytes and the count of embedded items in four.
TEST(DrawingContents, EmptyDrawingStoresPaperColourAndTwoZeroCounts) {
    DrawingContents contents;
    contents.m_paperColour = 0x00FF8040;
    const ByteVector bytes = EncodeDrawingContents(contents);
    EXPECT_EQ(bytes, Bytes({0x40, 0x80, 0xFF, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(DecodeDrawingContents(bytes), contents);
}

// No bytes at all is a special case: a stream of two bytes is refused as cut short, see
// "PaperColourCutShort" below.
TEST(DrawingContents, ZeroLengthStreamIsAnEmptyDrawing) {
    const DrawingContents contents = DecodeDrawingContents({});
    EXPECT_EQ(contents.m_paperColour, 0u);
}

// Only the kind and the bounds are set. The outline, fill and corner keep the defaults of
// ShapeRecord, and the next test pins how those defaults are stored, so changing a default breaks
// it.
ShapeRecord Shape(std::uint16_t kind, DrawBounds bounds) {
    ShapeRecord shape;
    shape.shapeKind = kind;
    shape.base.bounds = bounds;
    return shape;
}

// After the colour and an object count of 1 comes the class: the tag FF FF, two zero bytes, the
// name's length 9 and the name. The bounds follow as four signed 32-bit numbers, lowest byte
// first, so -10 is stored as F6 FF FF FF and -40 as D8 FF FF FF.
TEST(DrawingContents, OneRectangleIsStoredInTheArchiveLayout) {
    DrawingContents contents;
    contents.m_objects.push_back(Shape(0, {-10, 20, 30, -40}));
    const ByteVector bytes = EncodeDrawingContents(contents);
    const ByteVector expected = Concat({
        Bytes({0, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0, 0, 9, 0}), Bytes("CDrawRect"),
        Bytes({0xF6, 0xFF, 0xFF, 0xFF, 20, 0, 0, 0, 30, 0, 0, 0, 0xD8, 0xFF, 0xFF, 0xFF}),
        Bytes({1, 0, 6, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}),  // outline
        Bytes({1, 0, 0, 0, 0, 0, 0xC0, 0xC0, 0xC0, 0, 0, 0, 0, 0}),     // fill
        Bytes({0, 0, 16, 0, 0, 0, 16, 0, 0, 0}),                        // kind, corner
        Bytes({0, 0, 0, 0}),                                            // no items
    });
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(DecodeDrawingContents(bytes), contents);
}

TEST(DrawingContents, EveryKindOfObjectKeepsItsFieldsAndOrder) {
    DrawingContents contents;
    contents.m_paperColour = 0x123456;
    for (std::uint16_t kind = 0; kind < 4; ++kind) {
        // The bounds depend on the kind, for example {20, 5, -6, -50} for kind 2, so two shapes
        // that change places make the comparison fail.
        ShapeRecord shape = Shape(kind, {kind * 10, 5, -kind * 3, -50});
        shape.base.outline = {kPenInsideFrame, 4, 4, 0x0000FF};
        shape.base.filled = kind % 2;
        shape.corner = {30, 20};
        contents.m_objects.push_back(shape);
    }
    PolyRecord poly;
    poly.base.filled = 0;
    poly.vertices = {{0, 0}, {100, 0}, {50, -80}};
    // More slots than the three vertices, to show that spare capacity survives the round trip.
    poly.capacity = 8;
    contents.m_objects.push_back(poly);
    OleObjRecord picture;
    picture.base.bounds = {1, 2, 101, -98};
    picture.extent = {2540, 2540};
    // The picture stays empty because the archive of a drawing does not hold it;
    // "PictureInAFileItem" below shows that one found there is an error.
    picture.item.number = 1;
    contents.m_objects.push_back(picture);
    EXPECT_EQ(DecodeDrawingContents(EncodeDrawingContents(contents)), contents);
}

TEST(DrawingContents, PolygonWithMorePointsThanSlotsGetsASlotForEach) {
    PolyRecord poly;
    poly.vertices = {{1, 2}, {3, 4}, {5, 6}};
    DrawingContents contents;
    contents.m_objects.push_back(poly);
    ByteVector bytes = EncodeDrawingContents(contents);
    // The capacity follows the count: lower it to 1.
    const std::size_t capacityAt = 4 + 2 + 2 + 2 + 2 + 9 + 16 + 2 + 16 + 2 + 12 + 2;
    // The sum follows the layout: paper colour, object count, class tag, two zero bytes, name
    // length, the nine letters of "CDrawPoly", bounds, outline and fill with a two-byte flag
    // before each, and the vertex count. That makes offset 71. The check stops the test if a field
    // before it changes size and some other byte would be patched.
    ASSERT_EQ(bytes[capacityAt], 3);
    bytes[capacityAt] = 1;
    const auto read = std::get<PolyRecord>(DecodeDrawingContents(bytes).m_objects.at(0));
    EXPECT_EQ(read.vertices, poly.vertices);
    EXPECT_EQ(read.capacity, 3);
}

// Unlike the archive of a drawing, this one has no storages beside it to hold the 300 bytes, so
// they must come back from the archive itself.
TEST(DrawingObjects, ClipboardArchiveCarriesThePictures) {
    OleObjRecord picture;
    picture.item.number = 7;
    picture.item.picture = Filled(300, 9);
    const std::vector<DrawingObject> objects{Shape(2, {0, 0, 10, -10}), picture};
    EXPECT_EQ(DecodeDrawingObjects(EncodeDrawingObjects(objects)), objects);
}

// Every cut and every overwritten byte of an archive with each kind of
// object reads as a drawing or fails with a DocumentError.
TEST(DrawingContents, DamagedArchivesFailCleanly) {
    DrawingContents contents;
    contents.m_objects.push_back(Shape(1, {0, 10, 20, -30}));
    PolyRecord poly;
    poly.vertices = {{1, 2}, {3, 4}};
    contents.m_objects.push_back(poly);
    OleObjRecord picture;
    picture.item.number = 2;
    contents.m_objects.push_back(picture);
    contents.m_objects.push_back(Shape(3, {5, 5, 6, 6}));
    const ByteVector bytes = EncodeDrawingContents(contents);
    // Only DocumentError is caught. Any other exception leaves the lambda and fails the test.
    const auto readsOrFails = [](const ByteVector& damaged) {
        try {
            DecodeDrawingContents(damaged);
        } catch (const DocumentError&) {
        }
    };
    // Starts at 1, since an empty stream is a valid empty drawing and not a cut one.
    for (std::size_t size = 1; size < bytes.size(); ++size)
        readsOrFails(ByteVector(bytes.begin(), bytes.begin() + static_cast<long>(size)));
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The values lie at the edges of a byte: zero and one, both sides of the sign bit, and the
        // two highest. Two neighbouring FF bytes would mark a new class or a long count, so a
        // single FF beside an existing one can create either.
        for (const std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF}) {
            ByteVector damaged = bytes;
            damaged[at] = value;
            readsOrFails(damaged);
            // Leaves out the four bytes of the paper colour, so that the decoder for the clipboard
            // starts at the object count. It accepts pictures inside items, and so reaches code
            // that the drawing's decoder does not. For damage in the first four bytes it sees the
            // list intact.
            const std::vector<std::uint8_t> clipboard(damaged.begin() + 4, damaged.end());
            try {
                DecodeDrawingObjects(clipboard);
            } catch (const DocumentError&) {
            }
        }
    }
}

// `error` is matched as a part of the message, so a case can pin the byte offset or only the
// wording.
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

// The 58 bytes that follow the class name of a rectangle: bounds 16, outline 2 + 16, fill 2 + 12,
// kind 2 and corner 8. A case can go on after them with a sound object behind it.
ByteVector RectangleData() {
    return Concat({ByteVector(16, 0), Bytes({1, 0}), ByteVector(16, 0), Bytes({1, 0}),
                   ByteVector(12, 0), Bytes({0, 0}), ByteVector(8, 0)});
}

// Writes the header of a class seen for the first time. "CFoo" gives FF FF 00 00 04 00 and then
// its four letters. The high byte of the length is fixed at zero, so a name must stay below 256
// characters.
ByteVector NewClass(std::string_view name) {
    return Concat({Bytes({0xFF, 0xFF, 0, 0, static_cast<int>(name.size()), 0}), Bytes(name)});
}

// Most cases open with a colour and an object count, six bytes, so the first object starts at byte
// 6. Classes and objects share one numbering: the rectangle's class takes 1 and the rectangle 2,
// which is why a 2 refers back to it in "ObjectListedTwice" and "ItemListHoldsAnObject". Counts
// are checked against the least space their elements need: 5 objects at two bytes each need 10,
// and 65535 vertices at eight bytes each need 524280. The 48 zero bytes stand for bounds, outline
// and fill.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentsTest,
    ::testing::Values(
        BadContents{"UnknownClass",
                    Concat({Bytes({1, 2, 3, 0, 1, 0}), NewClass("CFoo"), ByteVector(8, 0)}),
                    "byte 6 of the archive: unknown class \"CFoo\""},
        BadContents{"RectangleCutShort",
                    Concat({Bytes({1, 2, 3, 0, 1, 0}), NewClass("CDrawRect"), ByteVector(10, 0)}),
                    "while reading the bounds of a drawing object"},
        BadContents{"ObjectListedTwice",
                    Concat({Bytes({1, 2, 3, 0, 2, 0}), NewClass("CDrawRect"), RectangleData(),
                            Bytes({2, 0, 0, 0, 0, 0})}),
                    "an object listed twice"},
        BadContents{"ItemInTheObjectList",
                    Concat({Bytes({1, 2, 3, 0, 1, 0}), NewClass("CDrawItem"), ByteVector(8, 0)}),
                    "a CDrawItem where a drawing object belongs"},
        BadContents{"EmbeddedObjectOfAnotherClass",
                    Concat({Bytes({1, 2, 3, 0, 1, 0}), NewClass("CDrawOleObj"), ByteVector(48, 0),
                            ByteVector(8, 0), NewClass("CDrawRect"), RectangleData()}),
                    "an embedded object without its CDrawItem"},
        BadContents{"PolygonPointsBeyondTheData",
                    Concat({Bytes({1, 2, 3, 0, 1, 0}), NewClass("CDrawPoly"), ByteVector(48, 0),
                            Bytes({0xFF, 0xFF, 0xFF, 0xFF}), ByteVector(16, 0)}),
                    "a count of 65535 needs at least 524280 more bytes"},
        BadContents{"PictureInAFileItem",
                    Concat({Bytes({1, 2, 3, 0, 1, 0}), NewClass("CDrawOleObj"), ByteVector(48, 0),
                            ByteVector(8, 0), NewClass("CDrawItem"),
                            Bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F})}),
                    "an item of a file carries its picture in the archive"},
        BadContents{"ItemListHoldsAnObject",
                    Concat({Bytes({1, 2, 3, 0, 1, 0}), NewClass("CDrawRect"), RectangleData(),
                            Bytes({1, 0, 0, 0, 2, 0})}),
                    "the item list holds something other than items"},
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
