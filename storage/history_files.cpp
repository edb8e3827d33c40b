#include "history_files.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/file_io.h"
#include "engine/record_codec.h"

namespace quillmark {

namespace {

template <typename Record>
std::optional<std::vector<Record>> ReadRecords(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeRecords<Record>(*bytes);
}

// A price of any size in a few characters: "1.2101", "nan", "1e+300".
std::string ShortNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

bool SaveHistory(const EngineState& chart, const std::string& mainPath) {
    if (chart.m_points.empty()) return true;
    // Each file is tried, whatever became of the one before.
    const bool main =
        WriteFileAtomically(mainPath, EncodeRecords<ChartPoint>(chart.m_points.Vector()));
    const bool column = WriteFileAtomically(JoinPath(chart.m_startDir, kColumnCompanion),
                                            EncodeRecords<ChartPoint>(chart.m_column));
    const bool grid = WriteFileAtomically(JoinPath(chart.m_startDir, kGridCompanion),
                                          EncodeRecords<GridRow>(chart.m_grid));
    return main && column && grid;
}

SavedChart ReadHistory(const std::string& startDir, const std::string& mainPath) {
    return {ReadRecords<ChartPoint>(mainPath),
            ReadRecords<ChartPoint>(JoinPath(startDir, kColumnCompanion)),
            ReadRecords<GridRow>(JoinPath(startDir, kGridCompanion))};
}

std::string HistoryFault(const std::string& mainPath) {
    const std::string refusal = "Cannot open the history \"" + mainPath + "\": ";
    errno = 0;
    const auto bytes = ReadFileBytes(mainPath);
    if (!bytes) {
        const int error = errno;
        return refusal + "cannot read it" +
               (error != 0 ? " (" + std::string(std::strerror(error)) + ")" : std::string()) + ".";
    }
    if (bytes->empty()) return refusal + "the file is empty.";
    const std::size_t pointSize = RecordCodec<ChartPoint>::kSize;
    if (bytes->size() < pointSize) {
        return refusal + "its " + std::to_string(bytes->size()) + " bytes hold no whole point of " +
               std::to_string(pointSize) + " bytes.";
    }
    const std::vector<ChartPoint> points = DecodeRecords<ChartPoint>(*bytes);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ChartPoint& point = points[i];
        const bool kindKnown = point.kind == Start || point.kind == Down || point.kind == Up;
        if (kindKnown && std::isfinite(point.price) && point.price > 0) continue;
        return refusal + "point " + std::to_string(i + 1) + " of " + std::to_string(points.size()) +
               " is damaged (kind " + std::to_string(point.kind) + ", price " +
               ShortNumber(point.price) + "); it is not a history of this program.";
    }
    return {};
}

bool OpenHistory(SignalEngine& engine, const std::string& mainPath) {
    return engine.RestoreChart(ReadHistory(engine.State().m_startDir, mainPath));
}

bool OpenHistory(SignalEngine& engine, const std::string& mainPath,
                 const std::function<void()>& replayStep) {
    return engine.RestoreChart(ReadHistory(engine.State().m_startDir, mainPath), replayStep);
}

std::string HistoryProblem(const std::string& startDir, const std::string& mainPath) {
    if (std::string fault = HistoryFault(mainPath); !fault.empty()) return fault;
    const SavedChart chart = ReadHistory(startDir, mainPath);
    const auto unreadable = [&](const char* part, const char* companion) {
        return "Cannot open the history \"" + mainPath + "\": cannot read its " + part + " \"" +
               JoinPath(startDir, companion) + "\".";
    };
    if (!chart.column) return unreadable("column", kColumnCompanion);
    if (!chart.grid) return unreadable("price grid", kGridCompanion);
    if (chart.grid->size() < kMinSavedGridRows)
        return ShortGridMessage(startDir, chart.grid->size());
    return {};
}

std::string ShortGridMessage(const std::string& startDir, std::size_t rows) {
    return "Cannot open the history whole: its price grid \"" + JoinPath(startDir, kGridCompanion) +
           "\" holds " + std::to_string(rows) + " rows, fewer than the " +
           std::to_string(kMinSavedGridRows) + " a chart needs.";
}

}  // namespace quillmark
