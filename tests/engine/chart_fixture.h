// An engine set up as after the first cycle of a kind-0 instrument: the
// chart laid out, the box size applied and the grid laid around kP0.
#pragma once

#include <string>

#include "engine/price_text.h"
#include "engine_fixture.h"

namespace quillmark::testing {

inline constexpr double kP0 = 1.3834;

struct ChartFixture : EngineFixture {
    explicit ChartFixture(int sensitivity = 1, int width = 1000, int height = 700) {
        state.m_instrumentKind = 0;
        engine.ApplyPriceStep(sensitivity, 20);
        engine.LayOutChart(width, height);
        state.m_centrePrice = kP0;
        engine.LayGrid(-50, height + 50);
        x0 = state.m_columnX.at(0);
        y0 = state.m_grid.at(state.m_grid.size() / 2).y;
    }

    // kP0 moved by a number of boxes.
    double Boxes(int boxes) const { return kP0 + boxes * state.m_boxSize; }

    void Place(double price) {
        state.m_price = price;
        engine.PlacePrice();
    }

    ChartPoint Last() const { return state.m_points.back(); }
    std::size_t Count() const { return state.m_points.size(); }

    int x0 = 0;
    int y0 = 0;
};

inline std::string Text(double price) {
    return FormatPrice(price);
}

}  // namespace quillmark::testing
