// The application-wide pattern stores: each distinct learned sequence once,
// with the count of how often it recurred. One table says, for each of the
// eight stores, its side and level, the label of its matches and the base
// name of its signal file; everything that goes through the stores goes
// through the table.
#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>

#include "pattern_store.h"
#include "records.h"
#include "side.h"

namespace quillmark {

// The levels in the order of the weight tables: a level's index there.
inline constexpr int kLevels[] = {10, 15, 20, 25};

constexpr int LevelIndex(int level) {
    for (int i = 0; i < 4; ++i)
        if (kLevels[i] == level) return i;
    return -1;
}

// The merge rule: the first earlier record of the same pattern absorbs the
// record's count plus one; a record of a new pattern is appended.
template <int N>
void AppendAndMerge(PatternStore<N>& store, const PatternRecord<N>& record) {
    store.AppendAndMerge(record);
}

// The eight stores, owned by the application object for the whole run.
struct PatternStores {
    PatternStore<10> m_sellStore10;
    PatternStore<15> m_sellStore15;
    PatternStore<20> m_sellStore20;
    PatternStore<25> m_sellStore25;
    PatternStore<10> m_buyStore10;
    PatternStore<15> m_buyStore15;
    PatternStore<20> m_buyStore20;
    PatternStore<25> m_buyStore25;
};

// One row of the table.
template <int N>
struct StoreRow {
    static constexpr int kLevel = N;
    static constexpr int kLevelIndex = LevelIndex(N);
    using Record = PatternRecord<N>;

    Side side;
    PatternStore<N> PatternStores::*store;
    std::string_view labelPrefix;  // of its matches, followed by the record's index
    std::string_view fileName;     // base name of its signal file
};

// In the order every operation visits the stores: buy levels ascending, then
// sell levels ascending.
inline constexpr std::tuple kStoreTable{
    StoreRow<10>{Side::Buy, &PatternStores::m_buyStore10, "DB|10|", "Signal_By_10"},
    StoreRow<15>{Side::Buy, &PatternStores::m_buyStore15, "DB|15|", "Signal_By_15"},
    StoreRow<20>{Side::Buy, &PatternStores::m_buyStore20, "DB|20|", "Signal_By_20"},
    StoreRow<25>{Side::Buy, &PatternStores::m_buyStore25, "DB|25|", "Signal_By_25"},
    StoreRow<10>{Side::Sell, &PatternStores::m_sellStore10, "DS|10|", "Signal_Sell_10"},
    StoreRow<15>{Side::Sell, &PatternStores::m_sellStore15, "DS|15|", "Signal_Sell_15"},
    StoreRow<20>{Side::Sell, &PatternStores::m_sellStore20, "DS|20|", "Signal_Sell_20"},
    StoreRow<25>{Side::Sell, &PatternStores::m_sellStore25, "DS|25|", "Signal_Sell_25"},
};

// Visits every row of the table in its order: f(row).
template <typename F>
constexpr void ForEachStoreRow(F&& f) {
    std::apply([&f](const auto&... row) { (f(row), ...); }, kStoreTable);
}

// Visits every store with its row in the table's order: f(row, store).
template <typename Stores, typename F>
void ForEachStore(Stores& stores, F&& f) {
    ForEachStoreRow([&](const auto& row) { f(row, stores.*row.store); });
}

// The same for the stores of one side, levels ascending.
template <typename Stores, typename F>
void ForEachStore(Stores& stores, Side side, F&& f) {
    ForEachStoreRow([&](const auto& row) {
        if (row.side == side) f(row, stores.*row.store);
    });
}

// The label prefix of the matches of a side and level; empty for a level
// without a store.
constexpr std::string_view LabelPrefix(Side side, int level) {
    std::string_view prefix;
    ForEachStoreRow([&](const auto& row) {
        if (row.side == side && row.kLevel == level) prefix = row.labelPrefix;
    });
    return prefix;
}

// What the signal window counts: the records of the two level-25 stores.
inline int SignalCount(const PatternStores& stores) {
    std::size_t count = 0;
    ForEachStore(stores, [&count](const auto& row, const auto& store) {
        if (row.kLevel == 25) count += store.size();
    });
    return static_cast<int>(count);
}

}  // namespace quillmark
