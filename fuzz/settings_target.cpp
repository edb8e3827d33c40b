#include <algorithm>
#include <vector>

#include "fuzz_engine.h"
#include "fuzz_inputs.h"
#include "storage/chart_settings.h"

namespace quillmark::fuzz {

// A short file leaves the tail zero, as the settings reader does; the
// engine then follows a few prices with the settings read.
void Settings(Input input) {
    constexpr std::size_t kSize = RecordCodec<ChartSettings>::kSize;
    std::vector<std::uint8_t> bytes(input.begin(), input.begin() + std::min(input.size(), kSize));
    bytes.resize(kSize, 0);
    ChartSettings settings = RecordCodec<ChartSettings>::Decode(bytes.data());
    FieldText(settings.symbol);
    FieldText(settings.dataPath);
    EffectiveStrengthDivisor(settings);
    ApplySettingsDefaults(settings);
    FuzzEngine fuzz(settings);
    for (const char* line : {"1.19300", "1.19500", "1.18900", "1.19300"})
        fuzz.engine.AnalyseLine(line);
}

}  // namespace quillmark::fuzz
