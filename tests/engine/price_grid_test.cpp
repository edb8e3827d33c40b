/*
 * Checks that a price grid's answer on whether its rows ascend in price stays right however the
 * rows change. Each case starts from the same three ascending rows, applies its change and asks
 * again. Equal prices and an empty grid count as ascending, a grid with a NaN in it does not.
 */
#include "engine/price_grid.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace quillmark {
namespace {

PriceGrid Laid() {
    return {{1.0, 10, 0}, {1.5, 5, 0}, {2.0, 0, 0}};
}

struct GridChange {
    const char* name;
    std::function<void(PriceGrid&)> change;
    bool ascending;
};

class PriceGridOrder : public ::testing::TestWithParam<GridChange> {};

// The grid is asked once before the change, so a remembered answer that the
// change did not forget shows.
TEST_P(PriceGridOrder, FollowsEveryChange) {
    PriceGrid grid = Laid();
    ASSERT_TRUE(grid.Ascending());
    GetParam().change(grid);
    EXPECT_EQ(grid.Ascending(), GetParam().ascending);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PriceGridOrder,
    ::testing::Values(GridChange{"row lowered", [](PriceGrid& g) { g[2].price = 1.2; }, false},
                      GridChange{"row becomes NaN",
                                 [](PriceGrid& g) {
                                     // A NaN compares false with every number, so a search for a
                                     // row lower than the one before it would find nothing here.
                                     g[0].price = std::numeric_limits<double>::quiet_NaN();
                                 },
                                 false},
                      GridChange{"equal rows", [](PriceGrid& g) { g[1].price = 2.0; }, true},
                      GridChange{"lower row appended",
                                 [](PriceGrid& g) {
                                     g.push_back({0.5, 20, 0});
                                 },
                                 false},
                      GridChange{"replaced",
                                 [](PriceGrid& g) {
                                     g = PriceGrid({{3.0, 0, 0}, {2.0, 5, 0}});
                                 },
                                 false},
                      GridChange{"cleared then refilled in descending order",
                                 [](PriceGrid& g) {
                                     // The emptied grid ascends again, and so does the single row
                                     // of 3.0; the row of 2.0 after it must turn the answer.
                                     g.clear();
                                     g.push_back({3.0, 0, 0});
                                     g.push_back({2.0, 5, 0});
                                 },
                                 false},
                      GridChange{"empty", [](PriceGrid& g) { g.clear(); }, true}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so other characters are
        // replaced: "equal rows" becomes "equal_rows".
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace quillmark
