// Damaged and hostile property sets: every prefix of a real stream, random
// bytes and real streams with counts, lengths and offsets overwritten. Each
// read either succeeds or fails with a DocumentError, and never holds more
// memory than a small multiple of the stream's size. This program counts
// its allocations, so it runs alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <random>

#include "document/summary_events.h"
#include "property_set_bytes.h"
#include "support/allocation_count.h"

namespace quillmark {
namespace {

using testing::Bytes;
using testing::ByteVector;
using testing::Concat;
using testing::U32;

// What a read may hold at most beyond what it held before.
std::size_t Allowance(std::size_t streamSize) {
    return 16 * streamSize + 16384;
}

// Reads `bytes` as a property set and as a summary; a failure must be a
// DocumentError, and the memory held must stay within the allowance.
::testing::AssertionResult ReadsOrRefuses(const ByteVector& bytes) {
    for (const bool summary : {false, true}) {
        const std::size_t before = g_live;
        g_peak = g_live;
        try {
            if (summary) {
                SummaryInfo info;
                g_peak = g_live;
                info.Read(bytes);
            } else {
                PropertySet set;
                set.Read(bytes);
            }
        } catch (const DocumentError&) {
        } catch (const std::exception& e) {
            return ::testing::AssertionFailure() << "not a DocumentError: " << e.what();
        }
        if (g_peak - before > Allowance(bytes.size()))
            return ::testing::AssertionFailure() << "held " << g_peak - before << " bytes for a "
                                                 << bytes.size() << "-byte stream";
    }
    return ::testing::AssertionSuccess();
}

// A summary as a document saves it, beside a section of another program
// with a dictionary and every kind of vector.
ByteVector RealStream() {
    SummaryInfo summary = NewDocumentSummary(133'500'000'000'000'000);
    summary.SetText(pid::kTitle, "Weekly chart");
    summary.SetText(pid::kComments, "First line\nSecond line");
    UpdateSummaryForSave(summary, 133'500'000'600'000'000);
    PropertySection& other = summary.m_propertySet.AddSection(testing::kOtherFormatId);
    other.m_sectionName = "Theirs";
    other.m_nameToId = {{"Names", 2}, {"Scores", 3}};
    other.Set(2, 0x101E, Concat({U32(2), U32(2), Bytes({'a', 0}), U32(3), Bytes({'b', 'c', 0})}));
    other.Set(3, 0x1003, Concat({U32(2), U32(7), U32(9)}));
    other.Set(4, 0x100C, Concat({U32(1), U32(31), U32(2), Bytes({'w', 0, 0, 0})}));
    other.Set(5, 65, Concat({U32(5), Bytes({1, 2, 3, 4, 5})}));
    return summary.Write();
}

TEST(PropertySetFuzz, EveryPrefixOfARealStreamIsRefused) {
    const ByteVector stream = RealStream();
    for (std::size_t size = 0; size < stream.size(); ++size) {
        const ByteVector prefix(stream.begin(), stream.begin() + size);
        PropertySet set;
        EXPECT_THROW(set.Read(prefix), DocumentError) << size;
        EXPECT_TRUE(ReadsOrRefuses(prefix)) << size;
    }
    PropertySet set;
    const std::size_t before = g_live;
    set.Read(stream);
    EXPECT_GT(g_live, before + stream.size() / 2);  // the count sees what a read holds
    EXPECT_EQ(set.Write(), stream);
}

TEST(PropertySetFuzz, OverwrittenCountsLengthsAndOffsets) {
    const ByteVector stream = RealStream();
    const auto size = static_cast<std::uint32_t>(stream.size());
    for (std::size_t at = 0; at + 4 <= stream.size(); ++at) {
        for (const std::uint32_t value :
             {0u, 1u, 0x7Fu, 0xFFFFu, 0x10000u, size - 1, size, size + 1, 0x7FFFFFFFu, 0x80000000u,
              0xFFFFFFF0u, 0xFFFFFFFFu}) {
            ByteVector damaged = stream;
            const ByteVector field = U32(value);
            std::copy(field.begin(), field.end(), damaged.begin() + at);
            EXPECT_TRUE(ReadsOrRefuses(damaged)) << "byte " << at << " = " << value;
        }
    }
}

TEST(PropertySetFuzz, RandomBytesAndRandomDamage) {
    std::mt19937 random(20240314);
    const ByteVector stream = RealStream();
    const ByteVector header = Concat({testing::SetHeader({{kSummaryFormatId, 48}})});
    for (int round = 0; round < 4000; ++round) {
        ByteVector bytes;
        switch (round % 3) {
            case 0:  // noise, often behind a sound header
                bytes.resize(random() % 700);
                for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
                if (round % 2 == 0) bytes = Concat({header, bytes});
                break;
            case 1:  // a real stream with a few bytes changed
                bytes = stream;
                for (int i = 0; i < 1 + round % 5; ++i)
                    bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
                break;
            default:  // a real stream cut and given a random tail
                bytes.assign(stream.begin(), stream.begin() + random() % stream.size());
                for (int i = 0; i < static_cast<int>(random() % 64); ++i)
                    bytes.push_back(static_cast<std::uint8_t>(random()));
        }
        ASSERT_TRUE(ReadsOrRefuses(bytes)) << "round " << round;
    }
}

TEST(PropertySetFuzz, HugeCountsHoldNothingTheyCannotBack) {
    // Each claims billions of elements in a stream of a few dozen bytes.
    const std::vector<ByteVector> streams = {
        Concat({testing::SetHeader({}), U32(0xFFFFFFFF)}),
        Concat({testing::SetHeader({{kSummaryFormatId, 48}}), U32(16), U32(0xFFFFFFFF)}),
        testing::OneSectionSet(kSummaryFormatId, {{2, Concat({U32(0x1000), U32(0xFFFFFFFF)})}}),
        testing::OneSectionSet(kSummaryFormatId, {{2, Concat({U32(0x100C), U32(0xFFFFFFFF)})}}),
        testing::OneSectionSet(kSummaryFormatId, {{2, Concat({U32(0x1041), U32(0xFFFFFFFF)})}}),
        testing::OneSectionSet(kSummaryFormatId, {{0, Concat({U32(0xFFFFFFFF), U32(0)})}}),
    };
    for (const ByteVector& bytes : streams) EXPECT_TRUE(ReadsOrRefuses(bytes));
}

}  // namespace
}  // namespace quillmark
