/*
 * Saves a chart as a set of record files, reads them back, and words the reasons why a saved chart
 * cannot be opened. OpenHistory passes on whatever ReadHistory found, absent parts included, and
 * runs none of the checks here; a caller who wants a damaged file refused first has to ask
 * HistoryFault or HistoryProblem beforehand. The companions are found through the start directory
 * alone, so saving and reading must use the same one.
 */
#include "history_files.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/file_io.h"
#include "engine/record_codec.h"

namespace quillmark {

namespace {

// The translations' context of the texts below.
constexpr const char* kContext = "History";

// Keeps an unreadable file (nullopt) apart from one that was read but holds too few records;
// HistoryProblem needs the difference to choose its message.
template <typename Record>
std::optional<std::vector<Record>> ReadRecords(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeRecords<Record>(*bytes);
}

// A price of any size in a few characters: "1.2101", "nan", "1e+300".
std::string ShortNumber(double value) {
    // %g keeps six significant digits, so 1.2345678 becomes "1.23457", and even "-1.23457e-308"
    // fits with room to spare. std::to_string would spell 1e300 out in 301 digits before the
    // point.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

bool SaveHistory(const EngineState& chart, const std::string& mainPath) {
    // Counts as success, so true does not prove that the files exist.
    if (chart.m_points.empty()) return true;
    // Each file is tried, whatever became of the one before.
    const bool main =
        WriteFileAtomically(mainPath, EncodeRecords<ChartPoint>(chart.m_points.Vector()));
    const bool column = WriteFileAtomically(JoinPath(chart.m_startDir, kColumnCompanion),
                                            EncodeRecords<ChartPoint>(chart.m_column));
    const bool grid = WriteFileAtomically(JoinPath(chart.m_startDir, kGridCompanion),
                                          EncodeRecords<GridRow>(chart.m_grid));
    // The results are joined only here, because chaining the calls with && would skip the rest
    // after a failure. Nothing is rolled back: after false, new files may stand beside old ones.
    return main && column && grid;
}

SavedChart ReadHistory(const std::string& startDir, const std::string& mainPath) {
    return {ReadRecords<ChartPoint>(mainPath),
            ReadRecords<ChartPoint>(JoinPath(startDir, kColumnCompanion)),
            ReadRecords<GridRow>(JoinPath(startDir, kGridCompanion))};
}

UserText HistoryFault(const std::string& mainPath) {
    // Cleared so that an error left by an earlier call is not reported as the reason; still 0
    // after a failed read means no reason is known.
    errno = 0;
    const auto bytes = ReadFileBytes(mainPath);
    if (!bytes) {
        // Copied at once, since building the message may change errno.
        const int error = errno;
        if (error == 0)
            return {kContext,
                    QT_TRANSLATE_NOOP("History", "Cannot open the history \"%1\": cannot read it."),
                    {mainPath}};
        return {
            kContext,
            QT_TRANSLATE_NOOP("History", "Cannot open the history \"%1\": cannot read it (%2)."),
            {mainPath, std::strerror(error)}};
    }
    if (bytes->empty())
        return {kContext,
                QT_TRANSLATE_NOOP("History", "Cannot open the history \"%1\": the file is empty."),
                {mainPath}};
    const std::size_t pointSize = RecordCodec<ChartPoint>::kSize;
    // Only less than one point is refused here; a size that is no multiple of a point is not
    // tested for.
    if (bytes->size() < pointSize) {
        return {kContext,
                QT_TRANSLATE_NOOP("History",
                                  "Cannot open the history \"%1\": its %2 bytes hold no whole "
                                  "point of %3 bytes."),
                {mainPath, std::to_string(bytes->size()), std::to_string(pointSize)}};
    }
    const std::vector<ChartPoint> points = DecodeRecords<ChartPoint>(*bytes);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ChartPoint& point = points[i];
        const bool kindKnown = point.kind == Start || point.kind == Down || point.kind == Up;
        // Infinity would pass the comparison with 0, hence isfinite. The first bad point ends the
        // search, and index 0 is told as point 1.
        if (kindKnown && std::isfinite(point.price) && point.price > 0) continue;
        return {kContext,
                QT_TRANSLATE_NOOP("History",
                                  "Cannot open the history \"%1\": point %2 of %3 is damaged "
                                  "(kind %4, price %5); it is not a history of this program."),
                {mainPath, std::to_string(i + 1), std::to_string(points.size()),
                 std::to_string(point.kind), ShortNumber(point.price)}};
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

UserText HistoryProblem(const std::string& startDir, const std::string& mainPath) {
    // The main file is judged first, so its fault is the one told even when a companion is bad
    // too.
    if (UserText fault = HistoryFault(mainPath); !fault.empty()) return fault;
    const SavedChart chart = ReadHistory(startDir, mainPath);
    if (!chart.column)
        return {kContext,
                QT_TRANSLATE_NOOP("History",
                                  "Cannot open the history \"%1\": cannot read its column \"%2\"."),
                {mainPath, JoinPath(startDir, kColumnCompanion)}};
    if (!chart.grid)
        return {kContext,
                QT_TRANSLATE_NOOP("History",
                                  "Cannot open the history \"%1\": cannot read its "
                                  "price grid \"%2\"."),
                {mainPath, JoinPath(startDir, kGridCompanion)}};
    // The grid is known to be present by now; exactly kMinSavedGridRows rows are enough.
    if (chart.grid->size() < kMinSavedGridRows)
        return ShortGridMessage(startDir, chart.grid->size());
    return {};
}

// Does not compare `rows` with the minimum itself; that is left to the caller.
UserText ShortGridMessage(const std::string& startDir, std::size_t rows) {
    return {kContext,
            QT_TRANSLATE_NOOP("History",
                              "Cannot open the history whole: its price grid \"%1\" "
                              "holds %2 rows, fewer than the %3 a chart needs."),
            {JoinPath(startDir, kGridCompanion), std::to_string(rows),
             std::to_string(kMinSavedGridRows)}};
}

}  // namespace quillmark
