// Hand-made damaged archives: each is refused with an error that says what
// is wrong and where, and none reads beyond its bytes or allocates from a
// count it cannot back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_test_classes.h"
#include "document_test_support.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::ByteVector;
using testing::Concat;

// Chooses what the test reads: a single count, or object references until the bytes run out.
enum class Read { Count, References };

struct BadArchive {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    Read read;
    ByteVector bytes;
    // May be just a part of the message, as in "a reference to index 3, but only 2", which breaks
    // off before the end.
    const char* error;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of
    // dumping its bytes.
    friend void PrintTo(const BadArchive& x, std::ostream* out) { *out << x.name; }
};

// These 12 bytes stop just before the object's data. The point's number therefore starts at byte
// 12, and whatever follows a whole point starts at byte 16; the offsets in the expected errors
// rely on this.
const ByteVector kNewPoint = Concat({Bytes({0xFF, 0xFF, 2, 0, 6, 0}), Bytes("CPoint")});
// 11 bytes, so the line's reference to its point starts at byte 11. The class takes index 1 and
// the line itself index 2.
const ByteVector kNewLine = Concat({Bytes({0xFF, 0xFF, 0, 0, 5, 0}), Bytes("CLine")});

// Each 0x8001 starts another CLine as the point of the line before it. The class of a nested
// object is compared only once that object has been read, so the reader goes on descending and
// meets the depth limit of 64 before it can complain of a wrong class. A hundred levels are well
// past that limit.
ByteVector DeeplyNestedLines() {
    ByteVector bytes = kNewLine;
    for (int i = 0; i < 100; ++i) bytes.insert(bytes.end(), {0x01, 0x80});
    return bytes;
}

class BadArchiveTest : public ::testing::TestWithParam<BadArchive> {};

TEST_P(BadArchiveTest, IsRefusedWithAClearError) {
    const BadArchive& c = GetParam();
    // The reader works on a span of the case's bytes, which belong to the test parameter and
    // outlive it.
    ArchiveReader reader = testing::PointAndLineReader(c.bytes);
    EXPECT_TRUE(testing::FailsWith(
        [&] {
            if (c.read == Read::Count) {
                // With two bytes per element, a count of 5 asks for 10 bytes, and an escaped 65536
                // for 131072.
                reader.ReadCount(2);
            } else {
                while (reader.Remaining() > 0) reader.ReadObjectRef();
            }
        },
        c.error));
}

// The cases go from counts through class tags to references, and some differ by a single bit.
// After one whole point, class 1 and object 2 exist: tag 1 is then a back-reference that hits a
// class, while 0x8002 is a class tag that hits an object. In "ReferenceToTheObjectBeingRead" the
// line, object 2, names itself as its own point. In "ObjectOfTheWrongClass" the closing null lets
// the inner line finish, so the error is about its class and not about missing bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadArchiveTest,
    ::testing::Values(
        BadArchive{
            "NoCount", Read::Count, {}, "archive ends at byte 0 while reading a count at byte 0"},
        BadArchive{
            "CountBeyondTheData", Read::Count, Bytes({5, 0, 1, 2, 3, 4}),
            "byte 0 of the archive: a count of 5 needs at least 10 more bytes, but only 4 remain"},
        BadArchive{"CountEscapeCutShort", Read::Count, Bytes({0xFF, 0xFF, 1, 0}),
                   "archive ends at byte 4 while reading the 32-bit part of a count at byte 2"},
        BadArchive{"EscapedCountBeyondTheData", Read::Count, Bytes({0xFF, 0xFF, 0, 0, 1, 0}),
                   "a count of 65536 needs at least 131072 more bytes, but only 0 remain"},
        BadArchive{"SchemaCutShort", Read::References, Bytes({0xFF, 0xFF, 2}),
                   "archive ends at byte 3 while reading a class schema at byte 2"},
        BadArchive{"ClassNameBeyondTheData", Read::References,
                   Bytes({0xFF, 0xFF, 2, 0, 0x10, 0, 'C', 'P', 'o'}),
                   "archive ends at byte 9 while reading a class name at byte 6"},
        BadArchive{"UnknownClass", Read::References,
                   Concat({Bytes({0xFF, 0xFF, 0, 0, 4, 0}), Bytes("CFoo")}),
                   "byte 0 of the archive: unknown class \"CFoo\""},
        BadArchive{"UnknownClassWithControlBytes", Read::References,
                   Bytes({0xFF, 0xFF, 0, 0, 2, 0, 7, 'x'}), "unknown class \"\\007x\""},
        BadArchive{"OtherSchema", Read::References,
                   Concat({Bytes({0xFF, 0xFF, 3, 0, 6, 0}), Bytes("CPoint")}),
                   "class CPoint is stored with schema 3, but this version reads schema 2"},
        BadArchive{"ObjectDataCutShort", Read::References, Concat({kNewPoint, Bytes({1, 2})}),
                   "archive ends at byte 14 while reading a 32-bit integer at byte 12"},
        BadArchive{"BackReferenceNeverSeen", Read::References, Bytes({5, 0}),
                   "byte 0 of the archive: a reference to index 5, but only 0 classes and "
                   "objects came before"},
        BadArchive{"ClassIndexNeverSeen", Read::References,
                   Concat({kNewPoint, Bytes({1, 0, 0, 0, 0x03, 0x80})}),
                   "byte 16 of the archive: a reference to index 3, but only 2"},
        BadArchive{"BackReferenceToAClass", Read::References,
                   Concat({kNewPoint, Bytes({1, 0, 0, 0, 1, 0})}), "index 1 names a class"},
        BadArchive{"ClassTagNamingAnObject", Read::References,
                   Concat({kNewPoint, Bytes({1, 0, 0, 0, 0x02, 0x80})}), "index 2 names an object"},
        BadArchive{"IndexEscapeCutShort", Read::References, Bytes({0xFF, 0x7F, 1, 0}),
                   "archive ends at byte 4 while reading the 32-bit part of an object reference "
                   "at byte 2"},
        BadArchive{"EscapedIndexNeverSeen", Read::References, Bytes({0xFF, 0x7F, 0, 0x80, 0, 0}),
                   "a reference to index 32768"},
        BadArchive{"EscapedClassIndexZero", Read::References, Bytes({0xFF, 0x7F, 0, 0, 0, 0x80}),
                   "a reference to index 0"},
        BadArchive{"ReferenceToTheObjectBeingRead", Read::References,
                   Concat({kNewLine, Bytes({2, 0})}),
                   "a reference to object 2 while that object is still being read"},
        BadArchive{
            "ObjectOfTheWrongClass", Read::References,
            Concat({kNewLine, Bytes({0x01, 0x80, 0, 0})}),
            "byte 11 of the archive: expected an object of class CPoint, found one of CLine"},
        BadArchive{"NestedTooDeep", Read::References, DeeplyNestedLines(),
                   "objects nested deeper than 64 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmark
