/*
 * Pins the byte layout that RecordCodec gives to chart points, grid rows and the four pattern
 * record sizes. Each record is encoded into a raw buffer, single bytes are compared with values
 * worked out by hand, and decoding must give the record back. The hand-checked bytes matter
 * because a round trip alone would still pass if Encode and Decode shared a wrong offset. The last
 * two tests cover byte runs of several records, including a tail too short for a whole one.
 */
#include "engine/record_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace quillmark {
namespace {

TEST(RecordCodec, PointFieldsSitAtTheirOffsets) {
    ChartPoint p{-479, 0x01020304, 1.3834, Up, -7};
    // The 0xEE filler makes a skipped byte visible: bytes 18 and 19 read as zero below only if
    // Encode writes the padding itself.
    std::vector<std::uint8_t> bytes(24, 0xEE);
    RecordCodec<ChartPoint>::Encode(p, bytes.data());

    EXPECT_EQ(bytes[0], 0x21);  // -479 little-endian: 21 FE FF FF
    EXPECT_EQ(bytes[1], 0xFE);
    EXPECT_EQ(bytes[4], 0x04);
    EXPECT_EQ(bytes[7], 0x01);
    double price = 0;
    std::memcpy(&price, bytes.data() + 8, 8);
    EXPECT_EQ(price, 1.3834);
    EXPECT_EQ(bytes[16], 2);
    EXPECT_EQ(bytes[17], 0);
    EXPECT_EQ(bytes[18], 0);  // padding is written as zero
    EXPECT_EQ(bytes[19], 0);
    EXPECT_EQ(bytes[20], 0xF9);
    EXPECT_EQ(RecordCodec<ChartPoint>::Decode(bytes.data()), p);
}

TEST(RecordCodec, GridRowFieldsSitAtTheirOffsets) {
    GridRow row{0.9871, -345, 3};
    std::vector<std::uint8_t> bytes(16);
    RecordCodec<GridRow>::Encode(row, bytes.data());
    // The double fills bytes 0 to 7, so the first integer starts at 8 and the second at 12.
    EXPECT_EQ(bytes[8], 0xA7);  // -345 = A7 FE FF FF
    EXPECT_EQ(bytes[12], 3);
    EXPECT_EQ(RecordCodec<GridRow>::Decode(bytes.data()), row);
}

template <typename Record>
class PatternCodec : public ::testing::Test {};
using PatternTypes =
    ::testing::Types<PatternRecord<10>, PatternRecord<15>, PatternRecord<20>, PatternRecord<25>>;
TYPED_TEST_SUITE(PatternCodec, PatternTypes);

TYPED_TEST(PatternCodec, RoundTripKeepsReservedBytesAndZeroesPadding) {
    constexpr int N = TypeParam::kLevel;
    TypeParam record;
    record.reserved = {1, 2, 3, 4, 5, 6, 7, 8};
    // 300 is 0x012C and needs two bytes, 2C at offset 8 and 01 at offset 9, so a count cut to one
    // byte would show.
    record.repeatCount = 300;
    for (int i = 0; i < N; ++i) record.pattern[i] = i % 3;

    std::vector<std::uint8_t> bytes(RecordCodec<TypeParam>::kSize, 0xEE);
    RecordCodec<TypeParam>::Encode(record, bytes.data());
    EXPECT_EQ(bytes[7], 8);
    EXPECT_EQ(bytes[8], 300 & 0xFF);
    EXPECT_EQ(bytes[9], 300 >> 8);
    EXPECT_EQ(bytes[12 + 4 * (N - 1)], (N - 1) % 3);
    // At level 10 the pattern ends at 12 + 40 = 52, which leaves bytes 52 to 55 of the 56-byte
    // record to be zeroed.
    for (std::size_t i = 12 + 4 * N; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0) << i;

    const TypeParam back = RecordCodec<TypeParam>::Decode(bytes.data());
    EXPECT_EQ(back.reserved, record.reserved);
    EXPECT_EQ(back.repeatCount, 300);
    EXPECT_EQ(back.pattern, record.pattern);
}

TEST(RecordCodec, TrailingBytesFillNoRecord) {
    std::vector<std::uint8_t> bytes(60, 0);  // one level-10 record and 4 bytes
    bytes[8] = 5;
    const auto records = DecodeRecords<PatternRecord<10>>(bytes);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].repeatCount, 5);
    // One byte short of a 24-byte point, so not even one record is decoded.
    EXPECT_TRUE(DecodeRecords<ChartPoint>(std::vector<std::uint8_t>(23)).empty());
}

TEST(RecordCodec, EncodeRecordsConcatenatesInOrder) {
    const std::vector<ChartPoint> points{{1, 2, 0.5, Start, 0}, {3, 4, 0.25, Down, 0}};
    const auto bytes = EncodeRecords<ChartPoint>(points);
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(DecodeRecords<ChartPoint>(bytes), points);
}

}  // namespace
}  // namespace quillmark
