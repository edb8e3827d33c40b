// The property-set codec: the bytes it writes for a document's summary,
// every variant type, the dictionary, reading by offsets, and sets of
// another program kept whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/os_version.h"
#include "document/property_set.h"
#include "document/summary_events.h"
#include "property_set_bytes.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::ByteVector;
using testing::Concat;
using testing::Id;
using testing::kOtherFormatId;
using testing::U16;
using testing::U32;

// A fixed file time, counted in 100-nanosecond units, so that the summaries built in this file are
// the same on each run and their bytes can be compared.
constexpr FileTime kNow = 133'500'000'000'000'000;

// Gives an empty vector when the range does not fit, so a check against non-empty bytes fails
// instead of reading past the end. With 68 bytes, an offset of 66 and a size of 4, just 2 bytes
// remain and the result is empty.
ByteVector Slice(const ByteVector& bytes, std::size_t offset, std::size_t size) {
    // The offset is tested first because the subtraction is unsigned: with an offset past the end
    // it would wrap to a huge remainder. Comparing the size with the remainder also avoids the sum
    // offset + size, which could overflow.
    if (offset > bytes.size() || size > bytes.size() - offset) return {};
    return ByteVector(bytes.begin() + offset, bytes.begin() + offset + size);
}

// Reads four bytes with the lowest first, or gives 0 when they are not all there, so PropertyTable
// finds a count of 0 in a stream too short to hold one.
std::uint32_t U32At(const ByteVector& bytes, std::size_t offset) {
    const ByteVector b = Slice(bytes, offset, 4);
    // The top byte is widened to unsigned before the shift, since as an int a byte of 0x80 or more
    // would be shifted into the sign bit. The bytes 02 00 00 80 must give the property id
    // 0x80000002.
    return b.empty() ? 0 : b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
}

// The (id, absolute offset) pairs of the first section's property table.
std::vector<std::pair<std::uint32_t, std::size_t>> PropertyTable(const ByteVector& stream) {
    // Byte 44 holds the first section's offset: 28 bytes of header and the 16-byte format id come
    // before it.
    const std::size_t section = U32At(stream, 44);
    std::vector<std::pair<std::uint32_t, std::size_t>> table;
    // The count is at byte 4 of the section and the entries start at byte 8, with 8 bytes each: an
    // id, then an offset counted from the section's start. For a section at 48 the first id is at
    // byte 56 and its offset at 60; adding the section's start makes the offset usable with Slice
    // on the whole stream.
    for (std::uint32_t i = 0; i < U32At(stream, section + 4); ++i)
        table.emplace_back(U32At(stream, section + 8 + 8 * i),
                           section + U32At(stream, section + 12 + 8 * i));
    return table;
}

// Pins the fixed positions: 28 bytes up to the section table plus one 20-byte entry (a 16-byte id
// and a 4-byte offset) put the section at 48.
TEST(SummaryStream, BeginsWithTheHeaderAndOneSectionAtByte48) {
    SummaryInfo summary = NewDocumentSummary(kNow);
    const ByteVector stream = summary.Write();
    EXPECT_EQ(Slice(stream, 0, 4), Bytes({0xFE, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(Slice(stream, 4, 4), U32(RunningOsVersion()));
    EXPECT_EQ(Slice(stream, 8, 16), Id(kSummaryFormatId));
    // The literal bytes check the stored form on their own, so a change to the constant or to the
    // Id helper, which would alter both sides of the comparison above, is still noticed.
    EXPECT_EQ(Slice(stream, 8, 16), Bytes({0xE0, 0x85, 0x9F, 0xF2, 0xF9, 0x4F, 0x68, 0x10, 0xAB,
                                           0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9}));
    EXPECT_EQ(Slice(stream, 24, 4), U32(1));
    EXPECT_EQ(Slice(stream, 28, 16), Id(kSummaryFormatId));
    EXPECT_EQ(Slice(stream, 44, 4), U32(48));
    // The section's size field counts itself too, so it is the whole distance from byte 48 to the
    // end of the stream.
    EXPECT_EQ(U32At(stream, 48), stream.size() - 48);  // the section runs to the end
}

TEST(SummaryStream, PropertiesComeInTheirOrderAndStringsArePaddedTo4) {
    SummaryInfo summary = NewDocumentSummary(kNow);
    summary.SetText(pid::kTitle, "Chart");
    const ByteVector stream = summary.Write();
    const auto table = PropertyTable(stream);
    std::vector<std::uint32_t> ids;
    for (const auto& entry : table) ids.push_back(entry.first);
    // This is the stored order, not a sorted one: 13 stands before 12, and the dictionary with id
    // 0 comes last although a new summary does not hold it before it is written.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12, 14, 15,
                                               16, 18, 0x80000002, 0}));

    // Each string: type 30, its length with the zero, the text, the zero,
    // then zeros to a multiple of 4, where the next property begins.
    const std::map<std::uint32_t, std::string> texts = {
        {2, "Chart"}, {3, ""}, {9, "0"}, {18, "Quillmark"}};
    // Stops one short of the end because each string is checked against the offset of the entry
    // after it. The last entry is the dictionary, which is checked separately below.
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        const auto found = texts.find(table[i].first);
        if (found == texts.end()) continue;
        const std::string& text = found->second;
        const std::size_t at = table[i].second;
        // Type, length, text and closing zero, rounded up to a multiple of 4. "Chart" takes 4 + 4
        // + 5 + 1 = 14 bytes and is padded to 16; the empty text takes 9 and is padded to 12.
        const std::size_t padded = (4 + 4 + text.size() + 1 + 3) / 4 * 4;
        SCOPED_TRACE(text);
        EXPECT_EQ(Slice(stream, at, 8 + text.size() + 1),
                  Concat({U32(30), U32(static_cast<std::uint32_t>(text.size() + 1)), Bytes(text),
                          Bytes({0})}));
        // The length field leaves out the padding, so its bytes are checked here on their own: two
        // zeros after "Chart", three after the empty text.
        EXPECT_EQ(Slice(stream, at + 8 + text.size() + 1, padded - 8 - text.size() - 1),
                  ByteVector(padded - 8 - text.size() - 1, 0));
        EXPECT_EQ(table[i + 1].second, at + padded);
    }
    // The dictionary closes the section: one entry, id 0 with an empty name.
    EXPECT_EQ(Slice(stream, table.back().second, 13), Concat({U32(1), U32(0), U32(1), Bytes({0})}));
    // The dictionary gets no padding: its 4 + 4 + 4 + 1 = 13 bytes end the stream at an odd
    // length.
    EXPECT_EQ(table.back().second + 13, stream.size());
}

// One value offered to PropertySection::Set. The stored bytes are those that follow the type,
// without padding, and accepted is the result Set must return.
struct VariantCase {
    const char* name;
    std::uint32_t type;
    ByteVector stored;
    bool accepted;
    // GoogleTest finds this through the argument's type and prints the case name in place of a
    // dump of the bytes.
    friend void PrintTo(const VariantCase& c, std::ostream* out) { *out << c.name; }
};

std::vector<VariantCase> VariantCases() {
    const ByteVector two = Bytes({1, 2});
    const ByteVector four = Bytes({1, 2, 3, 4});
    const ByteVector eight = Bytes({1, 2, 3, 4, 5, 6, 7, 8});
    // Lpstr lengths count bytes and Lpwstr lengths count two-byte units, both with the closing
    // zero. Strings in a vector are packed without padding, but each variant in a vector is filled
    // up to 4 bytes: the I2 value 5 takes 05 00 and two zeros. The refused cases either have bytes
    // that do not fit the type exactly, neither too few nor too many, or a type that is not
    // supported.
    std::vector<VariantCase> cases = {
        {"Empty", 0, {}, true},
        {"Variant", 12, {}, true},
        {"I2", 2, two, true},
        {"Bool", 11, Bytes({0xFF, 0xFF}), true},
        {"I4", 3, four, true},
        {"R4", 4, four, true},
        {"R8", 5, eight, true},
        {"Currency", 6, eight, true},
        {"Date", 7, eight, true},
        {"I8", 20, eight, true},
        {"FileTime", 64, eight, true},
        {"Bstr", 8, Concat({U32(3), Bytes("ab"), Bytes({0})}), true},
        {"Lpstr", 30, Concat({U32(4), Bytes("abc"), Bytes({0})}), true},
        {"EmptyLpstr", 30, U32(0), true},
        {"Lpwstr", 31, Concat({U32(3), Bytes({'a', 0, 'b', 0, 0, 0})}), true},
        {"ClassId", 72, ByteVector(16, 7), true},
        {"VectorOfI2", 0x1002, Concat({U32(3), Bytes({1, 0, 2, 0, 3, 0})}), true},
        {"VectorOfEmpty", 0x1000, U32(7), true},
        {"VectorOfLpstr", 0x101E, Concat({U32(2), U32(2), Bytes({'a', 0}), U32(1), Bytes({0})}),
         true},
        {"VectorOfLpwstr", 0x101F, Concat({U32(1), U32(2), Bytes({'z', 0, 0, 0})}), true},
        {"VectorOfClassId", 0x1048, Concat({U32(1), ByteVector(16, 9)}), true},
        {"VectorOfVariant", 0x100C,
         Concat({U32(2), U32(2), Bytes({5, 0, 0, 0}), U32(30), U32(3), Bytes({'h', 'i', 0, 0})}),
         true},
        {"I4TooShort", 3, Bytes({1, 2, 3}), false},
        {"LpstrLengthBeyondItsBytes", 30, Concat({U32(9), Bytes("ab")}), false},
        {"LpstrWithSpareBytes", 30, Concat({U32(1), Bytes({0, 0})}), false},
        {"VectorShortOfItsCount", 0x1003, Concat({U32(2), four}), false},
        {"Null", 1, {}, false},
        {"Error", 10, four, false},
        {"Decimal", 14, ByteVector(16, 0), false},
        {"UI4", 19, four, false},
        {"Type76", 76, {}, false},
        {"Array", 0x2003, four, false},
        {"VariantHoldingAVector", 0x100C, Concat({U32(1), U32(0x1002), U32(0)}), false},
        {"VariantHoldingAVariant", 0x100C, Concat({U32(1), U32(12)}), false},
    };
    // These types share one layout, a byte count followed by that many bytes. 72 is left out
    // because a class id has a fixed 16 bytes, and 76 because it is refused above.
    for (std::uint32_t type : {65, 66, 67, 68, 69, 70, 71, 73, 74, 75})
        cases.push_back({"Counted", type, Concat({U32(2), Bytes({8, 9})}), true});
    return cases;
}

class VariantTypeTest : public ::testing::TestWithParam<VariantCase> {};

// An accepted value is written as its type, its bytes and zeros to a
// multiple of 4, and read back the same; a refused type fails a read.
TEST_P(VariantTypeTest, IsStoredByTheSizeTable) {
    const VariantCase& c = GetParam();
    PropertySet set;
    PropertySection& section = set.AddSection(kOtherFormatId);
    // A property in front of the tested one, so that the value is found through its table entry
    // and does not simply sit first in the section.
    section.SetText(2, "before");
    ASSERT_EQ(section.Set(7, c.type, c.stored), c.accepted);
    // A refused Set must not leave a half-made property 7 behind.
    EXPECT_EQ(section.Get(7) != nullptr, c.accepted);
    if (!c.accepted) {
        // The vector flag is removed so that the element type is looked up. A supported type ends
        // the test here, since the zeros added below would complete some short values: 1 2 3
        // followed by zeros reads as a valid I4.
        if (vt::LayoutOf(c.type & ~vt::kVector)) return;  // the bytes were at fault, not the type
        // The stream is put together by hand because Set will not store such a type. The 16 zeros
        // leave bytes to read after the type, so the failure has to come from the type and not
        // from the end of the section.
        const ByteVector stream = testing::OneSectionSet(
            kOtherFormatId, {{7, Concat({U32(c.type), c.stored, ByteVector(16, 0)})}});
        EXPECT_TRUE(testing::FailsWith([&] { PropertySet().Read(stream); }, "variant type"));
        return;
    }
    const ByteVector stream = set.Write();
    ByteVector padded = Concat({U32(c.type), c.stored});
    // Rounds up to a multiple of 4 with zeros: a Bool has 4 + 2 = 6 bytes and becomes 8, while an
    // I4 already has 8 and stays as it is.
    padded.resize((padded.size() + 3) / 4 * 4, 0);
    const auto table = PropertyTable(stream);
    // Property 2, property 7 and the dictionary that Write adds. The assertion must stop the test,
    // because the next lines index the table.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(Slice(stream, table[1].second, padded.size()), padded);
    EXPECT_EQ(table[2].second, table[1].second + padded.size());

    PropertySet read;
    read.Read(stream);
    EXPECT_EQ(read, set);
    // Comparing the bytes as well covers whatever the equality of two sets may not look at.
    EXPECT_EQ(read.Write(), stream);
}

INSTANTIATE_TEST_SUITE_P(Types, VariantTypeTest, ::testing::ValuesIn(VariantCases()),
                         [](const auto& info) {
                             // The type number keeps the names apart, as GoogleTest requires: the
                             // ten cases named "Counted" differ in nothing else.
                             return std::string(info.param.name) + "_" +
                                    std::to_string(info.param.type);
                         });

TEST(PropertyDictionary, NamesAreCutTo255BytesOnWriteAndRefusedBeyond256OnRead) {
    PropertySet set;
    PropertySection& section = set.AddSection(kOtherFormatId);
    section.m_sectionName = "Main";
    // The limit of 255 bytes includes the closing zero where there is room for one. The 300 x are
    // cut to 255 and get no zero; the 254 y and their zero make exactly 255.
    section.m_nameToId = {{"short", 5}, {std::string(300, 'x'), 6}, {std::string(254, 'y'), 7}};
    const ByteVector stream = set.Write();
    const std::size_t at = PropertyTable(stream).back().second;
    // The count of 4 is the section name, stored first under id 0, and the three names. The map
    // sorts by name, which fixes the order of the entries, and they follow each other without
    // padding.
    EXPECT_EQ(Slice(stream, at, stream.size() - at),
              Concat({U32(4), U32(0), U32(5), Bytes("Main"), Bytes({0}),  //
                      U32(5), U32(6), Bytes("short"), Bytes({0}),         //
                      U32(6), U32(255), Bytes(std::string(255, 'x')),     // no zero
                      U32(7), U32(255), Bytes(std::string(254, 'y')), Bytes({0})}));

    PropertySet read;
    read.Read(stream);
    const PropertySection& back = *read.GetSection(kOtherFormatId);
    EXPECT_EQ(back.m_sectionName, "Main");
    // The x name comes back with 255 bytes although no zero ends it, so a reader must go by the
    // stored length and drop a closing zero just where there is one.
    EXPECT_EQ(back.m_nameToId,
              (std::map<std::string, std::uint32_t, std::less<>>{
                  {"short", 5}, {std::string(255, 'x'), 6}, {std::string(254, 'y'), 7}}));

    // Read: a name of 256 bytes is taken whole, one of 257 refuses the set.
    // An entry with id 0 names the section only in first place.
    const auto dictionary = [](std::uint32_t length) {
        // Three entries: "a" for id 4, "b" for id 0 in second place, and a name of the given
        // length without a closing zero for id 9.
        return testing::OneSectionSet(
            kOtherFormatId,
            {{0, Concat({U32(3), U32(4), U32(2), Bytes({'a', 0}), U32(0), U32(2), Bytes({'b', 0}),
                         U32(9), U32(length), Bytes(std::string(length, 'n'))})}});
    };
    // The set still holds "Main" from the read before, so the empty section name expected below
    // also shows that Read replaces the old contents.
    read.Read(dictionary(256));
    const PropertySection& named = *read.GetSection(kOtherFormatId);
    EXPECT_EQ(named.m_sectionName, "");
    EXPECT_EQ(named.m_nameToId, (std::map<std::string, std::uint32_t, std::less<>>{
                                    {"a", 4}, {"b", 0}, {std::string(256, 'n'), 9}}));
    EXPECT_TRUE(testing::FailsWith([&] { PropertySet().Read(dictionary(257)); },
                                   "a dictionary name of 257 bytes; names have at most 256"));
}

TEST(PropertySetRead, FindsPropertiesAndSectionsByTheirOffsets) {
    // Two properties stored back to front with a gap, the table in id order,
    // and the section placed after junk bytes rather than at byte 48.
    const ByteVector subject = testing::Text("subject");
    const ByteVector title = testing::Text("title");
    // The section's size and count take 8 bytes and the two table entries 16, so the table ends at
    // byte 24. Four filler bytes follow, which puts the subject at 28 and the title right behind
    // it.
    const auto gap = static_cast<std::uint32_t>(8 + 16);
    const auto titleAt = static_cast<std::uint32_t>(gap + 4 + subject.size());
    const ByteVector section = Concat({U32(static_cast<std::uint32_t>(titleAt + title.size())),
                                       U32(2), U32(2), U32(titleAt), U32(3), U32(gap + 4),
                                       Bytes({0xEE, 0xEE, 0xEE, 0xEE}), subject, title});
    // The header takes 48 bytes and the junk 4, hence the section offset of 52. A reader that
    // assumed byte 48 would take the junk for the section's size.
    const ByteVector stream =
        Concat({testing::SetHeader({{kSummaryFormatId, 52}}), Bytes({1, 2, 3, 4}), section});
    PropertySet set;
    set.Read(stream);
    ASSERT_EQ(set.m_sections.size(), 1u);
    const PropertySection& read = set.m_sections[0];
    EXPECT_EQ(read.GetText(2), "title");
    EXPECT_EQ(read.GetText(3), "subject");
    // Properties keep the order of the table, where 2 comes first, and not the order of their
    // values, where the subject comes first.
    EXPECT_EQ(read.m_properties[0].m_propertyId, 2u);
    EXPECT_EQ(read.m_sectionSize, section.size());
    EXPECT_EQ(set.m_osVersion, 0x00020106u);
}

TEST(PropertySetRead, KeepsEverySectionAndPropertyOfAnotherProgram) {
    PropertySet set;
    set.m_osVersion = 0x00020005;
    set.m_formatVersion = 1;
    PropertySection& summary = set.AddSection(kSummaryFormatId);
    summary.SetText(pid::kTitle, "theirs");
    // An id that a new summary does not have, with a vector value, placed in the summary section
    // itself: it must survive there just as the second section does.
    summary.Set(0x1234, 0x101E, Concat({U32(1), U32(2), Bytes({'q', 0})}));
    PropertySection& other = set.AddSection(kOtherFormatId);
    other.m_sectionName = "Their section";
    other.m_nameToId = {{"Colour", 2}};
    other.Set(2, vt::kI4, U32(0x00FF8040));
    const ByteVector stream = set.Write();

    PropertySet read;
    read.Read(stream);
    EXPECT_EQ(read, set);
    EXPECT_EQ(read.Write(), stream);
}

TEST(PropertySetRead, AFailedReadLeavesTheSetAsItWas) {
    PropertySet set;
    set.AddSection(kOtherFormatId).SetText(2, "kept");
    ByteVector stream = set.Write();
    const PropertySet before = set;
    // The section's size field still counts the lost byte, so the section now reaches one byte
    // past the end of the stream.
    stream.resize(stream.size() - 1);
    EXPECT_THROW(set.Read(stream), DocumentError);
    // Read must not touch the set before the whole stream has been accepted; a document keeps its
    // old properties when a read throws.
    EXPECT_EQ(set, before);
}

// The error is the expected message or a telling part of it, with byte positions where the place
// of the failure matters.
struct BadStream {
    const char* name;
    ByteVector bytes;
    const char* error;
    friend void PrintTo(const BadStream& c, std::ostream* out) { *out << c.name; }
};

// A section of `count` table entries that all point at one 400-byte blob.
ByteVector SharedValue(std::uint32_t count) {
    // The blob follows the table directly. With 100 entries it lies at byte 808 of the section and
    // takes 408 bytes; read once for each entry that makes 40,800 bytes out of a stream of 1,264,
    // which is what the overlap check has to stop.
    const std::uint32_t value = 8 + 8 * count;
    ByteVector table;
    // Ids start at 2 because id 0 is the dictionary and id 1 the code page, which are not plain
    // values.
    for (std::uint32_t i = 0; i < count; ++i) table = Concat({table, U32(i + 2), U32(value)});
    const ByteVector blob = Concat({U32(65), U32(400), ByteVector(400, 1)});
    return Concat({testing::SetHeader({{kOtherFormatId, 48}}),
                   U32(static_cast<std::uint32_t>(8 + table.size() + blob.size())), U32(count),
                   table, blob});
}

std::vector<BadStream> BadStreams() {
    using testing::OneSectionSet;
    using testing::SetHeader;
    const ByteVector header = SetHeader({{kOtherFormatId, 48}});
    // Many cases are chosen so that 32-bit arithmetic would wrap and seem to fit. A vector of
    // 0x10000000 class ids of 16 bytes needs 2^32 bytes, which would become 0, and the offset
    // 0xFFFFFFFF in a section at 48 is byte 4294967343, which would become 47. Huge counts must be
    // refused by the least size of their elements, before anything is allocated: 4 bytes for each
    // string, 8 for each dictionary entry.
    return {
        {"Empty", {}, "the property set ends at byte 0 while reading the byte order"},
        {"OtherByteOrder", Concat({Bytes({0xFF, 0xFE}), ByteVector(60, 0)}),
         "byte 0 of the property set: no property set: it begins with 255 254"},
        {"HeaderCutShort", Slice(header, 0, 14),
         "the property set ends at byte 14 while reading the class id of the property set at "
         "byte 8"},
        {"SectionTableCutShort", Slice(header, 0, 40),
         "the property set ends at byte 40 while reading the section table at byte 28"},
        {"HugeSectionCount", Concat({Slice(header, 0, 24), U32(0xFFFFFFFF), ByteVector(40, 0)}),
         "the property set ends at byte 68 while reading the section table at byte 28"},
        {"SectionOffsetBeyondTheEnd",
         Concat({SetHeader({{kOtherFormatId, 0xFFFFFFF0}}), ByteVector(8, 0)}),
         "the property set ends at byte 56 while reading the size of a section at byte "
         "4294967280"},
        {"SectionSizeBeyondTheEnd", Concat({header, U32(1000), U32(0)}),
         "the property set ends at byte 56 inside the section at byte 48, which takes 1000 "
         "bytes"},
        {"SectionTooSmallForItsCount", Concat({header, U32(4), U32(0)}),
         "the section at byte 48 ends at byte 52 while reading the property count"},
        {"HugePropertyCount", Concat({header, U32(16), U32(0xFFFFFFFF), U32(2), U32(0)}),
         "the section at byte 48 ends at byte 64 while reading the property table at byte 56"},
        {"PropertyOffsetBeyondTheSection", Concat({header, U32(16), U32(1), U32(2), U32(16)}),
         "the section at byte 48 ends at byte 64 while reading the type of property 2 at byte 64"},
        {"PropertyOffsetHuge", Concat({header, U32(16), U32(1), U32(2), U32(0xFFFFFFFF)}),
         "while reading the type of property 2 at byte 4294967343"},
        {"UnsupportedType", OneSectionSet(kOtherFormatId, {{2, Concat({U32(9), U32(0)})}}),
         "byte 64 of the property set: variant type 9 is not supported"},
        {"StringLengthHuge",
         OneSectionSet(kOtherFormatId, {{2, Concat({U32(30), U32(0xFFFFFFFF)})}}),
         "the section at byte 48 ends at byte 72 while reading a value of variant type 30 at "
         "byte 68"},
        {"WideLengthBeyondTheSection",
         OneSectionSet(kOtherFormatId, {{2, Concat({U32(31), U32(3), Bytes({'a', 0, 0, 0})})}}),
         "while reading a value of variant type 31"},
        {"VectorCountHuge",
         OneSectionSet(kOtherFormatId, {{2, Concat({U32(0x101E), U32(0xFFFFFFFF)})}}),
         "a vector of 4294967295 elements needs at least 17179869180 bytes, but only 0 remain"},
        {"FixedVectorCountHuge",
         OneSectionSet(kOtherFormatId, {{2, Concat({U32(0x1048), U32(0x10000000), U32(0)})}}),
         "while reading a vector of variant type 72"},
        {"VariantHoldingAVector",
         OneSectionSet(kOtherFormatId, {{2, Concat({U32(0x100C), U32(1), U32(0x1003), U32(0)})}}),
         "a variant in a vector holds variant type 4099"},
        {"DictionaryCountHuge",
         OneSectionSet(kOtherFormatId, {{0, Concat({U32(0xFFFFFFFF), U32(0)})}}),
         "a dictionary of 4294967295 entries needs at least 34359738360 bytes, but only 4 remain"},
        {"DictionaryNameBeyondTheSection",
         OneSectionSet(kOtherFormatId, {{0, Concat({U32(1), U32(0), U32(200), Bytes("ab")})}}),
         "while reading a dictionary name"},
        {"PropertiesShareOneValue", SharedValue(100),
         "parts of the property set overlap: together they take more than its bytes"},
        {"SectionsShareOneSection",
         Concat({SetHeader({{kOtherFormatId, 68}, {kSummaryFormatId, 68}}),
                 testing::Section({{2, testing::Text("twice")}})}),
         "parts of the property set overlap"},
    };
}

class BadStreamTest : public ::testing::TestWithParam<BadStream> {};

TEST_P(BadStreamTest, IsRefusedWithAClearError) {
    const BadStream& c = GetParam();
    PropertySet set;
    EXPECT_TRUE(testing::FailsWith([&] { set.Read(c.bytes); }, c.error));
}

// The names alone serve as test names here, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BadStreamTest, ::testing::ValuesIn(BadStreams()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmark
