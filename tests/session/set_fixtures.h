// Records and settings of the signal-file sets the session tests make.
#pragma once

#include "engine/records.h"
#include "storage/chart_settings.h"

namespace quillmark::testing {

// A buy record of level 25 told apart by its first kind.
inline PatternRecord<25> Record(int first) {
    PatternRecord<25> record{};
    record.pattern[0] = first;
    return record;
}

// Sensitivity 1 and profit level 20: the files "..._s1p20.sig".
inline ChartSettings Settings() {
    ChartSettings settings{};
    settings.sensitivity = 1;
    settings.profitLevel = 20;
    return settings;
}

}  // namespace quillmark::testing
