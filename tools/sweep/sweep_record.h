// The first line of a sweep's table: what the sweep was, so that the slices
// of one sweep are known for what they are and nothing else is merged.
//   # quillmark-sweep sensitivity=1..30 profit=20,50,100,150 strength=1
//     learn=46896 cost=2 column=price shard=3/8 quotes=62496 bytes=1874915
//     fnv1a64=0123456789abcdef
// (on one line). The series is named by its size and a checksum of its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sweep_table.h"

namespace quillmark {

struct SweepRecord {
    std::vector<int> sensitivities;
    std::vector<int> profits;
    std::vector<int> strengths;
    std::int64_t learn = 0;
    double cost = 0;
    std::string column;  // empty: a price per line
    std::size_t shard = 1;
    std::size_t shards = 1;
    std::int64_t quotes = 0;
    std::uint64_t seriesBytes = 0;
    std::uint64_t checksum = 0;

    bool operator==(const SweepRecord&) const = default;
};

// The FNV-1a hash of the bytes, 64 bits.
std::uint64_t SeriesChecksum(std::span<const std::uint8_t> bytes);

// "1..30", "20,50,100,150": runs of three or more values as ranges.
std::string FormatSettingList(const std::vector<int>& values);

std::string RecordLine(const SweepRecord& record);
// Throws SweepTableError naming `name` for a line that is no record.
SweepRecord ParseRecordLine(const std::string& line, const std::string& name);

// The first field in which two records of slices differ ("learn 10 against
// 50"); empty when they are slices of one sweep.
std::string SweepDifference(const SweepRecord& a, const SweepRecord& b);

struct SweepTable {
    SweepRecord record;
    std::vector<SweepRow> rows;
};

// The record line, the column names and the rows.
std::string SweepTableText(const SweepTable& table);
// A table of SweepTableText from a file's bytes. Throws SweepTableError
// naming `name` when the table is cut short, lacks its record, or holds
// other rows than its record's slice.
SweepTable ParseSweepTable(std::span<const std::uint8_t> bytes, const std::string& name);

// The rows the record's slice holds: its settings times its thresholds.
std::vector<std::tuple<int, int, int>> ExpectedRows(const SweepRecord& record);

// The slices of one sweep joined into the table of one run over all of its
// settings. Throws SweepTableError when they are of different sweeps, when a
// slice is given twice or one is missing, naming it.
SweepTable MergeSweepSlices(const std::vector<SweepTable>& slices,
                            const std::vector<std::string>& names);

}  // namespace quillmark
