/*
 * Checks the merging of records into a PatternStore against a reference that works on a plain
 * vector. Both sides start from the same records and take in the same further ones in the same
 * order; then size, order, patterns and counts must agree. The store is fed in two ways: record by
 * record through AppendAndMerge, and from file bytes through MergeEncodedRecords. The random seeds
 * are fixed, so a failure repeats on the next run.
 */
#include "storage/store_merge.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "oracle/pattern_stores.h"
#include "storage_fixture.h"
#include "support/colliding_patterns.h"

namespace quillmark {
namespace {

using oracle::AppendAndMerge;

// Each record in turn, by the store's merge rule.
void MergeRecords(PatternStore<10>& store, const std::vector<PatternRecord<10>>& records) {
    // The order has to be kept, since it decides where new records end up in the store.
    for (const auto& record : records) store.AppendAndMerge(record);
}

using testing::Pattern;

std::vector<PatternRecord<10>> RandomRecords(std::mt19937& random, int count) {
    // Few kinds in few places, so that many records are equal.
    std::uniform_int_distribution<int> kind(0, 2), repeat(0, 5);
    std::vector<PatternRecord<10>> records;
    for (int i = 0; i < count; ++i)
        records.push_back(Pattern<10>({kind(random), kind(random), kind(random)}, repeat(random)));
    return records;
}

TEST(MergeRecords, GivesWhatAppendingEachRecordGives) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<PatternRecord<10>> byAppend;
        for (const auto& r : RandomRecords(random, 8)) AppendAndMerge(byAppend, r);
        // The copy has to be taken before the reference goes on, so that both sides start from the
        // same merged records.
        PatternStore<10> byMerge(byAppend);
        // Three places with three kinds allow 27 patterns, so at least 33 of the 60 records repeat
        // an earlier pattern.
        const auto records = RandomRecords(random, 60);
        for (const auto& r : records) AppendAndMerge(byAppend, r);
        MergeRecords(byMerge, records);

        ASSERT_EQ(byMerge.size(), byAppend.size());
        for (std::size_t i = 0; i < byAppend.size(); ++i) {
            // Compared by index, so a record in the wrong place fails as well as a wrong value.
            EXPECT_EQ(byMerge[i].pattern, byAppend[i].pattern);
            EXPECT_EQ(byMerge[i].repeatCount, byAppend[i].repeatCount);
        }
    }
}

// A file's bytes merge into an indexed store as its records merge one by
// one: more records than the merge decodes ahead, values only a damaged file
// holds, and bytes after the last whole record.
TEST(MergeRecords, EncodedRecordsGiveWhatAppendingEachGives) {
    std::mt19937 random(9);
    std::uniform_int_distribution<int> odd(0, 30), garbage(-9, 9);
    for (int round = 0; round < 20; ++round) {
        // The count grows from 5 in the first round to 5 + 19 * 7 = 138 in the last, so short and
        // long inputs are both covered.
        auto records = RandomRecords(random, 5 + round * 7);
        // About one record in 31 gets a value from -9 to 9 in one of its ten places.
        for (auto& r : records)
            if (odd(random) == 0)
                r.pattern[static_cast<std::size_t>(odd(random) % 10)] = garbage(random);
        std::vector<PatternRecord<10>> literal;
        for (const auto& r : RandomRecords(random, 8)) AppendAndMerge(literal, r);
        PatternStore<10> store(literal);
        for (const auto& r : records) AppendAndMerge(literal, r);
        std::vector<std::uint8_t> bytes = EncodeRecords<PatternRecord<10>>(records);
        // Adds 0, 20 or 40 bytes. Each is less than the 56 of a record, so the reference needs no
        // record for them; a step that reached 56 would add one.
        bytes.resize(bytes.size() + static_cast<std::size_t>(round % 3) * 20, 0xAB);
        MergeEncodedRecords(store, bytes);
        ASSERT_EQ(store.size(), literal.size()) << round;
        for (std::size_t i = 0; i < literal.size(); ++i) {
            ASSERT_EQ(store[i].pattern, literal[i].pattern) << round;
            ASSERT_EQ(store[i].repeatCount, literal[i].repeatCount) << round;
        }
    }
}

// Records that share all but one value, the oldest included, and damaged
// values: the merge tells them apart as appending each record does.
TEST(MergeRecords, CollidingRecordsGiveWhatAppendingEachGives) {
    for (const unsigned seed : {21u, 22u, 23u, 24u}) {
        testing::CollidingPatterns<10> patterns(seed);
        std::vector<PatternRecord<10>> byAppend;
        for (const auto& r : patterns.Take(6)) AppendAndMerge(byAppend, r);
        // Two stores start from the same records, one for each way of merging, so neither sees
        // what the other has taken in.
        PatternStore<10> byMerge(byAppend);
        PatternStore<10> indexed(byAppend);
        // Drawn from the same generator as the first six, so these vary the same base patterns and
        // collide with records already held.
        const auto records = patterns.Take(200);
        for (const auto& r : records) AppendAndMerge(byAppend, r);
        MergeRecords(byMerge, records);
        MergeEncodedRecords(indexed, EncodeRecords<PatternRecord<10>>(records));
        ASSERT_EQ(byMerge.size(), byAppend.size()) << seed;
        ASSERT_EQ(indexed.size(), byAppend.size()) << seed;
        for (std::size_t i = 0; i < byAppend.size(); ++i) {
            ASSERT_EQ(byMerge[i].pattern, byAppend[i].pattern) << seed << " record " << i;
            ASSERT_EQ(byMerge[i].repeatCount, byAppend[i].repeatCount) << seed << " record " << i;
            ASSERT_EQ(indexed[i].pattern, byAppend[i].pattern) << seed << " record " << i;
            ASSERT_EQ(indexed[i].repeatCount, byAppend[i].repeatCount) << seed << " record " << i;
        }
    }
}

TEST(MergeRecords, GarbageCountsWrapInsteadOfOverflowing) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    PatternStore<10> store{Pattern<10>({1}, kMax)};
    MergeRecords(store, {Pattern<10>({1}, kMax)});
    // The merged count is kMax + kMax + 1 = 4294967295, which is -1 in 32 bits. A plain signed
    // addition would be undefined here, so the merge has to wrap.
    EXPECT_EQ(store[0].repeatCount, -1);
}

}  // namespace
}  // namespace quillmark
