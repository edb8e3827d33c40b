#include "large_memory.h"

#include <cstdint>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define QUILLMARK_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUILLMARK_SANITIZED_HEAP 1
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__linux__) && !defined(QUILLMARK_SANITIZED_HEAP)
#include <sys/mman.h>
#define QUILLMARK_LARGE_PAGES 1
#endif

namespace quillmark {

void ReturnBigBlocksWhenFreed() noexcept {
#if defined(__GLIBC__) && !defined(QUILLMARK_SANITIZED_HEAP)
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

#ifdef QUILLMARK_LARGE_PAGES

namespace {

// Small blocks come from the ordinary heap: they fit between others. A
// middle-sized one gets a mapping of its own, filled in at once.
constexpr std::size_t kOwnMapping = std::size_t{256} << 10;

#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;  // Linux 5.14
#endif

constexpr std::size_t kPage = 4096;

std::size_t Mapped(std::size_t bytes) {
    const std::size_t unit = bytes >= kLargePage ? kLargePage : kPage;
    return (bytes + unit - 1) & ~(unit - 1);
}

}  // namespace

void* AllocateLarge(std::size_t bytes, bool prefault) {
    if (bytes < kOwnMapping) return ::operator new(bytes);
    const std::size_t size = Mapped(bytes);
    if (size < bytes || size + kLargePage < size) throw std::bad_alloc();
    if (size < kLargePage) {
        void* block =
            ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
        if (prefault) Prefault(block, size);
        return block;
    }
    // Mapped one huge page longer, then cut to a huge-page boundary.
    void* mapped = ::mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kLargePage - 1) & ~std::uintptr_t{kLargePage - 1};
    if (aligned > start) ::munmap(mapped, aligned - start);
    if (const std::uintptr_t tail = start + kLargePage - aligned; tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    void* block = reinterpret_cast<void*>(aligned);
    // Both are advice: a system without huge pages or without filling in
    // ahead still gives working memory.
    ::madvise(block, size, MADV_HUGEPAGE);
    if (prefault) Prefault(block, size);
    return block;
}

void FreeLarge(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes < kOwnMapping) {
        ::operator delete(block);
        return;
    }
    ::munmap(block, Mapped(bytes));
}

void Prefault(void* begin, std::size_t bytes) noexcept {
    const auto from = reinterpret_cast<std::uintptr_t>(begin) & ~std::uintptr_t{kPage - 1};
    const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(begin) + bytes;
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}

void LimitHugePages(void* block, std::size_t bytes, std::size_t used) noexcept {
    if (!block || bytes < kLargePage || used > bytes) return;
    // The block starts on a huge-page boundary.
    const std::size_t from = used & ~(kLargePage - 1);
    ::madvise(static_cast<char*>(block) + from, Mapped(bytes) - from, MADV_NOHUGEPAGE);
}

#else

// Elsewhere, and under the address sanitizer, which must see every block:
// the ordinary heap.
void* AllocateLarge(std::size_t bytes, bool) {
    return ::operator new(bytes);
}

void FreeLarge(void* block, std::size_t) noexcept {
    ::operator delete(block);
}

void Prefault(void*, std::size_t) noexcept {}

void LimitHugePages(void*, std::size_t, std::size_t) noexcept {}

#endif

}  // namespace quillmark
