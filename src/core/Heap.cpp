#include "core/Heap.h"

#include "core/SpeedUps.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace werdana {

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
#endif
}

} // namespace werdana
