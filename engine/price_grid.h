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

#include "records.h"

namespace quillmark {

class PriceGrid {
public:
    using value_type = GridRow;
    using const_iterator = std::vector<GridRow>::const_iterator;

    PriceGrid() = default;
    PriceGrid(std::vector<GridRow> rows) : m_rows(std::move(rows)) {}  // NOLINT: rows are a grid
    PriceGrid(std::initializer_list<GridRow> rows) : m_rows(rows) {}

    const std::vector<GridRow>& Rows() const { return m_rows; }
    operator const std::vector<GridRow>&() const { return m_rows; }  // NOLINT
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    const GridRow* data() const { return m_rows.data(); }
    const_iterator begin() const { return m_rows.begin(); }
    const_iterator end() const { return m_rows.end(); }
    const GridRow& operator[](std::size_t i) const { return m_rows[i]; }
    const GridRow& at(std::size_t i) const { return m_rows.at(i); }
    const GridRow& front() const { return m_rows.front(); }
    const GridRow& back() const { return m_rows.back(); }

    // A row changed through these may change the order.
    GridRow& operator[](std::size_t i) { return Changed()[i]; }
    void push_back(const GridRow& row) { Changed().push_back(row); }
    void clear() { Changed().clear(); }
    void reserve(std::size_t n) { m_rows.reserve(n); }

    // Every price no lower than the one before (no NaN among them).
    bool Ascending() const {
        if (!m_ascending) {
            m_ascending = std::adjacent_find(m_rows.begin(), m_rows.end(),
                                             [](const GridRow& a, const GridRow& b) {
                                                 return !(a.price <= b.price);
                                             }) == m_rows.end();
        }
        return *m_ascending;
    }

    friend bool operator==(const PriceGrid& a, const std::vector<GridRow>& b) {
        return a.m_rows == b;
    }
    bool operator==(const PriceGrid& other) const { return m_rows == other.m_rows; }

private:
    std::vector<GridRow>& Changed() {
        m_ascending.reset();
        return m_rows;
    }

    std::vector<GridRow> m_rows;
    mutable std::optional<bool> m_ascending;
};

}  // namespace quillmark
