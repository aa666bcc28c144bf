#pragma once

// The geometry and colours of the statistics grid's cells: the level
// colours "Kolor stat 1..8", the chequered background and the stacked bar
// of a histogram.

#include <QColor>
#include <QRect>

#include <vector>

namespace werdana {

class TLicznoscOcen;

// The colour of level L: setting "Kolor stat " min(max(L, 1), 8).
QColor StatisticsLevelColour(int level);

// Each of red, green and blue becomes c - c / 16.
QColor DarkenOnce(const QColor &colour);

// The background of an unselected data cell: the grid colour darkened once
// for an even column and once more for an even row (row 0 is the header).
QColor StatisticsCellBackground(const QColor &gridColour, int column, int row);

// The bar of a histogram with a total above 0: 4 pixels below the cell's
// top and above its bottom, 2 in from the sides; one segment per level, L
// from 1, each counter(L) x width / total wide, the last ending at the
// bar's right edge. Empty for a histogram without a total.
std::vector<QRect> StatisticsBarSegments(const TLicznoscOcen &histogram, const QRect &cell);

} // namespace werdana
