// The per-instrument settings record, the same 1068 bytes in memory and in
// its file "<symbol>_st.zel".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/record_codec.h"

namespace quillmark {

struct ChartSettings {
    std::array<char, 20> symbol{};
    std::int32_t sensitivity = 0;
    std::int32_t alarmLevel = 0;
    std::int32_t strengthDivisor = 0;
    std::uint8_t showPrice = 0;
    std::uint8_t signalExport = 0;
    std::array<char, 1024> dataPath{};
    std::array<std::uint8_t, 2> padding{};  // kept as read
    std::int32_t timeCorrector = 0;
    std::int32_t profitLevel = 0;
};
static_assert(sizeof(ChartSettings) == 1068);

// Defaults the settings dialog puts in for values of 0 or less.
inline constexpr std::int32_t kDefaultSensitivity = 1;
inline constexpr std::int32_t kDefaultAlarmLevel = 1;
inline constexpr std::int32_t kDefaultStrengthDivisor = 1;
inline constexpr std::int32_t kDefaultProfitLevel = 20;

// Puts the defaults in for sensitivity, alarm level, divisor and profit level
// of 0 or less, as the settings dialog does when it opens.
void ApplySettingsDefaults(ChartSettings& settings);

// The divisor of signal strengths; one that is not positive counts as 1.
std::int32_t EffectiveStrengthDivisor(const ChartSettings& settings);

template <>
struct RecordCodec<ChartSettings> {
    static constexpr std::size_t kSize = 1068;
    static void Encode(const ChartSettings& s, std::uint8_t* out);
    static ChartSettings Decode(const std::uint8_t* in);
};

// Text of a zero-terminated field; a field without terminator is taken whole.
template <std::size_t N>
std::string FieldText(const std::array<char, N>& field) {
    std::size_t length = 0;
    while (length < N && field[length] != '\0') ++length;
    return std::string(field.data(), length);
}

// Stores text zero-terminated, cut to fit the field.
template <std::size_t N>
void SetFieldText(std::array<char, N>& field, std::string_view text) {
    field.fill('\0');
    text.copy(field.data(), N - 1);
}

std::string SettingsFileName(std::string_view symbol);

// Reads the settings file: false and an all-zero record when it cannot be
// read; a short file leaves the missing tail zero.
bool LoadSettingsFile(const std::string& path, ChartSettings& settings);
// Writes the record whole; false when the file could not be written.
bool SaveSettingsFile(const std::string& path, const ChartSettings& settings);

}  // namespace quillmark
