// The records' long-standing names, kept as aliases of the engine's types,
// each with what it holds.
#pragma once

#include "records.h"

namespace quillmark {

using S_PUNKT = ChartPoint;           // one placed point (box): x, y, grid price, kind
using S_CENA = GridRow;               // one row of the price grid: price and y
using T_P_S_10 = PatternRecord<10>;   // a learned sell pattern of 10 kinds and its repeat count
using T_P_S_15 = PatternRecord<15>;   // a learned sell pattern of 15 kinds and its repeat count
using T_P_S_20 = PatternRecord<20>;   // a learned sell pattern of 20 kinds and its repeat count
using T_P_S_25 = PatternRecord<25>;   // a learned sell pattern of 25 kinds and its repeat count
using T_P_B_10 = PatternRecord<10>;   // a learned buy pattern of 10 kinds and its repeat count
using T_P_B_15 = PatternRecord<15>;   // a learned buy pattern of 15 kinds and its repeat count
using T_P_B_20 = PatternRecord<20>;   // a learned buy pattern of 20 kinds and its repeat count
using T_P_B_25 = PatternRecord<25>;   // a learned buy pattern of 25 kinds and its repeat count
using ABDS = PatternMatch;            // a sell match: record index, store level, repeat count
using ABDB = PatternMatch;            // a buy match: record index, store level, repeat count
using DinamicSygnal = EmittedSignal;  // an emitted signal: chart position, side, strength

}  // namespace quillmark
