/*
 * Converts the settings record to and from a fixed little-endian layout and moves it through its
 * file. Saving encodes into a full-size buffer and hands that to the atomic writer; loading reads
 * at most that many bytes, pads with zeros and decodes. Neither corrects values, so zero or
 * negative numbers survive a round trip, and defaults are a separate step for the caller.
 */
#include "chart_settings.h"

#include <algorithm>
#include <vector>

#include "base/file_io.h"

namespace quillmark {

// The offsets leave no gaps: symbol to 20, three integers to 32, two flag bytes to 34, path to 34
// + 1024 = 1058, padding to 1060, two integers to 1068. Decode must use the same ones, or existing
// files are misread.
void RecordCodec<ChartSettings>::Encode(const ChartSettings& s, std::uint8_t* out) {
    std::copy(s.symbol.begin(), s.symbol.end(), out + 0);
    StoreLE(out + 20, s.sensitivity);
    StoreLE(out + 24, s.alarmLevel);
    StoreLE(out + 28, s.strengthDivisor);
    out[32] = s.showPrice;
    out[33] = s.signalExport;
    std::copy(s.dataPath.begin(), s.dataPath.end(), out + 34);
    std::copy(s.padding.begin(), s.padding.end(), out + 1058);
    StoreLE(out + 1060, s.timeCorrector);
    StoreLE(out + 1064, s.profitLevel);
}

ChartSettings RecordCodec<ChartSettings>::Decode(const std::uint8_t* in) {
    ChartSettings s;
    std::copy(in + 0, in + 20, s.symbol.begin());
    s.sensitivity = LoadLE<std::int32_t>(in + 20);
    s.alarmLevel = LoadLE<std::int32_t>(in + 24);
    s.strengthDivisor = LoadLE<std::int32_t>(in + 28);
    s.showPrice = in[32];
    s.signalExport = in[33];
    std::copy(in + 34, in + 1058, s.dataPath.begin());
    std::copy(in + 1058, in + 1060, s.padding.begin());
    s.timeCorrector = LoadLE<std::int32_t>(in + 1060);
    s.profitLevel = LoadLE<std::int32_t>(in + 1064);
    return s;
}

void ApplySettingsDefaults(ChartSettings& settings) {
    const auto orDefault = [](std::int32_t& value, std::int32_t fallback) {
        if (value <= 0) value = fallback;
    };
    // timeCorrector is not among these, so its zero or negative values stand.
    orDefault(settings.sensitivity, kDefaultSensitivity);
    orDefault(settings.alarmLevel, kDefaultAlarmLevel);
    orDefault(settings.strengthDivisor, kDefaultStrengthDivisor);
    orDefault(settings.profitLevel, kDefaultProfitLevel);
}

std::int32_t EffectiveStrengthDivisor(const ChartSettings& settings) {
    return settings.strengthDivisor > 0 ? settings.strengthDivisor : 1;
}

std::string SettingsFileName(std::string_view symbol) {
    return std::string(symbol) + "_st.zel";
}

bool LoadSettingsFile(const std::string& path, ChartSettings& settings) {
    settings = ChartSettings{};
    constexpr std::size_t kSize = RecordCodec<ChartSettings>::kSize;
    auto bytes = ReadFileBytes(path, kSize);
    if (!bytes) return false;
    // Decode reads all 1068 bytes unchecked, so a short file must be filled up first; one of 1060
    // bytes gives timeCorrector and profitLevel 0.
    bytes->resize(kSize, 0);
    settings = RecordCodec<ChartSettings>::Decode(bytes->data());
    return true;
}

bool SaveSettingsFile(const std::string& path, const ChartSettings& settings) {
    std::vector<std::uint8_t> bytes(RecordCodec<ChartSettings>::kSize);
    RecordCodec<ChartSettings>::Encode(settings, bytes.data());
    return WriteFileAtomically(path, bytes);
}

}  // namespace quillmark
