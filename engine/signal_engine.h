// The signal engine: the chart state of one instrument and the operations of
// the analysis cycle. Owned by the chart view; the pattern stores belong to
// the application and outlive it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine_host.h"
#include "instrument.h"
#include "pattern_stores.h"
#include "records.h"

namespace quillmark {

inline constexpr const char* kDataErrorCaption =
    "data reading error! - Please set a correct path to .dat file with price...";
inline constexpr std::size_t kStartDirCapacity = 1024;  // a zero-terminated field

class CSignalEngine {
public:
    // startDir: the folder of the settings, signal and export files; the
    // current directory when empty.
    CSignalEngine(CPatternStores& stores, EngineHost& host, std::string startDir = {});
    CSignalEngine(const CSignalEngine&) = delete;
    CSignalEngine& operator=(const CSignalEngine&) = delete;

    // Chart geometry from the document's page size in page units.
    void LayOutChart(int cx, int cy);

    // The analysis cycle: reads the first line of the price file and analyses it.
    void ReadPriceTick();
    // The cycle after the file was read: `line` is the first line, without its end.
    void AnalyseLine(std::string_view line);

    void DetectInstrumentKind(std::string_view line);
    // Rebuilds the grid around m_centrePrice for rows first <= y offset < end
    // and re-seats every point on the row of its price.
    void LayGrid(int first, int end);

    // Point-and-figure construction of the current price.
    void PlacePrice();
    void AddFillPoint(std::int32_t x, std::int32_t y, std::int16_t kind);
    void AddPoint();
    void ScrollPointsDown(std::int32_t rows);
    void ScrollPointsUp(std::int32_t rows);
    void ScrollPointsLeft();

    // Signal detection: comparison of the newest points with the stores,
    // and the rating that emits signals.
    void MatchPatterns();
    void RateSignals();
    bool RegisterSignal(std::uint8_t isBuy, std::int32_t position, std::int32_t strength);

    // Manual steps at the current price, without reading the price file.
    void StepRight();
    void StepLeft();
    void ReplayRun();

    // Box size and profit distance from the settings and the kind's price step;
    // nothing while the kind is unset.
    void ApplyPriceStep(int sensitivity, int profitLevel);

    void SetStartDir(std::string_view dir);

    // State of the start-up configuration, which runs once per view.
    enum class Startup { Pending, Cancelled, Confirmed };

    CPatternStores& m_stores;
    EngineHost& m_host;

    std::string m_symbol;
    InstrumentKind m_instrumentKind = KIND_UNSET;
    std::string m_priceText;
    std::int32_t m_patternEnd = 0;
    double m_price = 0.0;
    double m_centrePrice = 0.0;
    std::vector<DinamicSygnal> m_dynamicSignals;
    std::array<std::int32_t, 4> m_sellWeight{1, 4, 8, 16};
    std::array<std::int32_t, 4> m_sellMultiplier{4, 8, 16, 32};
    std::array<std::int32_t, 4> m_buyWeight{1, 4, 8, 16};
    std::array<std::int32_t, 4> m_buyMultiplier{4, 8, 16, 32};
    Extreme m_high{};
    Extreme m_low{};
    bool m_lowSet = false;  // m_low has been given a value
    std::vector<ABDS> m_sellMatches;
    std::string m_dataPath;
    std::string m_startDir;
    std::int32_t m_pointCount = 0;
    bool m_gridReady = false;
    std::vector<ABDB> m_buyMatches;
    std::string m_signalFolder;
    std::int32_t m_sensitivity = 0;
    std::int32_t m_reversal = 1;
    double m_boxSteps = 0.0;
    S_PUNKT m_newPoint{};
    std::int32_t m_learnRunLimit = 5;
    double m_profitDistance = 0.002;
    std::vector<S_CENA> m_grid;
    std::vector<S_PUNKT> m_column;
    std::vector<S_PUNKT> m_points;
    std::vector<std::int32_t> m_columnX;
    std::int32_t m_cell = 5;
    std::int32_t m_gridTop = 0;
    double m_boxSize = 0.0003;
    std::string m_priceDisplay = "0.0000";
    std::int32_t m_chartWidth = 0;
    std::int32_t m_chartHeight = 0;
    bool m_scrolledLeft = false;

    bool m_firstLoadPending = true;  // no signal files loaded yet
    std::string m_exportPath;
    Startup m_startup = Startup::Pending;

    // How many times the newest points were compared with the stores.
    std::uint64_t ComparisonCount() const { return m_comparisons; }

private:
    // One placement in progress: the last point before it, the new row, the
    // move count in price units and the x chosen so far (0 until set).
    struct Move {
        S_PUNKT last;
        std::int32_t ny = 0;
        std::int32_t n = 0;
        std::int32_t nx = 0;
    };

    void DeriveBoxValues(double priceStep);
    // The grid rows alone, points left where they are.
    void LayGridRows(int first, int end);

    // Construction; each rule returns false when the step ends without a point.
    double Snap(const S_PUNKT& last, double price) const;
    bool FindRow(double price);
    bool PlaceAfter(const S_PUNKT& last, double price);
    bool FallingRules(Move& move);
    bool ShortColumnFalls(Move& move);
    bool FullColumnFalls(Move& move);
    bool RisingRules(Move& move);
    bool ShortColumnRises(Move& move);
    bool FullColumnRises(Move& move);
    bool IsShort(std::int32_t lastX) const;
    bool RowTaken(std::int32_t y) const;
    std::int64_t FillCount(std::int32_t from, std::int32_t to, std::int16_t kind) const;
    // Fills from `from` towards `to` (exclusive) in the direction of `kind`.
    void Fill(std::int32_t x, std::int32_t from, std::int32_t to, std::int16_t kind,
              bool emptyColumnFirst = false);
    // The same, but a taken row ends the fill and returns false.
    bool FillUntilTaken(std::int32_t x, std::int32_t from, std::int32_t to, std::int16_t kind);
    void ScrollIntoView(std::int32_t ny, std::int32_t nx);

    // Learning from the new point.
    void Learn();
    Extreme ExtremeAt(std::int32_t index) const;

    std::uint64_t m_comparisons = 0;
};

// The symbol of a price file: its name without folders, every ".dat" removed.
std::string SymbolFromPath(std::string_view path);

}  // namespace quillmark
