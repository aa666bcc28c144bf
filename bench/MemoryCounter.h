#pragma once

// Counts the bytes held on the heap, so a benchmark can report the peak
// memory of one operation. Include in exactly one file of a benchmark
// program: it replaces the global operator new and delete.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace memcount {

inline std::atomic<long long> current{0};
inline std::atomic<long long> peak{0};

inline void resetPeak()
{
    peak.store(current.load());
}

inline long long peakAbove(long long base)
{
    return peak.load() - base;
}

} // namespace memcount

void *operator new(std::size_t n)
{
    void *p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    const long long now = memcount::current += (long long)malloc_usable_size(p);
    long long seen = memcount::peak.load();
    while (now > seen && !memcount::peak.compare_exchange_weak(seen, now)) {
    }
    return p;
}

void operator delete(void *p) noexcept
{
    if (!p)
        return;
    memcount::current -= (long long)malloc_usable_size(p);
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    operator delete(p);
}

void *operator new[](std::size_t n)
{
    return operator new(n);
}

void operator delete[](void *p) noexcept
{
    operator delete(p);
}

void operator delete[](void *p, std::size_t) noexcept
{
    operator delete(p);
}
