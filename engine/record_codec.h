// File forms of the engine's records: fixed-size little-endian blocks with
// explicit offsets. RecordCodec<T> gives kSize, Encode and Decode for every
// record type that is stored in a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "byte_order.h"
#include "records.h"

namespace quillmark {

template <typename T>
struct RecordCodec;

template <>
struct RecordCodec<ChartPoint> {
    static constexpr std::size_t kSize = 24;
    static void Encode(const ChartPoint& p, std::uint8_t* out) {
        StoreLE(out + 0, p.x);
        StoreLE(out + 4, p.y);
        StoreLE(out + 8, p.price);
        StoreLE(out + 16, p.kind);
        StoreLE<std::int16_t>(out + 18, 0);  // padding
        StoreLE(out + 20, p.spare);
    }
    static ChartPoint Decode(const std::uint8_t* in) {
        ChartPoint p;
        p.x = LoadLE<std::int32_t>(in + 0);
        p.y = LoadLE<std::int32_t>(in + 4);
        p.price = LoadLE<double>(in + 8);
        p.kind = LoadLE<std::int16_t>(in + 16);
        p.spare = LoadLE<std::int32_t>(in + 20);
        return p;
    }
};
static_assert(RecordCodec<ChartPoint>::kSize == sizeof(ChartPoint));

template <>
struct RecordCodec<GridRow> {
    static constexpr std::size_t kSize = 16;
    static void Encode(const GridRow& r, std::uint8_t* out) {
        StoreLE(out + 0, r.price);
        StoreLE(out + 8, r.y);
        StoreLE(out + 12, r.spare);
    }
    static GridRow Decode(const std::uint8_t* in) {
        GridRow r;
        r.price = LoadLE<double>(in + 0);
        r.y = LoadLE<std::int32_t>(in + 8);
        r.spare = LoadLE<std::int32_t>(in + 12);
        return r;
    }
};
static_assert(RecordCodec<GridRow>::kSize == sizeof(GridRow));

// reserved at 0, repeatCount at 8, pattern at 12, zero padding to a multiple of 8.
template <int N>
struct RecordCodec<PatternRecord<N>> {
    static constexpr std::size_t kSize = (12 + 4 * N + 7) / 8 * 8;
    static void Encode(const PatternRecord<N>& r, std::uint8_t* out) {
        for (std::size_t i = 0; i < 8; ++i) out[i] = r.reserved[i];
        StoreLE(out + 8, r.repeatCount);
        for (int i = 0; i < N; ++i) StoreLE(out + 12 + 4 * i, r.pattern[i]);
        for (std::size_t i = 12 + 4 * N; i < kSize; ++i) out[i] = 0;
    }
    static PatternRecord<N> Decode(const std::uint8_t* in) {
        PatternRecord<N> r;
        for (std::size_t i = 0; i < 8; ++i) r.reserved[i] = in[i];
        r.repeatCount = LoadLE<std::int32_t>(in + 8);
        for (int i = 0; i < N; ++i) r.pattern[i] = LoadLE<std::int32_t>(in + 12 + 4 * i);
        return r;
    }
};
static_assert(RecordCodec<PatternRecord<10>>::kSize == sizeof(PatternRecord<10>));
static_assert(RecordCodec<PatternRecord<15>>::kSize == sizeof(PatternRecord<15>));
static_assert(RecordCodec<PatternRecord<20>>::kSize == sizeof(PatternRecord<20>));
static_assert(RecordCodec<PatternRecord<25>>::kSize == sizeof(PatternRecord<25>));

// Whole records of a byte block; trailing bytes that fill no record are ignored.
template <typename T>
std::vector<T> DecodeRecords(std::span<const std::uint8_t> bytes) {
    const std::size_t count = bytes.size() / RecordCodec<T>::kSize;
    std::vector<T> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        records.push_back(RecordCodec<T>::Decode(bytes.data() + i * RecordCodec<T>::kSize));
    return records;
}

// `Bytes` is any vector of bytes: a big save encodes into memory of its own,
// which goes back to the system once written.
template <typename T, typename Bytes = std::vector<std::uint8_t>>
Bytes EncodeRecords(std::span<const T> records) {
    Bytes bytes(records.size() * RecordCodec<T>::kSize);
    for (std::size_t i = 0; i < records.size(); ++i)
        RecordCodec<T>::Encode(records[i], bytes.data() + i * RecordCodec<T>::kSize);
    return bytes;
}

}  // namespace quillmark
