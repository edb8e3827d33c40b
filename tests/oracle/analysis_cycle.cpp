#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/price_text.h"
#include "oracle/signal_engine.h"

namespace quillmark::oracle {

namespace {

// Only the first characters of a price line matter; a longer line is cut so
// that a file without line ends cannot make a tick read it whole.
constexpr int kMaxLineRead = 4096;

bool ReadFirstLine(const std::string& path, std::string& line) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "r"),
                                                               &std::fclose);
    if (!file) return false;
    std::array<char, kMaxLineRead> buffer{};
    if (!std::fgets(buffer.data(), kMaxLineRead, file.get())) {
        if (std::ferror(file.get())) return false;
        buffer[0] = '\0';  // an empty file reads as an empty line
    }
    line = buffer.data();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return true;
}

}  // namespace

void SignalEngine::ReadPriceTick() {
    std::string line;
    if (!ReadFirstLine(m_dataPath, line)) {
        m_host.SetCaption(kDataErrorCaption);
        return;
    }
    AnalyseLine(line);
}

void SignalEngine::AnalyseLine(std::string_view line) {
    if (m_symbol.empty()) m_symbol = SymbolFromPath(m_dataPath);
    const std::string pointCount = std::to_string(m_points.size());

    if (m_instrumentKind == KIND_UNSET) {
        switch (m_startup) {
            case Startup::Pending:
                if (m_dataPath.find("IBM") != std::string::npos) m_instrumentKind = 4;
                if (m_instrumentKind == KIND_UNSET) DetectInstrumentKind(line);
                // The configuration runs once per view, even while the kind is unknown.
                m_startup = Startup::Cancelled;
                if (!m_host.ConfigureStartup()) return;
                m_startup = Startup::Confirmed;
                break;
            case Startup::Confirmed:
                // A line that fitted no kind: every tick tries again, and the
                // settings apply as soon as the kind is known.
                DetectInstrumentKind(line);
                if (m_instrumentKind != KIND_UNSET) m_host.ApplySettingsInForce();
                break;
            case Startup::Cancelled:
                return;
        }
        if (m_instrumentKind == KIND_UNSET) {
            m_host.SetCaption(kDataErrorCaption);
            return;
        }
    }

    m_priceText = Leading(line, PriceTextLength(m_instrumentKind));
    m_host.SetPriceText(m_priceText);
    m_host.SetCaption("working...    " + m_symbol + " : " + m_priceText +
                      "    analyse progress: " + pointCount);
    const double price = ParsePrice(m_priceText);
    m_price = price;
    if (!m_gridReady) {
        // The grid is laid around the first price for good: a line that is no
        // price (empty while the feed rewrites the file, or garbage) would
        // leave every real price beyond the grid, so wait for a real one.
        if (!(std::isfinite(price) && price != 0.0)) return;
        m_centrePrice = price;
        LayGrid(-50, m_chartHeight + 50);
        PlacePrice();
        RateSignals();
        m_gridReady = true;
    } else {
        PlacePrice();
        RateSignals();
    }
}

void SignalEngine::DetectInstrumentKind(std::string_view line) {
    const InstrumentKind kind = KindFromPriceLine(line);
    if (kind != KIND_UNSET) m_instrumentKind = kind;
}

void SignalEngine::LayGrid(int first, int end) {
    LayGridRows(first, end);
    ReseatPoints();
}

void SignalEngine::ReseatPoints() {
    std::unordered_map<std::string, std::int32_t> rowOfPrice;
    for (const GridRow& row : m_grid)
        rowOfPrice[FormatPrice(row.price)] = row.y;  // a later row wins
    for (ChartPoint& point : m_points) {
        const auto found = rowOfPrice.find(FormatPrice(point.price));
        if (found != rowOfPrice.end()) point.y = found->second;
    }
}

void SignalEngine::LayGridRows(int first, int end) {
    m_grid.clear();
    if (m_cell <= 0 || end <= first) return;
    const int rows = (end - first + m_cell - 1) / m_cell;
    const int half = rows / 2;
    m_grid.reserve(static_cast<std::size_t>(rows));
    for (int k = 0; k < rows; ++k) {
        GridRow row;
        row.price = m_centrePrice + (k - half) * m_boxSize;
        row.y = first + k * m_cell + m_gridTop + m_cell;
        m_grid.push_back(row);
    }
}

}  // namespace quillmark::oracle
