#include "history_files.h"

#include "engine/price_text.h"
#include "engine/record_codec.h"
#include "storage/file_io.h"

namespace quillmark {

namespace {

// The replay starts once this many points are loaded, as live matching does.
constexpr std::size_t kReplayFrom = 41;
constexpr int kPriceDisplayChars = 6;

void LoadPoints(CSignalEngine& engine, const std::vector<S_PUNKT>& points,
                const std::function<void()>& replayStep) {
    engine.m_points.clear();
    engine.m_points.reserve(points.size());
    for (const S_PUNKT& point : points) {
        engine.m_points.push_back(point);
        // Kept in step so that the replayed rating sees the chart position.
        engine.m_pointCount = static_cast<std::int32_t>(engine.m_points.size());
        if (engine.m_points.size() >= kReplayFrom) replayStep();
    }
    const S_PUNKT& last = points.back();
    engine.m_price = last.price;
    engine.m_centrePrice = last.price;
    engine.m_priceDisplay = Leading(FormatPrice(engine.m_price), kPriceDisplayChars);
    engine.m_high.x = engine.m_low.x = last.x;
    engine.m_high.y = engine.m_low.y = last.y;
}

}  // namespace

void SaveHistory(const CSignalEngine& engine, const std::string& mainPath) {
    if (engine.m_points.empty()) return;
    WriteFileAtomically(mainPath, EncodeRecords<S_PUNKT>(engine.m_points));
    WriteFileAtomically(JoinPath(engine.m_startDir, kColumnCompanion),
                        EncodeRecords<S_PUNKT>(engine.m_column));
    WriteFileAtomically(JoinPath(engine.m_startDir, kGridCompanion),
                        EncodeRecords<S_CENA>(engine.m_grid));
}

bool OpenHistory(CSignalEngine& engine, const std::string& mainPath) {
    return OpenHistory(engine, mainPath, [&engine] {
        engine.MatchPatterns();
        engine.RateSignals();
    });
}

bool OpenHistory(CSignalEngine& engine, const std::string& mainPath,
                 const std::function<void()>& replayStep) {
    if (const auto bytes = ReadFileBytes(mainPath)) {
        const auto points = DecodeRecords<S_PUNKT>(*bytes);
        if (!points.empty()) LoadPoints(engine, points, replayStep);
    }
    if (const auto bytes = ReadFileBytes(JoinPath(engine.m_startDir, kColumnCompanion)))
        engine.m_column = DecodeRecords<S_PUNKT>(*bytes);
    if (const auto bytes = ReadFileBytes(JoinPath(engine.m_startDir, kGridCompanion))) {
        engine.m_grid = DecodeRecords<S_CENA>(*bytes);
        if (engine.m_grid.size() <= kCentreRow) return false;
        engine.m_centrePrice = engine.m_grid[kCentreRow].price;
    }
    engine.m_host.InvalidateView(true);
    return true;
}

}  // namespace quillmark
