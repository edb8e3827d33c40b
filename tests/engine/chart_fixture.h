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
        engine.m_instrumentKind = 0;
        engine.ApplyPriceStep(sensitivity, 20);
        engine.LayOutChart(width, height);
        engine.m_centrePrice = kP0;
        engine.LayGrid(-50, height + 50);
        x0 = engine.m_columnX.at(0);
        y0 = engine.m_grid.at(engine.m_grid.size() / 2).y;
    }

    // kP0 moved by a number of boxes.
    double Boxes(int boxes) const { return kP0 + boxes * engine.m_boxSize; }

    void Place(double price) {
        engine.m_price = price;
        engine.PlacePrice();
    }

    const S_PUNKT& Last() const { return engine.m_points.back(); }
    std::size_t Count() const { return engine.m_points.size(); }

    int x0 = 0;
    int y0 = 0;
};

inline std::string Text(double price) {
    return FormatPrice(price);
}

}  // namespace quillmark::testing
