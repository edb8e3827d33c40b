#include "compound_directory.h"

namespace quillmark {

namespace {

constexpr std::uint32_t kLastSector = 0xFFFFFFF9;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::size_t kHeaderFatSlots = 109;
constexpr std::size_t kEntryBytes = 128;

std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::uint32_t{bytes[offset]} | std::uint32_t{bytes[offset + 1]} << 8 |
           std::uint32_t{bytes[offset + 2]} << 16 | std::uint32_t{bytes[offset + 3]} << 24;
}

class SectorChains {
public:
    SectorChains(std::span<const std::uint8_t> file, unsigned shift)
        : file_(file), sectorBytes_(std::size_t{1} << shift) {}

    std::size_t SectorBytes() const { return sectorBytes_; }

    // The sector after `sector` in its chain, from the allocation table.
    std::optional<std::uint32_t> Next(std::uint32_t sector) const {
        if (!Exists(sector)) return std::nullopt;
        const std::size_t perSector = sectorBytes_ / 4;
        const auto fatSector = FatSector(sector / perSector);
        if (!fatSector) return std::nullopt;
        return Slot(*fatSector, sector % perSector);
    }

private:
    bool Exists(std::uint32_t sector) const {
        return sector <= kLastSector && (std::size_t{sector} + 2) * sectorBytes_ <= file_.size();
    }

    // Slot `index` of a sector, or nothing when the sector lies beyond the file.
    std::optional<std::uint32_t> Slot(std::uint32_t sector, std::size_t index) const {
        if (!Exists(sector)) return std::nullopt;
        return U32At(file_, (std::size_t{sector} + 1) * sectorBytes_ + index * 4);
    }

    // The n-th sector of the allocation table: the header lists the first
    // 109, a chain of sectors the rest, each ending with the next one's number.
    std::optional<std::uint32_t> FatSector(std::size_t n) const {
        if (n < kHeaderFatSlots) return U32At(file_, 0x4C + 4 * n);
        n -= kHeaderFatSlots;
        const std::size_t perSector = sectorBytes_ / 4 - 1;
        std::optional<std::uint32_t> sector = U32At(file_, 0x44);
        for (std::size_t step = n / perSector; sector && step > 0; --step)
            sector = Slot(*sector, perSector);
        return sector ? Slot(*sector, n % perSector) : std::nullopt;
    }

    std::span<const std::uint8_t> file_;
    std::size_t sectorBytes_;
};

}  // namespace

std::optional<std::size_t> CountDirectoryEntries(std::span<const std::uint8_t> file,
                                                 std::size_t limit) {
    if (file.size() < 512) return std::nullopt;
    const unsigned shift = file[0x1E] | file[0x1F] << 8;
    if (shift != 9 && shift != 12) return std::nullopt;
    const SectorChains chains(file, shift);
    const std::size_t perSector = chains.SectorBytes() / kEntryBytes;
    std::size_t entries = 0;
    std::optional<std::uint32_t> sector = U32At(file, 0x30);
    // A chain that loops is cut off by the limit.
    while (sector && *sector != kEndOfChain && entries <= limit) {
        entries += perSector;
        sector = chains.Next(*sector);
    }
    if (!sector) return std::nullopt;
    return entries;
}

}  // namespace quillmark
