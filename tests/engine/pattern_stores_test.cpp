#include "engine/pattern_stores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>

#include "oracle/engine_pair.h"
#include "support/colliding_patterns.h"

namespace quillmark {
namespace {

using oracle::AppendAndMerge;

PatternRecord<10> Record(int first, int repeatCount = 0) {
    PatternRecord<10> r;
    r.pattern.fill(1);
    r.pattern[0] = first;
    r.repeatCount = repeatCount;
    return r;
}

TEST(PatternStores, NewPatternStaysLastWithCountZero) {
    PatternStore<10> store{Record(0)};
    AppendAndMerge(store, Record(2));
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[1].pattern[0], 2);
    EXPECT_EQ(store[1].repeatCount, 0);
}

TEST(PatternStores, EqualRecordIsAbsorbedByTheFirstEqualOne) {
    PatternStore<10> store{Record(0), Record(1), Record(2), Record(3), Record(4)};
    AppendAndMerge(store, Record(2));
    ASSERT_EQ(store.size(), 5u);
    EXPECT_EQ(store[2].repeatCount, 1);
    EXPECT_EQ(store[4].pattern[0], 4);
}

TEST(PatternStores, StoredCountsAddTheirCountPlusOne) {
    PatternStore<10> store{Record(0, 2)};
    AppendAndMerge(store, Record(0, 3));
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].repeatCount, 6);
}

TEST(PatternStores, HugeStoredCountsWrapInsteadOfOverflowing) {
    PatternStore<10> store{Record(0, 0x7FFFFFFF)};
    AppendAndMerge(store, Record(0, 0));
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].repeatCount, -0x7FFFFFFF - 1);
}

TEST(PatternStores, ReservedAndCountTakeNoPartInEquality) {
    PatternRecord<10> a = Record(1, 0);
    PatternRecord<10> b = Record(1, 9);
    b.reserved = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(SamePattern(a, b));
    PatternStore<10> store{a};
    AppendAndMerge(store, b);
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].reserved, a.reserved);  // the earlier record keeps its bytes
    EXPECT_EQ(store[0].repeatCount, 10);
}

TEST(PatternStores, SingleRecordIsLeftAlone) {
    PatternStore<10> store;
    AppendAndMerge(store, Record(1, 4));
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].repeatCount, 4);
}

}  // namespace
}  // namespace quillmark

namespace quillmark {
namespace {

// The store's index follows every way a store changes: merges, appends,
// removals, edits through its elements, resizing and replacing. Its merges
// and comparisons then find what going through the records finds.
template <typename NextRecord>
void FollowEveryChange(unsigned seed, NextRecord&& nextRecord) {
    std::mt19937 random(seed);
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    PatternStore<10> store;
    std::vector<PatternRecord<10>> literal;
    for (int step = 0; step < 3000; ++step) {
        const PatternRecord<10> record = nextRecord();
        switch (pick(8)) {
            case 0:
                store.push_back(record);
                literal.push_back(record);
                break;
            case 1:
                if (!literal.empty()) store.pop_back(), literal.pop_back();
                break;
            case 2:
                if (!literal.empty()) {
                    const auto j = static_cast<std::size_t>(pick(static_cast<int>(literal.size())));
                    store[j].pattern[pick(10)] ^= 1;
                    literal[j] = store[j];
                }
                break;
            case 3:
                if (pick(20) == 0)
                    store.resize(literal.size() / 2), literal.resize(literal.size() / 2);
                if (pick(60) == 0) store.clear(), literal.clear();
                break;
            default:
                AppendAndMerge(store, record);
                AppendAndMerge(literal, record);
                break;
        }
        ASSERT_TRUE(testing::SameStore(store, literal)) << step;
        PatternStore<10>::Key key;
        std::copy_n(record.pattern.begin(), key.size(), key.begin());
        std::vector<std::size_t> found;
        store.ForEachMatch(key, [&found](std::size_t j) { found.push_back(j); });
        std::vector<std::size_t> scanned;
        for (std::size_t j = 0; j < literal.size(); ++j) {
            if (std::equal(key.begin(), key.end(), literal[j].pattern.begin()))
                scanned.push_back(j);
        }
        ASSERT_EQ(found, scanned) << step;
    }
}

TEST(PatternStoreIndex, FollowsEveryChange) {
    std::mt19937 random(5);
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    FollowEveryChange(5, [&] {
        PatternRecord<10> r;
        // Now and then a value only a damaged file holds.
        for (auto& v : r.pattern) v = pick(50) == 0 ? pick(11) - 5 : pick(2);
        r.repeatCount = pick(3);
        return r;
    });
}

// The same with records that share all but one value on purpose, damaged
// values and the values at the edge of what packs among them.
TEST(PatternStoreIndex, FollowsEveryChangeOfCollidingRecords) {
    for (const unsigned seed : {11u, 12u, 13u}) {
        testing::CollidingPatterns<10> patterns(seed);
        FollowEveryChange(seed, [&] { return patterns.Next(); });
    }
}

// A store as big as a long run makes: its index grows through tables of
// huge pages, and its records through room of several. Every record is
// found where it was put, after loading at once and after learning one by one.
TEST(PatternStoreIndex, BigStoreFindsEveryRecord) {
    constexpr std::size_t kRecords = 150'000;
    std::mt19937 random(21);
    std::vector<PatternRecord<10>> records(kRecords);
    for (auto& r : records)
        for (auto& v : r.pattern) v = static_cast<std::int32_t>(random() % 4);
    const auto keyOf = [](const PatternRecord<10>& r) {
        PatternStore<10>::Key key;
        std::copy_n(r.pattern.begin(), key.size(), key.begin());
        return key;
    };
    for (const bool reserved : {true, false}) {
        SCOPED_TRACE(reserved);
        PatternStore<10> store;
        // The merge rule by a map of whole patterns: the literal merge would
        // take minutes at this size.
        std::vector<PatternRecord<10>> literal;
        std::map<std::array<std::int32_t, 10>, std::size_t> firstOf;
        if (reserved) store.reserve(kRecords);
        for (const auto& r : records) {
            store.AppendAndMerge(r);
            if (const auto [at, added] = firstOf.try_emplace(r.pattern, literal.size()); added)
                literal.push_back(r);
            else
                literal[at->second].repeatCount =
                    AbsorbedCount(literal[at->second].repeatCount, r.repeatCount);
        }
        ASSERT_TRUE(testing::SameStore(store, literal));
        for (std::size_t i = 0; i < literal.size(); i += 997) {
            const PatternStore<10>::Key key = keyOf(literal[i]);
            std::vector<std::size_t> found;
            store.ForEachMatch(key, [&found](std::size_t j) { found.push_back(j); });
            std::vector<std::size_t> scanned;
            for (std::size_t j = 0; j < literal.size(); ++j)
                if (keyOf(literal[j]) == key) scanned.push_back(j);
            ASSERT_EQ(found, scanned) << i;
        }
    }
}

// A key with a value that does not pack is looked up among the store's odd
// records: every compared value counts, the oldest value does not.
TEST(PatternStoreIndex, DamagedKeysCompareEveryComparedValue) {
    struct Case {
        std::size_t position;  // where the record differs from the key's pattern
        bool matches;
    };
    const Case cases[] = {{0, false}, {4, false}, {7, false}, {8, false}, {9, true}};
    for (const std::int32_t damaged : {4, -1, 255, std::numeric_limits<std::int32_t>::max()}) {
        for (const std::size_t damagedAt : {std::size_t{0}, std::size_t{8}}) {
            PatternRecord<10> base = Record(1);
            base.pattern[damagedAt] = damaged;
            PatternStore<10> store;
            for (const Case& c : cases) {
                PatternRecord<10> differs = base;
                differs.pattern[c.position] = differs.pattern[c.position] == 2 ? 0 : 2;
                store.push_back(differs);
            }
            PatternStore<10>::Key key;
            std::copy_n(base.pattern.begin(), key.size(), key.begin());
            std::vector<std::size_t> found;
            store.ForEachMatch(key, [&found](std::size_t j) { found.push_back(j); });
            EXPECT_EQ(found, std::vector<std::size_t>{4}) << damaged << " at " << damagedAt;
        }
    }
}

}  // namespace
}  // namespace quillmark
