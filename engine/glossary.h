// The names that older files, notes and logs of the program use for the
// engine's records (records.h), for readers who meet them there. The code
// uses only the plain names; nothing includes this file.
//
//   S_PUNKT        ChartPoint        one placed point (box): x, y, grid price, kind
//   S_CENA         GridRow           one row of the price grid: price and y
//   T_P_S_<N>      PatternRecord<N>  a learned sell pattern of N kinds and its repeat count
//   T_P_B_<N>      PatternRecord<N>  a learned buy pattern of N kinds and its repeat count
//   ABDS           PatternMatch      a sell match: record index, store level, repeat count
//   ABDB           PatternMatch      a buy match: record index, store level, repeat count
//   DinamicSygnal  EmittedSignal     an emitted signal: chart position, side, strength
#pragma once
