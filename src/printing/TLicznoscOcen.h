#pragma once

// A level histogram: how many ticked expressions fell on each level of a
// grading scale. Levels are 1-based; a level outside 1..N is not counted
// and does not raise the total.

#include <vector>

namespace werdana {

class TLicznoscOcen
{
public:
    explicit TLicznoscOcen(int levels = 0) : m_counts(std::size_t(levels > 0 ? levels : 0), 0) {}

    int levels() const { return int(m_counts.size()); }
    int total() const { return m_total; }

    void add(int level)
    {
        if (level < 1 || level > levels())
            return;
        ++m_counts[std::size_t(level - 1)];
        ++m_total;
    }

    // 0 outside 1..N.
    int count(int level) const { return level < 1 || level > levels() ? 0 : m_counts[std::size_t(level - 1)]; }
    // The level's share in whole percent, rounded down (0 without a total).
    int percent(int level) const { return m_total > 0 ? count(level) * 100 / m_total : 0; }

    bool operator==(const TLicznoscOcen &) const = default;

private:
    std::vector<int> m_counts;
    int m_total = 0;
};

} // namespace werdana
