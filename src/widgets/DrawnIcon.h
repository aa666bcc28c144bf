#pragma once

// Icons drawn in code, each size and mode only when something first shows
// it: a window with many commands pays at start only for the icons on
// screen.

#include <QIcon>
#include <QPixmap>

class QPainter;

#include <functional>

namespace werdana {

// Draws the icon at size × size device pixels, greyed when disabled.
using IconPainter = std::function<QPixmap(int size, bool disabled)>;

// The icon offers the sizes given; a disabled pixmap not drawn by the
// painter itself comes from the style as for any icon.
QIcon DrawnIcon(IconPainter painter, QList<int> sizes = {16, 24, 32}, bool paintsDisabled = true);

// Draws on a grid of grid × grid units, antialiased, whatever the size drawn.
using GridPainter = std::function<void(QPainter &p, bool disabled)>;

// A DrawnIcon whose painter draws on the grid (16 × 16 unless given).
QIcon GridIcon(GridPainter painter, QList<int> sizes = {16, 24, 32}, bool paintsDisabled = true, int grid = 16);

} // namespace werdana
