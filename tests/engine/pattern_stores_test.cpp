#include "engine/pattern_stores.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

T_P_B_10 Record(int first, int repeatCount = 0) {
    T_P_B_10 r;
    r.pattern.fill(1);
    r.pattern[0] = first;
    r.repeatCount = repeatCount;
    return r;
}

TEST(PatternStores, NewPatternStaysLastWithCountZero) {
    std::vector<T_P_B_10> store{Record(0)};
    AppendAndMerge(store, Record(2));
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[1].pattern[0], 2);
    EXPECT_EQ(store[1].repeatCount, 0);
}

TEST(PatternStores, EqualRecordIsAbsorbedByTheFirstEqualOne) {
    std::vector<T_P_B_10> store{Record(0), Record(1), Record(2), Record(3), Record(4)};
    AppendAndMerge(store, Record(2));
    ASSERT_EQ(store.size(), 5u);
    EXPECT_EQ(store[2].repeatCount, 1);
    EXPECT_EQ(store[4].pattern[0], 4);
}

TEST(PatternStores, StoredCountsAddTheirCountPlusOne) {
    std::vector<T_P_B_10> store{Record(0, 2)};
    AppendAndMerge(store, Record(0, 3));
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].repeatCount, 6);
}

TEST(PatternStores, HugeStoredCountsWrapInsteadOfOverflowing) {
    std::vector<T_P_B_10> store{Record(0, 0x7FFFFFFF)};
    AppendAndMerge(store, Record(0, 0));
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].repeatCount, -0x7FFFFFFF - 1);
}

TEST(PatternStores, ReservedAndCountTakeNoPartInEquality) {
    T_P_B_10 a = Record(1, 0);
    T_P_B_10 b = Record(1, 9);
    b.reserved = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(SamePattern(a, b));
    std::vector<T_P_B_10> store{a};
    AppendAndMerge(store, b);
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].reserved, a.reserved);  // the earlier record keeps its bytes
    EXPECT_EQ(store[0].repeatCount, 10);
}

TEST(PatternStores, SingleRecordIsLeftAlone) {
    std::vector<T_P_B_10> store{Record(1, 4)};
    MergeNewest(store);
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].repeatCount, 4);
}

}  // namespace
}  // namespace quillmark
