// How a construction or rating step ends early: an index outside the chart's
// arrays ends the step quietly, keeping what it appended so far. Only this
// type is caught there; any other error is a fault and propagates.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "point_list.h"

namespace quillmark {

class StepEnds : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Bounds-checked element access that ends the step instead of failing.
template <typename T>
const T& ElementAt(const std::vector<T>& items, std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= items.size())
        throw StepEnds("index outside the chart");
    return items[static_cast<std::size_t>(index)];
}

inline ChartPoint ElementAt(const PointList& points, std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= points.size())
        throw StepEnds("index outside the chart");
    return points[static_cast<std::size_t>(index)];
}

}  // namespace quillmark
