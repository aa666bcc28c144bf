/*
 * Stateless helpers for the statistics grid: level colours read from the settings, a chequered
 * cell background and the split of a cell's bar into one rectangle per level.
 */
#include "mainwindow/statistics/models/StatisticsPainting.h"

#include "core/Config.h"
#include "printing/TLicznoscOcen.h"

#include <algorithm>

namespace werdana {

QColor StatisticsLevelColour(int level)
{
    // Levels outside 1 to 8 are clamped, so level 0 takes the first setting and 12 the eighth.
    const std::int32_t value = Cfg().kolorStat[std::size_t(std::clamp(level, 1, 8) - 1)];
    // Platform colour values keep red in the lowest byte.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor DarkenOnce(const QColor &colour)
{
    // Integer division: 255 becomes 240, and any value below 16 stays as it is.
    const auto dark = [](int c) { return c - c / 16; };
    return QColor(dark(colour.red()), dark(colour.green()), dark(colour.blue()), colour.alpha());
}

QColor StatisticsCellBackground(const QColor &gridColour, int column, int row)
{
    QColor colour = gridColour;
    if (column % 2 == 0)
        colour = DarkenOnce(colour);
    if (row % 2 == 0)
        colour = DarkenOnce(colour);
    return colour;
}

std::vector<QRect> StatisticsBarSegments(const TLicznoscOcen &histogram, const QRect &cell)
{
    std::vector<QRect> segments;
    if (histogram.total() <= 0)
        return segments;
    const QRect bar = cell.adjusted(2, 4, -2, -4);
    int left = bar.left();
    const int width = bar.width();
    for (int level = 1; level <= histogram.levels(); ++level) {
        // Widths round down, so with counts 1, 1, 1 and a 100-pixel bar the segments are 33 and
        // 33, and the last is stretched to 34.
        int right = left + histogram.count(level) * width / histogram.total();
        if (level == histogram.levels())
            right = bar.left() + width;
        segments.emplace_back(QPoint(left, bar.top()), QSize(right - left, bar.height()));
        left = right;
    }
    return segments;
}

} // namespace werdana
