// The tagged-object archive written and read back, with the bytes pinned
// where the layout has a rule: count escapes, class tags, back-references
// and the index escape.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "archive_test_classes.h"
#include "document_test_support.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::ByteVector;
using testing::Concat;
using testing::Line;
using testing::Point;
using testing::PointAndLineReader;
using testing::ReadLine;
using testing::WriteLine;
using testing::WritePoint;
using Kind = ArchiveRef::Kind;

// The cast is unchecked: pass only references that hold a CPoint, since a line or a null object
// here would be undefined behaviour.
std::int32_t XOf(const ArchiveRef& ref) {
    return std::static_pointer_cast<Point>(ref.object)->x;
}

struct CountCase {
    std::uint32_t count;
    ByteVector bytes;
};

// 0xFFFE is the last count that fits in 16 bits. 0xFFFF is itself the escape mark, so even that
// value has to be written as the mark followed by the full 32-bit number, six bytes in all.
TEST(ArchiveRoundTrip, CountsEscapeTo32BitsFrom0xFFFF) {
    const std::vector<CountCase> cases = {
        {0, Bytes({0, 0})},
        {1, Bytes({1, 0})},
        {0xFFFE, Bytes({0xFE, 0xFF})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0})},
        {0x10000, Bytes({0xFF, 0xFF, 0, 0, 1, 0})},
        {0xFFFFFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        ArchiveWriter writer;
        writer.WriteCount(c.count);
        EXPECT_EQ(writer.Bytes(), c.bytes);
        ArchiveReader reader(c.bytes);
        // The argument is the least number of bytes each counted element needs. Zero turns the
        // check against the remaining data off; with any other value the larger counts would be
        // refused, as nothing follows them here.
        EXPECT_EQ(reader.ReadCount(0), c.count);
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(ArchiveRoundTrip, IntegersAreLittleEndian) {
    ArchiveWriter writer;
    writer.WriteU16(0xBEEF);
    writer.WriteU32(0x01020304);
    writer.WriteI32(-2);
    EXPECT_EQ(writer.Bytes(), Bytes({0xEF, 0xBE, 4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF}));

    ArchiveReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadU16(), 0xBEEF);
    EXPECT_EQ(reader.ReadU32(), 0x01020304u);
    EXPECT_EQ(reader.ReadI32(), -2);
}

TEST(ArchiveRoundTrip, ClassesAndObjectsShareOneIndexSequence) {
    // The writer knows an object by its address, not its value, so these must stay in place until
    // the last write. The line holds the address of d, which lets the later write of d find it
    // again.
    const Point a{7}, b{-1}, d{9};
    const Line c{&d};
    ArchiveWriter writer;
    WritePoint(writer, &a);  // class CPoint 1, object a 2
    WritePoint(writer, &b);  // object b 3, by class index
    WritePoint(writer, &a);  // back-reference
    WritePoint(writer, nullptr);
    WriteLine(writer, &c);   // class CLine 4, object c 5, inside it d 6
    WritePoint(writer, &d);  // back-reference to the object written inside c

    // A new class is 0xFFFF, its schema, the length of its name and the name, followed directly by
    // the first object's data. A further object of that class starts with 0x8000 plus the class
    // index, so 0x8001 means another CPoint. A plain number is a back-reference, and zero is null.
    const ByteVector expected = Concat({
        Bytes({0xFF, 0xFF, 2, 0, 6, 0}),
        Bytes("CPoint"),
        Bytes({7, 0, 0, 0}),
        Bytes({0x01, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}),
        Bytes({2, 0}),
        Bytes({0, 0}),
        Bytes({0xFF, 0xFF, 0, 0, 5, 0}),
        Bytes("CLine"),
        Bytes({0x01, 0x80, 9, 0, 0, 0}),
        Bytes({6, 0}),
    });
    ASSERT_EQ(writer.Bytes(), expected);

    ArchiveReader reader = PointAndLineReader(expected);
    const ArchiveRef first = reader.ReadObjectRef();
    EXPECT_EQ(first.kind, Kind::New);
    EXPECT_EQ(first.index, 2u);
    EXPECT_EQ(first.className, "CPoint");
    EXPECT_EQ(XOf(first), 7);
    const ArchiveRef second = reader.ReadObjectRef();
    EXPECT_EQ(second.kind, Kind::New);
    EXPECT_EQ(second.index, 3u);
    EXPECT_EQ(XOf(second), -1);
    const ArchiveRef again = reader.ReadObjectRef();
    EXPECT_EQ(again.kind, Kind::Seen);
    EXPECT_EQ(again.index, 2u);
    // The reader hands out the same shared object again, not an equal copy.
    EXPECT_EQ(again.object, first.object);
    EXPECT_EQ(reader.ReadObjectRef().kind, Kind::None);
    const ArchiveRef line = reader.ReadObjectRef();
    EXPECT_EQ(line.kind, Kind::New);
    EXPECT_EQ(line.index, 5u);
    // CLine is registered with ReadLine as its type, so the cast must name ReadLine and not the
    // Line used for writing.
    const auto inner = std::static_pointer_cast<ReadLine>(line.object)->from;
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->x, 9);
    const ArchiveRef last = reader.ReadObjectRef();
    EXPECT_EQ(last.kind, Kind::Seen);
    EXPECT_EQ(last.index, 6u);
    EXPECT_EQ(last.object, inner);
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(ArchiveRoundTrip, IndicesFrom0x7FFFEscapeTo32Bits) {
    // Class CPoint takes index 1 and the fillers 2 to 0x7FFE, so the next
    // point is the first object whose index needs the escape.
    std::vector<Point> fillers(0x7FFD);
    const Point big{5};
    const Line line1{nullptr}, line2{nullptr};
    ArchiveWriter writer;
    for (const Point& p : fillers) WritePoint(writer, &p);
    // Only the bytes after the fillers are compared; this is where they start.
    const std::size_t tail = writer.Bytes().size();
    WritePoint(writer, &big);         // object 0x7FFF
    WritePoint(writer, &big);         // back-reference through the escape
    WriteLine(writer, &line1);        // class CLine 0x8000, object 0x8001
    WriteLine(writer, &line2);        // by class index 0x8000 through the escape
    WritePoint(writer, &fillers[0]);  // a small index stays 16 bits

    // A new object does not store its own index, so the first point is still in the short form.
    // Its back-reference is 0x7FFF as the escape mark, then 0x7FFF again in 32 bits. In the
    // escaped form the class flag moves to the top bit of the 32-bit part, so class 0x8000 becomes
    // 0x80008000, stored as 00 80 00 80.
    const ByteVector expected = Concat({
        Bytes({0x01, 0x80, 5, 0, 0, 0}),
        Bytes({0xFF, 0x7F, 0xFF, 0x7F, 0, 0}),
        Bytes({0xFF, 0xFF, 0, 0, 5, 0}),
        Bytes("CLine"),
        Bytes({0, 0}),
        Bytes({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80}),
        Bytes({0, 0}),
        Bytes({2, 0}),
    });
    ASSERT_EQ(ByteVector(writer.Bytes().begin() + static_cast<std::ptrdiff_t>(tail),
                         writer.Bytes().end()),
              expected);

    ArchiveReader reader = PointAndLineReader(writer.Bytes());
    // The reader numbers classes and objects as it meets them, so the fillers have to be read
    // before the later indices come out right.
    for (std::size_t i = 0; i < fillers.size(); ++i) reader.ReadObjectRef();
    const ArchiveRef bigRef = reader.ReadObjectRef();
    EXPECT_EQ(bigRef.index, 0x7FFFu);
    EXPECT_EQ(XOf(bigRef), 5);
    const ArchiveRef back = reader.ReadObjectRef();
    EXPECT_EQ(back.kind, Kind::Seen);
    EXPECT_EQ(back.object, bigRef.object);
    EXPECT_EQ(reader.ReadObjectRef().index, 0x8001u);
    const ArchiveRef second = reader.ReadObjectRef();
    EXPECT_EQ(second.kind, Kind::New);
    EXPECT_EQ(second.className, "CLine");
    EXPECT_EQ(second.index, 0x8002u);
    const ArchiveRef small = reader.ReadObjectRef();
    EXPECT_EQ(small.kind, Kind::Seen);
    EXPECT_EQ(small.index, 2u);
    EXPECT_EQ(reader.Remaining(), 0u);
}

}  // namespace
}  // namespace quillmark
