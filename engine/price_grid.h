// The rows of the price grid. A price finds its row by its text, and only a
// grid in ascending order can be searched near the price instead of row by
// row; the grid remembers whether it is, until it is changed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "glossary.h"

namespace quillmark {

class PriceGrid {
public:
    using value_type = S_CENA;
    using const_iterator = std::vector<S_CENA>::const_iterator;

    PriceGrid() = default;
    PriceGrid(std::vector<S_CENA> rows) : m_rows(std::move(rows)) {}  // NOLINT: rows are a grid
    PriceGrid(std::initializer_list<S_CENA> rows) : m_rows(rows) {}

    const std::vector<S_CENA>& Rows() const { return m_rows; }
    operator const std::vector<S_CENA>&() const { return m_rows; }  // NOLINT
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    const S_CENA* data() const { return m_rows.data(); }
    const_iterator begin() const { return m_rows.begin(); }
    const_iterator end() const { return m_rows.end(); }
    const S_CENA& operator[](std::size_t i) const { return m_rows[i]; }
    const S_CENA& at(std::size_t i) const { return m_rows.at(i); }
    const S_CENA& front() const { return m_rows.front(); }
    const S_CENA& back() const { return m_rows.back(); }

    // A row changed through these may change the order.
    S_CENA& operator[](std::size_t i) { return Changed()[i]; }
    void push_back(const S_CENA& row) { Changed().push_back(row); }
    void clear() { Changed().clear(); }
    void reserve(std::size_t n) { m_rows.reserve(n); }

    // Every price no lower than the one before (no NaN among them).
    bool Ascending() const {
        if (!m_ascending) {
            m_ascending = std::adjacent_find(m_rows.begin(), m_rows.end(),
                                             [](const S_CENA& a, const S_CENA& b) {
                                                 return !(a.price <= b.price);
                                             }) == m_rows.end();
        }
        return *m_ascending;
    }

    friend bool operator==(const PriceGrid& a, const std::vector<S_CENA>& b) {
        return a.m_rows == b;
    }
    bool operator==(const PriceGrid& other) const { return m_rows == other.m_rows; }

private:
    std::vector<S_CENA>& Changed() {
        m_ascending.reset();
        return m_rows;
    }

    std::vector<S_CENA> m_rows;
    mutable std::optional<bool> m_ascending;
};

}  // namespace quillmark
