// Memory for the big arrays that live long: a long chart's points, the
// pattern stores and their index. Fresh memory costs a page fault every
// 4 KiB, which at the size of these arrays costs more than the work done in
// them; a block of 2 MiB or more is mapped on huge-page boundaries and asked
// for as huge pages, one of 256 KiB or more mapped on its own, and either
// is filled in at once unless told otherwise.
#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <utility>

namespace quillmark {

// Never null: throws std::bad_alloc. `prefault` false leaves the pages to be
// filled in as they are first touched (or by Prefault).
void* AllocateLarge(std::size_t bytes, bool prefault = true);
// Frees a block of AllocateLarge with the size it was asked for.
void FreeLarge(void* block, std::size_t bytes) noexcept;
// Fills in the pages of [begin, begin + bytes) ahead of their first use, in
// one call instead of a fault every page; nothing where the system cannot.
void Prefault(void* begin, std::size_t bytes) noexcept;
// Of a block of AllocateLarge that is not filled in, only the huge pages
// that its first `used` bytes cover whole are huge: past them the block
// takes small pages as it is touched, so that room grown ahead of its use
// does not cost a whole huge page beyond the last byte.
void LimitHugePages(void* block, std::size_t bytes, std::size_t used) noexcept;

// For the whole process, from its start: heap blocks from 256 KiB up get a
// mapping of their own, which goes back to the system when freed. The heap
// otherwise raises that size to the biggest block freed so far and keeps
// what it frees of a grown array or a big buffer, for good.
void ReturnBigBlocksWhenFreed() noexcept;

// The huge-page size that the blocks are laid out for.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

// std::allocator's place for the arrays above. With `Prefaulted` false the
// owner fills the pages in itself as it goes (Prefault).
template <typename T, bool Prefaulted = true>
class LargeAllocator {
public:
    using value_type = T;
    template <typename U>
    struct rebind {
        using other = LargeAllocator<U, Prefaulted>;
    };

    LargeAllocator() = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U, Prefaulted>&) noexcept {}  // NOLINT: allocators convert

    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLarge(n * sizeof(T), Prefaulted));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeLarge(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const LargeAllocator<U, Prefaulted>&) const noexcept {
        return true;
    }
};

// The same for buffers that a read fills: growing one leaves the new
// elements unset instead of zeroing memory that is overwritten at once.
template <typename T>
class LargeBufferAllocator : public LargeAllocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = LargeBufferAllocator<U>;
    };

    LargeBufferAllocator() = default;
    template <typename U>
    LargeBufferAllocator(const LargeBufferAllocator<U>&) noexcept {}  // NOLINT: allocators convert

    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

}  // namespace quillmark
