// The fields of a compound file the program wrote, found and patched: how
// the tests and benchmarks make the damage a crash or another program leaves.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/compound_file.h"

namespace quillmark::testing {

inline std::uint32_t U32At(const std::vector<std::uint8_t>& file, std::size_t at) {
    return file.at(at) | file.at(at + 1) << 8 | file.at(at + 2) << 16 |
           std::uint32_t{file.at(at + 3)} << 24;
}

inline void PutU32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file.at(at + i) = static_cast<std::uint8_t>(value >> 8 * i);
}

// The directory entry of a stream, found by the stream's name.
inline std::size_t StreamEntry(const std::vector<std::uint8_t>& file, std::string_view name) {
    std::vector<std::uint8_t> utf16;
    for (const char c : name) {
        utf16.push_back(static_cast<std::uint8_t>(c));
        utf16.push_back(0);
    }
    const auto entry = std::search(file.begin(), file.end(), utf16.begin(), utf16.end());
    if (entry == file.end()) throw std::logic_error("no stream " + std::string(name));
    return static_cast<std::size_t>(entry - file.begin());
}

inline std::size_t StreamSizeOffset(const std::vector<std::uint8_t>& file, std::string_view name) {
    return StreamEntry(file, name) + 0x78;
}

inline void PatchSize(std::vector<std::uint8_t>& file, std::string_view name, std::uint32_t size) {
    PutU32(file, StreamSizeOffset(file, name), size);
}

// The offset of the 4-byte entry `index` of a table whose chain of 512-byte
// sectors starts at `firstSector`, following the allocation table.
inline std::size_t TableEntry(const std::vector<std::uint8_t>& file, std::uint32_t firstSector,
                              std::uint32_t index) {
    const auto sectorAt = [](std::uint32_t sector) { return (std::size_t{sector} + 1) * 512; };
    const std::uint32_t fatSector = U32At(file, 0x4C);  // the first sector of the table
    std::uint32_t sector = firstSector;
    for (std::uint32_t skip = index / 128; skip > 0; --skip)
        sector = U32At(file, sectorAt(fatSector) + 4 * sector);
    return sectorAt(sector) + 4 * (index % 128);
}

inline std::size_t FatEntry(const std::vector<std::uint8_t>& file, std::uint32_t sector) {
    return TableEntry(file, U32At(file, 0x4C), sector);
}

// A file with a large and a small stream, damaged so that one of its sector
// chains loops: a stream's, the directory's, a small stream's.
inline std::vector<std::pair<std::string, std::vector<std::uint8_t>>> CyclicChainFiles() {
    CompoundStorage tree;
    std::vector<std::uint8_t> large(6000), small(1000);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7);
    for (std::size_t i = 0; i < small.size(); ++i) small[i] = static_cast<std::uint8_t>(i * 5);
    tree.streams.emplace("Large", large);
    tree.streams.emplace("Small", small);
    const std::vector<std::uint8_t> good = EncodeCompoundFile(tree);
    const auto start = [&](std::string_view name) {
        return U32At(good, StreamEntry(good, name) + 0x74);
    };
    const std::uint32_t largeStart = start("Large");
    const std::uint32_t smallStart = start("Small");
    const std::uint32_t directory = U32At(good, 0x30);
    const std::uint32_t miniFat = U32At(good, 0x3C);
    const std::uint32_t third =
        U32At(good, FatEntry(good, U32At(good, FatEntry(good, largeStart))));
    const std::pair<const char*, std::pair<std::size_t, std::uint32_t>> loops[] = {
        {"a stream's sector to itself", {FatEntry(good, largeStart), largeStart}},
        {"a stream's third sector to its first", {FatEntry(good, third), largeStart}},
        {"the directory's sector to itself", {FatEntry(good, directory), directory}},
        {"a small stream's block to itself", {TableEntry(good, miniFat, smallStart), smallStart}},
        {"a small stream's second block to its first",
         {TableEntry(good, miniFat, smallStart + 1), smallStart}},
    };
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    for (const auto& [what, patch] : loops) {
        std::vector<std::uint8_t> bad = good;
        PutU32(bad, patch.first, patch.second);
        if (bad == good) throw std::logic_error(std::string("no change for ") + what);
        files.emplace_back(what, std::move(bad));
    }
    return files;
}

}  // namespace quillmark::testing
