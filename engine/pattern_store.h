// One pattern store: its records in the order they were learned, and an
// index of them by the values a comparison looks at, so that neither a
// comparison nor a merge has to go through the whole store.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "base/large_memory.h"
#include "pattern_index.h"
#include "records.h"

namespace quillmark {

template <int N>
bool SamePattern(const PatternRecord<N>& a, const PatternRecord<N>& b) {
    // reserved, repeatCount and padding take no part. Folded without branches
    // rather than by memcmp, whose call costs more than the comparison here.
    std::uint32_t differ = 0;
    for (int i = 0; i < N; ++i)
        differ |=
            static_cast<std::uint32_t>(a.pattern[i]) ^ static_cast<std::uint32_t>(b.pattern[i]);
    return differ == 0;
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
    // A store of a long run holds hundreds of thousands of records. Room that
    // growing leaves unused takes no memory until records fill it.
    using RecordVector = std::vector<value_type, LargeAllocator<value_type, false>>;
    using const_iterator = typename RecordVector::const_iterator;
    using iterator = const_iterator;
    // The newest N - 1 values of a pattern: the oldest takes no part in a comparison.
    using Key = std::array<std::int32_t, N - 1>;

    PatternStore() = default;
    PatternStore(const std::vector<value_type>& records)  // NOLINT: records are a store
        : m_records(records.begin(), records.end()) {}
    PatternStore(std::initializer_list<value_type> records) : m_records(records) {}
    PatternStore(const PatternStore& other) : m_records(other.m_records) {}
    PatternStore(PatternStore&&) = default;
    PatternStore& operator=(const PatternStore& other) {
        if (this != &other) {
            Forget();
            m_records = other.m_records;
        }
        return *this;
    }
    PatternStore& operator=(PatternStore&&) = default;

    std::span<const value_type> Records() const { return m_records; }
    operator std::span<const value_type>() const { return m_records; }  // NOLINT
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

    void push_back(const value_type& record) {
        if (m_records.size() == m_records.capacity())
            MoveTo(std::max<std::size_t>(16, 2 * m_records.capacity()), m_records.size());
        m_records.push_back(record);
    }
    void pop_back() {
        if (m_index.size() == m_records.size()) Forget();
        m_records.pop_back();
    }
    void clear() {
        Forget();
        RecordVector().swap(m_records);
    }
    void resize(std::size_t n) {
        if (n < m_index.size()) Forget();
        m_records.resize(n);
    }
    // Room for n records, which are about to be added: their memory is filled
    // in at once rather than a page fault at a time, in huge pages to the
    // end, since loading merges into records anywhere in the store.
    void reserve(std::size_t n) {
        m_records.reserve(n);
        if (n > m_records.size())
            Prefault(m_records.data() + m_records.size(),
                     (n - m_records.size()) * sizeof(value_type));
        m_index.Reserve(n);
    }

    // Merges the record into the first earlier one of the same pattern, which
    // absorbs its count plus one; a record of a new pattern is appended.
    void AppendAndMerge(const value_type& record) {
        Index();
        const auto merge = [&](std::size_t j) {
            if (!SamePattern(m_records[j], record)) return false;
            m_records[j].repeatCount = AbsorbedCount(m_records[j].repeatCount, record.repeatCount);
            return true;
        };
        const Key key = KeyOf(record.pattern);
        if (const auto packed = PatternIndex::Pack(key)) {
            // One probe finds an equal record or the place of the new one.
            if (const auto slot = m_index.FindSlot(*packed, merge)) {
                push_back(record);
                m_index.AddAt(*slot, *packed);
            }
        } else if (!VisitUntil(key, merge)) {
            push_back(record);
        }
    }

    // Starts loading what merging the record looks at, so that merging many
    // records does not wait for memory one record at a time.
    void Prefetch(const value_type& record) const {
        if (const auto packed = PatternIndex::Pack(KeyOf(record.pattern)))
            m_index.Prefetch(*packed);
    }

    // Visits the positions of the records whose newest N - 1 values are
    // `key`, in the store's order.
    template <typename F>
    void ForEachMatch(const Key& key, F&& visit) const {
        Index();
        VisitUntil(key, [&visit](std::size_t j) { return visit(j), false; });
    }

    // The same for a key packed by PatternIndex::Pack.
    template <typename F>
    void ForEachMatch(std::uint64_t packedKey, F&& visit) const {
        Index();
        m_index.ForEach(packedKey, [&visit](std::uint32_t j) {
            visit(static_cast<std::size_t>(j));
            return false;
        });
    }

private:
    static Key KeyOf(const std::array<std::int32_t, N>& pattern) {
        Key key;
        std::copy_n(pattern.begin(), N - 1, key.begin());
        return key;
    }

    // Visits the records of the key in store order until `visit` is true;
    // true when it was.
    template <typename F>
    bool VisitUntil(const Key& key, F&& visit) const {
        if (const auto packed = PatternIndex::Pack(key)) return m_index.ForEach(*packed, visit);
        for (const std::uint32_t j : m_index.Odd()) {
            if (std::equal(key.begin(), key.end(), m_records[j].pattern.begin()) && visit(j))
                return true;
        }
        return false;
    }

    // Moves the records into room for `capacity` of them, of which only the
    // huge pages that `filled` records cover whole are huge: the rest takes
    // small pages as records come. A store that doubles its room to learn
    // one record more, or whose last huge page is nearly empty, then does
    // not pay for a huge page it hardly uses.
    void MoveTo(std::size_t capacity, std::size_t filled) {
        RecordVector moved;
        moved.reserve(capacity);
        LimitHugePages(moved.data(), capacity * sizeof(value_type), filled * sizeof(value_type));
        moved.insert(moved.end(), m_records.begin(), m_records.end());
        m_records.swap(moved);
    }

    void Forget() { m_index.Clear(); }
    // Indexes the records appended since the last use.
    void Index() const {
        for (std::size_t j = m_index.size(); j < m_records.size(); ++j)
            m_index.Add(PatternIndex::Pack(KeyOf(m_records[j].pattern)));
    }

    RecordVector m_records;
    // Records [0, m_index.size()) are indexed.
    mutable PatternIndex m_index;
};

}  // namespace quillmark
