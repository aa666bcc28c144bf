#include "core/Heap.h"

#include "core/SpeedUps.h"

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

#if defined(__GLIBC__) && defined(M_MXFAST) && defined(MADV_HUGEPAGE) && !defined(WERDANA_OWN_ALLOCATOR)
// A window program's start touches some megabytes of fresh heap (widgets,
// pictures, the window's pixels), each 4 KiB page of it a page fault, and on
// a virtual machine a thousand of them cost the teacher tens of
// milliseconds. The heap's next megabytes are offered to the kernel as
// transparent huge pages instead, 2 MiB to a fault: a block below the mmap
// threshold set here is taken from the top of the heap and freed at once,
// and below the trim threshold it stays there for the allocations that
// follow. Where
// the kernel keeps huge pages off, the advice changes nothing.
void adviseHugePages()
{
    constexpr std::size_t Reserved = std::size_t(24) << 20;
    constexpr std::uintptr_t Huge = std::uintptr_t(2) << 20;
    void *block = std::malloc(Reserved);
    if (!block)
        return;
    const auto first = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t begin = (first + Huge - 1) & ~(Huge - 1);
    const std::uintptr_t end = (first + Reserved) & ~(Huge - 1);
    std::free(block);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}
#else
void adviseHugePages()
{
}
#endif

} // namespace

void ConfigureHeap()
{
#if defined(__GLIBC__) && defined(M_MXFAST)
    if (SpeedUpTurnedOff("heap-tuning"))
        return;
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
    if (!SpeedUpTurnedOff("huge-pages"))
        adviseHugePages();
#endif
}

} // namespace werdana
