// The chart state of the literal engine, its points in a plain vector.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_state.h"

namespace quillmark::oracle {

// A match as the literal form keeps it: label and repeat count as text.
struct LiteralMatch {
    std::int32_t patternIndex = 0;
    std::uint8_t matched = 0;
    std::array<char, 20> label{};
    std::array<char, 23> repeatText{};
};

struct EngineState {
    std::string m_symbol;
    InstrumentKind m_instrumentKind = KIND_UNSET;
    std::string m_priceText;
    std::int32_t m_patternEnd = 0;
    double m_price = 0.0;
    double m_centrePrice = 0.0;
    std::vector<EmittedSignal> m_dynamicSignals;
    std::array<std::int32_t, 4> m_sellWeight{1, 4, 8, 16};
    std::array<std::int32_t, 4> m_sellMultiplier{4, 8, 16, 32};
    std::array<std::int32_t, 4> m_buyWeight{1, 4, 8, 16};
    std::array<std::int32_t, 4> m_buyMultiplier{4, 8, 16, 32};
    Extreme m_high{};
    Extreme m_low{};
    bool m_lowSet = false;  // m_low has been given a value
    std::vector<LiteralMatch> m_sellMatches;
    std::string m_dataPath;
    std::string m_startDir;
    bool m_gridReady = false;
    std::vector<LiteralMatch> m_buyMatches;
    std::int32_t m_sensitivity = 0;
    std::int32_t m_reversal = 1;
    double m_boxSteps = 0.0;
    ChartPoint m_newPoint{};
    std::int32_t m_learnRunLimit = 5;
    double m_profitDistance = 0.002;
    std::vector<GridRow> m_grid;
    std::vector<ChartPoint> m_column;
    std::vector<ChartPoint> m_points;
    std::vector<std::int32_t> m_columnX;
    std::int32_t m_cell = 5;
    std::int32_t m_gridTop = 0;
    double m_boxSize = 0.0003;
    std::string m_priceDisplay = "0.0000";
    std::int32_t m_chartWidth = 0;
    std::int32_t m_chartHeight = 0;
    bool m_scrolledLeft = false;
    Startup m_startup = Startup::Pending;

    // The number of points placed; always the size of m_points, so it is
    // derived rather than kept.
    std::int32_t PointCount() const { return static_cast<std::int32_t>(m_points.size()); }
};

}  // namespace quillmark::oracle
