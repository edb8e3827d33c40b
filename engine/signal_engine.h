// The signal engine: the chart state of one instrument and the operations of
// the analysis cycle. Owned by a chart session; the pattern stores are shared
// by every session of one instrument and settings, and outlive the engine.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/user_text.h"
#include "engine_host.h"
#include "engine_state.h"
#include "pattern_stores.h"

namespace quillmark {

inline constexpr const char* kDataErrorCaption = QT_TRANSLATE_NOOP(
    "Captions", "data reading error! - Please set a correct path to .dat file with price...");
inline constexpr std::size_t kStartDirCapacity = 1024;  // a zero-terminated field

namespace testing {
struct EngineAccess;
}

// A saved chart: its points, its current column and its price grid; a part
// that could not be read is absent.
struct SavedChart {
    std::optional<std::vector<ChartPoint>> points;
    std::optional<std::vector<ChartPoint>> column;
    std::optional<std::vector<GridRow>> grid;
};

// A saved chart opens only with a grid of at least this many rows.
inline constexpr std::size_t kMinSavedGridRows = 75;
// The newest points are compared with the patterns once the chart holds this many.
inline constexpr std::size_t kMinPointsToMatch = 40;

class SignalEngine : private EngineState {
public:
    // startDir: the folder of the settings, signal and export files; the
    // current directory when empty.
    SignalEngine(PatternStores& stores, EngineHost& host, std::string startDir = {});
    SignalEngine(const SignalEngine&) = delete;
    SignalEngine& operator=(const SignalEngine&) = delete;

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
    bool RegisterSignal(Side side, std::int32_t position, std::int32_t strength);

    // The chart commands of the view: moves every point and the extremes
    // sideways by dx page units; switches the cell between 5 and 10 and lays
    // the grid again on the chart's rows.
    void ShiftChart(std::int32_t dx);
    void ToggleCellSize();

    // Manual steps at the current price, without reading the price file.
    void StepRight();
    void StepLeft();
    void ReplayRun();

    // Box size and profit distance from the settings and the kind's price step;
    // nothing while the kind is unset.
    void ApplyPriceStep(int sensitivity, int profitLevel);

    // What other layers change, they change through these.
    // The folder of the settings, signal and export files (cut to fit its field).
    void SetStartDir(std::string_view dir);
    // The price file in use; empty while none is chosen.
    void SetDataPath(std::string path);
    void SetSymbol(std::string symbol);
    // Replaces the chart with a saved one and replays matching and rating
    // from the 41st point on, then asks for a repaint. A part that is absent
    // leaves its part of the chart as it was. Saved points without a single
    // record empty the chart's points and leave its price, centre, display
    // and extremes as they were. The centre price becomes that of the middle
    // grid row. Emitted signals, matches, kind and grid state are kept, and
    // m_low counts as set only if it was. Returns false when the grid holds
    // fewer than kMinSavedGridRows rows: the grid keeps the rows given, nothing
    // is repainted.
    bool RestoreChart(const SavedChart& chart);
    // The same with `replayStep` run for each replayed point in place of
    // the engine's matching and rating.
    bool RestoreChart(const SavedChart& chart, const std::function<void()>& replayStep);

    // Everything the engine holds, for reading.
    const EngineState& State() const { return *this; }
    const PatternStores& Stores() const { return *m_stores; }
    // The stores to match against and learn into from now on; the chart
    // stays as it is.
    void UseStores(PatternStores& stores) { m_stores = &stores; }

    // How many times the newest points were compared with the stores.
    std::uint64_t ComparisonCount() const { return m_comparisons; }

private:
    friend struct testing::EngineAccess;  // tests arrange the state directly

    PatternStores* m_stores;
    EngineHost& m_host;

    // One placement in progress: the last point before it, the new row, the
    // move count in price units and the x chosen so far (0 until set).
    struct Move {
        ChartPoint last;
        std::int32_t ny = 0;
        std::int32_t n = 0;
        std::int32_t nx = 0;
    };

    void DeriveBoxValues(double priceStep);
    // The grid rows alone, points left where they are.
    void LayGridRows(int first, int end);
    // Puts every point on the row whose price prints as its own; a point
    // without such a row keeps its y.
    void ReseatPoints();

    // Construction; each rule returns false when the step ends without a point.
    double Snap(const ChartPoint& last, double price) const;
    bool FindRow(double price);
    bool PlaceAfter(const ChartPoint& last, double price);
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
    // Moves every point, the current column and the extremes.
    void MoveChart(std::int64_t dx, std::int64_t dy);

    // Shows the caption of a working tick: the head, then the point count.
    void ShowProgress(std::initializer_list<std::string_view> head, std::size_t pointCount);

    // Compares the kinds of the comparison made last, if its lists are due.
    void CompleteComparison();

    // Learning from the new point.
    void Learn();
    Extreme ExtremeAt(std::int32_t index) const;

    std::uint64_t m_comparisons = 0;
    // While a placement adds its boxes, each box's comparison only notes the
    // newest kinds: nothing reads the match lists before the placement ends,
    // and each box's comparison replaces the one before. The lists are made
    // when the placement ends, or before learning may change the stores.
    bool m_deferComparisons = false;
    bool m_comparisonDue = false;
    std::optional<std::uint64_t> m_dueKinds;                            // packed, when they pack
    std::array<std::int32_t, PointList::kPackedKinds> m_dueKindList{};  // newest first
    // The caption's text; it keeps its memory from tick to tick.
    std::string m_caption;
};

// The symbol of a price file: its name without folders, every ".dat" removed.
std::string SymbolFromPath(std::string_view path);

}  // namespace quillmark
