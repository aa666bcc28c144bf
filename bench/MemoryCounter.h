#pragma once

// Counts the bytes held on the heap, so a benchmark can report the peak
// memory of one operation. Include in exactly one file of a benchmark
// program: it replaces the global operator new and delete. Counting is off
// unless a Measure object lives, so timed runs pay nothing for it; measure
// an operation whose allocations are freed before the Measure ends.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace memcount {

inline std::atomic<bool> enabled{false};
inline std::atomic<long long> current{0};
inline std::atomic<long long> peak{0};

// The highest number of heap bytes held while the object lived, above what
// was held when it was made.
class Measure
{
public:
    Measure()
    {
        current = 0;
        peak = 0;
        enabled = true;
    }
    ~Measure() { enabled = false; }
    long long peakBytes() const { return peak.load(); }
};

} // namespace memcount

void *operator new(std::size_t n)
{
    void *p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    if (!memcount::enabled.load(std::memory_order_relaxed))
        return p;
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
    if (memcount::enabled.load(std::memory_order_relaxed))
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
