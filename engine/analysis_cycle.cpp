#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>

#include "price_text.h"
#include "signal_engine.h"

namespace quillmark {

namespace {

// Only the first characters of a price line matter; a longer line is cut so
// that a file without line ends cannot make a tick read it whole.
constexpr int kMaxLineRead = 4096;

// Only a regular file is read: a FIFO, a device or a folder at the price
// path is a reading error, and opening without blocking keeps a FIFO without
// a writer from stopping the window.
bool ReadFirstLine(const std::string& path, std::string& line) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    std::array<char, kMaxLineRead> buffer;
    ssize_t got = -1;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        do {
            got = ::read(fd, buffer.data(), buffer.size() - 1);
        } while (got < 0 && errno == EINTR);
    }
    ::close(fd);
    if (got < 0) return false;
    // As fgets would read it: up to the first line end or zero byte.
    std::string_view text(buffer.data(), static_cast<std::size_t>(got));
    text = text.substr(0, text.find('\0'));
    const auto end = text.find('\n');
    if (end != std::string_view::npos) text = text.substr(0, end + 1);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    line = text;
    return true;
}

}  // namespace

std::string SymbolFromPath(std::string_view path) {
    const auto slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string symbol;
    std::size_t from = 0;
    for (auto at = name.find(".dat"); at != std::string_view::npos; at = name.find(".dat", from)) {
        symbol += name.substr(from, at - from);
        from = at + 4;
    }
    symbol += name.substr(from);
    return symbol;
}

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
    const std::size_t pointCount = m_points.size();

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

    m_priceText.assign(Leading(line, PriceTextLength(m_instrumentKind)));
    m_host.SetPriceText(m_priceText);
    ShowProgress({"working...    ", m_symbol, " : ", m_priceText}, pointCount);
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

void SignalEngine::ShowProgress(std::initializer_list<std::string_view> head,
                                std::size_t pointCount) {
    m_caption.clear();
    for (const std::string_view part : head) m_caption += part;
    m_caption += "    analyse progress: ";
    std::array<char, 24> digits;
    m_caption.append(digits.data(),
                     std::to_chars(digits.data(), digits.data() + digits.size(), pointCount).ptr);
    m_host.SetCaption(m_caption);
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
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        ChartPoint point = m_points[i];
        const auto found = rowOfPrice.find(FormatPrice(point.price));
        if (found == rowOfPrice.end()) continue;
        point.y = found->second;
        m_points.Set(i, point);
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

}  // namespace quillmark
