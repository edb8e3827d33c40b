// One pattern store: its records in the order they were learned, and an
// index of them by the values a comparison looks at, so that neither a
// comparison nor a merge has to go through the whole store.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "records.h"

namespace quillmark {

template <int N>
bool SamePattern(const PatternRecord<N>& a, const PatternRecord<N>& b) {
    return a.pattern == b.pattern;  // reserved, repeatCount and padding take no part
}

// The count an absorbing record ends with. It wraps at 32 bits, as the
// stored field does, so that a garbage count read from a file cannot overflow.
inline std::int32_t AbsorbedCount(std::int32_t kept, std::int32_t absorbed) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(kept) +
                                     static_cast<std::uint32_t>(absorbed) + 1u);
}

template <int N>
class PatternStore {
public:
    using value_type = PatternRecord<N>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = const_iterator;
    // The newest N - 1 values of a pattern: the oldest takes no part in a comparison.
    using Key = std::array<std::int32_t, N - 1>;

    PatternStore() = default;
    PatternStore(std::vector<value_type> records)  // NOLINT: records are a store
        : m_records(std::move(records)) {}
    PatternStore(std::initializer_list<value_type> records) : m_records(records) {}
    PatternStore(const PatternStore& other) : m_records(other.m_records) {}
    PatternStore(PatternStore&&) = default;
    PatternStore& operator=(const PatternStore& other) {
        if (this != &other) Assign(other.m_records);
        return *this;
    }
    PatternStore& operator=(PatternStore&&) = default;

    const std::vector<value_type>& Records() const { return m_records; }
    operator const std::vector<value_type>&() const { return m_records; }  // NOLINT
    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    const value_type* data() const { return m_records.data(); }
    const_iterator begin() const { return m_records.begin(); }
    const_iterator end() const { return m_records.end(); }
    const value_type& operator[](std::size_t i) const { return m_records[i]; }
    const value_type& front() const { return m_records.front(); }
    const value_type& back() const { return m_records.back(); }

    // A record changed through this may change its pattern: the index is
    // built afresh on its next use.
    value_type& operator[](std::size_t i) {
        Forget();
        return m_records[i];
    }

    void push_back(const value_type& record) { m_records.push_back(record); }
    void pop_back() {
        if (m_indexed == m_records.size()) Forget();
        m_records.pop_back();
    }
    void clear() { Assign({}); }
    void resize(std::size_t n) {
        if (n < m_indexed) Forget();
        m_records.resize(n);
    }
    void reserve(std::size_t n) {
        m_records.reserve(n);
        m_next.reserve(n);
        m_byKey.reserve(n);
    }

    // Merges the record into the first earlier one of the same pattern, which
    // absorbs its count plus one; a record of a new pattern is appended.
    void AppendAndMerge(const value_type& record) {
        Index();
        const auto found = m_byKey.find(KeyOf(record.pattern));
        if (found != m_byKey.end()) {
            for (std::uint32_t j = found->second.first; j != kNone; j = m_next[j]) {
                if (SamePattern(m_records[j], record)) {
                    m_records[j].repeatCount =
                        AbsorbedCount(m_records[j].repeatCount, record.repeatCount);
                    return;
                }
            }
        }
        m_records.push_back(record);
        Index();
    }

    // Visits the positions of the records whose newest N - 1 values are
    // `key`, in the store's order.
    template <typename F>
    void ForEachMatch(const Key& key, F&& visit) const {
        Index();
        const auto found = m_byKey.find(key);
        if (found == m_byKey.end()) return;
        for (std::uint32_t j = found->second.first; j != kNone; j = m_next[j])
            visit(static_cast<std::size_t>(j));
    }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::uint64_t h = 1469598103934665603ull;
            for (const std::int32_t v : key)
                h = (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };

    static Key KeyOf(const std::array<std::int32_t, N>& pattern) {
        Key key;
        std::copy_n(pattern.begin(), N - 1, key.begin());
        return key;
    }

    void Assign(std::vector<value_type> records) {
        Forget();
        m_records = std::move(records);
    }
    void Forget() {
        m_byKey.clear();
        m_next.clear();
        m_indexed = 0;
    }
    // Indexes the records appended since the last use.
    void Index() const {
        for (; m_indexed < m_records.size(); ++m_indexed) {
            const auto j = static_cast<std::uint32_t>(m_indexed);
            m_next.push_back(kNone);
            const auto [at, isNew] = m_byKey.try_emplace(KeyOf(m_records[j].pattern), j, j);
            if (!isNew) m_next[std::exchange(at->second.second, j)] = j;
        }
    }

    static constexpr std::uint32_t kNone = 0xffffffffu;
    std::vector<value_type> m_records;
    // The records of one key form a chain in store order: the first and last
    // of it here, the next of each record in m_next.
    mutable std::unordered_map<Key, std::pair<std::uint32_t, std::uint32_t>, KeyHash> m_byKey;
    mutable std::vector<std::uint32_t> m_next;
    mutable std::size_t m_indexed = 0;  // records [0, m_indexed) are indexed
};

}  // namespace quillmark
