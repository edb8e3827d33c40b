// The positions of a store's records by the values a comparison looks at.
// Every kind a chart point takes is 0, 1 or 2, so a key of kinds packs into
// one integer, two bits a value, and is found in an open-addressing table
// with two multiplications. Keys with any other value come only from damaged
// files; their records are kept in a list of their own, in store order.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/large_memory.h"

namespace quillmark {

class PatternIndex {
public:
    static constexpr std::uint32_t kNone = 0xffffffffu;

    // Values 0..3, two bits each with the first in the lowest bits; none when
    // a value is outside or there are more than 31.
    static std::optional<std::uint64_t> Pack(std::span<const std::int32_t> values) {
        if (values.size() > 31) return std::nullopt;
        std::uint64_t packed = 0;
        std::uint32_t outside = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto v = static_cast<std::uint32_t>(values[i]);
            outside |= v;
            packed |= static_cast<std::uint64_t>(v & 3u) << (2 * i);
        }
        if (outside > 3u) return std::nullopt;
        return packed;
    }

    // Records indexed so far; the next one added is this position.
    std::size_t size() const { return m_next.size(); }

    void Clear() {
        m_seen = {};
        m_slots.clear();
        m_next.clear();
        m_odd.clear();
        m_keys = 0;
    }

    // Room for `records` records about to be indexed: slots for as many keys,
    // which spares growing the slots one rehash after the other.
    void Reserve(std::size_t records) {
        m_next.reserve(records);
        if (Capacity(records) > m_slots.size()) Rehash(Capacity(records));
        if (records > m_next.size())
            Prefault(m_next.data() + m_next.size(),
                     (records - m_next.size()) * sizeof(std::uint32_t));
    }

    // Indexes the next record under its packed key, or among the odd ones.
    void Add(std::optional<std::uint64_t> packed) {
        if (!packed) {
            m_odd.push_back(static_cast<std::uint32_t>(m_next.size()));
            m_next.push_back(kNone);
            return;
        }
        AddAt(*FindSlot(*packed, [](std::uint32_t) { return false; }), *packed);
    }

    // Visits the records under a packed key as ForEach does. When no visit
    // returns true, gives the slot where AddAt indexes the next record under
    // the key, so that looking up and adding take one probe.
    template <typename F>
    std::optional<std::size_t> FindSlot(std::uint64_t packed, F&& visit) {
        if (Capacity(m_keys + 1) > m_slots.size()) Rehash(Capacity(2 * (m_keys + 1)));
        const std::size_t at = SlotOf(packed);
        if (Walk(m_slots[at], visit)) return std::nullopt;
        return at;
    }

    // Starts loading the slot of a key that is looked up soon.
    void Prefetch(std::uint64_t packed) const {
        if (!m_slots.empty()) __builtin_prefetch(&m_slots[Home(packed)]);
    }

    // Indexes the next record under the packed key, in the slot FindSlot gave
    // for it with nothing added since.
    void AddAt(std::size_t at, std::uint64_t packed) {
        const auto j = static_cast<std::uint32_t>(m_next.size());
        m_seen[SeenBit(packed) / 64] |= std::uint64_t{1} << (SeenBit(packed) % 64);
        Slot& slot = m_slots[at];
        if (slot.Key() == kEmpty) {
            slot = Slot(packed, j);
            m_next.push_back(j);  // a ring of one
            ++m_keys;
        } else {
            const std::uint32_t first = m_next[slot.last];
            m_next.push_back(first);
            m_next[slot.last] = j;
            slot.last = j;
        }
    }

    // Visits the positions of the records under a packed key in store order
    // until `visit` returns true; true when it did.
    template <typename F>
    bool ForEach(std::uint64_t packed, F&& visit) const {
        if (m_slots.empty() || !(m_seen[SeenBit(packed) / 64] >> (SeenBit(packed) % 64) & 1))
            return false;
        return Walk(m_slots[SlotOf(packed)], visit);
    }

    // The positions of the records whose key does not pack, in store order.
    const std::vector<std::uint32_t>& Odd() const { return m_odd; }

private:
    // A packed key never has the top bit set.
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    // Twelve bytes, the key in two halves: the slots are most of the index's
    // memory. A key's records form a ring through m_next, in store order
    // from the one after the last back to the last.
    struct Slot {
        Slot() = default;
        Slot(std::uint64_t key, std::uint32_t record)
            : keyLow(static_cast<std::uint32_t>(key)),
              keyHigh(static_cast<std::uint32_t>(key >> 32)),
              last(record) {}
        std::uint64_t Key() const { return std::uint64_t{keyHigh} << 32 | keyLow; }

        std::uint32_t keyLow = 0xffffffffu;
        std::uint32_t keyHigh = 0xffffffffu;
        std::uint32_t last = kNone;  // the key's newest record
    };
    static_assert(sizeof(Slot) == 12);

    // Visits the records of the slot's key in store order until `visit` is
    // true; true when it was.
    template <typename F>
    bool Walk(const Slot& slot, F&& visit) const {
        if (slot.last == kNone) return false;
        std::uint32_t j = slot.last;
        do {
            j = m_next[j];
            if (visit(j)) return true;
        } while (j != slot.last);
        return false;
    }

    // Slots for `keys` keys at most three fifths full. A table of a megabyte
    // or more fills whole huge pages with slots: probes land anywhere in the
    // table, so small pages would cost a miss of the address cache, and a
    // huge page half used would waste a megabyte.
    static std::size_t Capacity(std::size_t keys) {
        std::size_t capacity = std::max<std::size_t>(16, keys + (2 * keys + 2) / 3);
        if (const std::size_t bytes = capacity * sizeof(Slot); bytes >= kLargePage / 2)
            capacity = ((bytes + kLargePage - 1) & ~(kLargePage - 1)) / sizeof(Slot);
        return capacity;
    }

    // Most comparisons find nothing; a bit for the first nine values of the
    // keys settles most of them with one load.
    static unsigned SeenBit(std::uint64_t key) {
        return static_cast<unsigned>(((key & 0x3ffffu) * 0x9E3779B97F4A7C15ull) >> 56);
    }

    // The hash's top 32 bits scaled to the table, which has fewer than 2^32 slots.
    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>(((key * 0x9E3779B97F4A7C15ull) >> 32) *
                                            static_cast<std::uint64_t>(m_slots.size()) >>
                                        32);
    }

    // The slot of the key, or the empty one where it would go.
    std::size_t SlotOf(std::uint64_t key) const {
        std::size_t at = Home(key);
        while (m_slots[at].Key() != key && m_slots[at].Key() != kEmpty)
            if (++at == m_slots.size()) at = 0;
        return at;
    }

    void Rehash(std::size_t capacity) {
        std::vector<Slot, LargeAllocator<Slot>> old(capacity);
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.Key() != kEmpty) m_slots[SlotOf(slot.Key())] = slot;
    }

    std::array<std::uint64_t, 4> m_seen{};
    std::vector<Slot, LargeAllocator<Slot>> m_slots;
    std::size_t m_keys = 0;
    // The next record of the same key, for each record, the newest pointing
    // back to the oldest; filled in as it grows.
    std::vector<std::uint32_t, LargeAllocator<std::uint32_t, false>> m_next;
    std::vector<std::uint32_t> m_odd;
};

}  // namespace quillmark
