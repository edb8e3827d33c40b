#include "oracle/signal_engine.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace quillmark::oracle {

namespace {
// The price step the constructor's box size is expressed in.
constexpr double kInitialPriceStep = 0.0001;
}  // namespace

SignalEngine::SignalEngine(PatternStores& stores, EngineHost& host, std::string startDir)
    : m_stores(stores), m_host(host) {
    if (startDir.empty()) {
        std::error_code ec;
        startDir = std::filesystem::current_path(ec).string();
    }
    SetStartDir(startDir);
    DeriveBoxValues(kInitialPriceStep);
}

void SignalEngine::SetStartDir(std::string_view dir) {
    m_startDir = std::string(dir.substr(0, kStartDirCapacity - 1));
}

void SignalEngine::SetDataPath(std::string path) {
    m_dataPath = std::move(path);
}

void SignalEngine::SetSymbol(std::string symbol) {
    m_symbol = std::move(symbol);
}

void SignalEngine::ApplyPriceStep(int sensitivity, int profitLevel) {
    const auto traits = TraitsOf(m_instrumentKind);
    if (!traits) return;
    m_boxSize = sensitivity * traits->priceStep;
    m_profitDistance = profitLevel * traits->priceStep;
    DeriveBoxValues(traits->priceStep);
}

// Plain double arithmetic on purpose: 0.0049 / 0.0001 truncates to 48, and the
// stored signal files depend on the values this gives.
void SignalEngine::DeriveBoxValues(double priceStep) {
    m_boxSteps = m_boxSize / priceStep;
    m_reversal = 1;
    m_sensitivity = static_cast<std::int32_t>(m_boxSteps * m_reversal);
    m_cell = 5;
    m_learnRunLimit = 5;
}

void SignalEngine::LayOutChart(int cx, int cy) {
    const int left = -(cx / 2);
    m_chartWidth = cx;
    m_chartHeight = cy;
    m_gridTop = -(cy / 2);
    m_columnX.clear();
    if (m_cell <= 0) return;
    for (int k = 20; k < cx - 40; k += m_cell) m_columnX.push_back(left + k + 1);
}

}  // namespace quillmark::oracle
