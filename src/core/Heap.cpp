#include "Heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

#include <cstdint>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define WERDANA_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WERDANA_OWN_ALLOCATOR 1
#endif
#endif

namespace werdana {

namespace {

// The blocks that fill the main heap and the font thread's heap up to their
// first huge page boundary (see adviseHugePages). Volatile: the compiler would
// otherwise drop a block that nothing reads.
void *volatile skippedToBoundary[2] = {};

#if defined(__GLIBC__) && defined(M_MXFAST) && defined(MADV_HUGEPAGE) && !defined(WERDANA_OWN_ALLOCATOR)
// A start touches some megabytes of fresh heap (widgets, pictures, the
// window's pixels), and each 4 KiB page of it is a page fault: on a virtual
// machine thousands of them are a good part of the start. The heap's first
// megabytes are offered to the kernel as transparent huge pages instead,
// 2 MiB to a fault. The block is taken and freed at once; it stays at the top
// of the heap (far below the trim threshold), where the allocations that
// follow are carved from it. Where the kernel keeps huge pages off, the
// advice changes nothing.
//
// The heap's end lies anywhere in its 2 MiB page (the address space is laid
// out at random), and the allocations that follow start there: so the space
// up to the next huge page boundary is first taken by a block that is never
// written, and the start's allocations begin on the boundary instead of in
// up to 2 MiB of small pages. Its header and the reserved block's lie below
// the boundary: the advised pages are not touched before the advice.
// The same holds for the heap the C library gives a thread of its own.
void adviseHugePages(std::size_t reserved, void *volatile &skipped)
{
    constexpr std::uintptr_t Huge = std::uintptr_t(2) << 20;
    // Larger than any block the C library keeps in its bins this early, so it
    // comes from the top of the heap, where the next block will.
    constexpr std::size_t Probe = std::size_t(256) << 10;
    void *probe = std::malloc(Probe);
    if (!probe)
        return;
    const auto next = reinterpret_cast<std::uintptr_t>(probe);
    std::free(probe);
    // A block asked for n bytes takes n + 8 rounded up to 16, its header
    // included, and the next block's header follows it.
    constexpr std::uintptr_t SmallestBlock = 32;
    const std::uintptr_t boundary = (next + Huge - 1) & ~(Huge - 1);
    if (boundary - next >= SmallestBlock)
        skipped = std::malloc(boundary - next - 8);

    void *block = std::malloc(reserved);
    if (!block)
        return;
    const auto first = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t begin = (first + Huge - 1) & ~(Huge - 1);
    const std::uintptr_t end = (first + reserved) & ~(Huge - 1);
    std::free(block);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}
#else
void adviseHugePages(std::size_t, void *volatile &)
{
}
#endif

} // namespace

void ConfigureHeap()
{
#if defined(__GLIBC__) && defined(M_MXFAST)
    // glibc keeps small freed blocks unmerged in its "fast bins" and merges
    // them all at once on the next large allocation: freeing a file's tree
    // and reading the next file spent half the load merging. Without fast
    // bins each block is merged as it is freed (the per-thread cache still
    // serves the common small allocations).
    mallopt(M_MXFAST, 0);
    // Keep the pages of a freed tree for the next one instead of handing them
    // back and faulting them in again: up to 128 MiB stays with the process,
    // and blocks below 32 MiB (a whole file's bytes) come from the heap.
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
    adviseHugePages(std::size_t(24) << 20, skippedToBoundary[0]);
}

void ConfigureThreadHeap()
{
    adviseHugePages(std::size_t(4) << 20, skippedToBoundary[1]);
}

} // namespace werdana
