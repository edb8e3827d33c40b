#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/instrument.h"
#include "engine/price_text.h"
#include "fuzz_engine.h"
#include "fuzz_inputs.h"

namespace quillmark::fuzz {

// Each line of the input is one tick's first line of the price file.
void PriceLine(Input input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    FuzzEngine fuzz(UsualSettings());
    std::size_t ticks = 0;
    for (std::size_t from = 0; from <= text.size() && ticks < 64; ++ticks) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        const std::string_view line = text.substr(from, end - from);
        from = end + 1;

        const InstrumentKind kind = KindFromPriceLine(line);
        const std::string kept(Leading(line, PriceTextLength(kind)));
        const double price = ParsePrice(kept);
        // A price text reads back as a price that prints as the same text.
        const PriceText printed(price);
        if (std::isfinite(price) && PriceText(ParsePrice(printed.view())) != printed) std::abort();
        fuzz.engine.AnalyseLine(line);
    }
}

}  // namespace quillmark::fuzz
