#pragma once

// Icons drawn in code, each size and mode only when something first shows
// it: a window with many commands pays at start only for the icons on
// screen.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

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

// One icon drawn on a grid. A named one may have been drawn when the program
// was built (see BakedIcon): the sizes shown at start are then copied, not
// drawn.
struct GridRecipe
{
    QString name;
    GridPainter painter;
    QList<int> sizes = {16, 24, 32};
    bool paintsDisabled = true;
    int grid = 16;
};

// A DrawnIcon whose painter draws on the grid (16 × 16 unless given).
QIcon GridIcon(GridPainter painter, QList<int> sizes = {16, 24, 32}, bool paintsDisabled = true, int grid = 16);
QIcon GridIcon(const GridRecipe &recipe);

// The picture a grid painter draws at size × size pixels, premultiplied ARGB
// on a transparent ground.
QImage DrawGridPicture(const GridPainter &painter, int size, bool disabled, int grid = 16);

} // namespace werdana
