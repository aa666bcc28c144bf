#pragma once

// Painting that Qt's raster engine does on the painting thread alone.
//
// The engine (Qt 6.4) hands every blend of 96 spans or more to its thread
// pool in pieces and waits for them. A span is one device row of a fill, but
// one pixel of a line: the semi-transparent lines and gradient fills of tool
// bars, scroll bars and tab frames made over a hundred such hand-offs while
// the main window first painted, each dearer than the pixels it fills (they
// made the start 2.5 ms longer). Fills split into bands of at most 95 device
// rows, and lines filled as one-pixel rectangles, give the same pixels
// without a hand-off.

#include <QRect>

#include <functional>

class QBrush;
class QColor;
class QPainter;

namespace werdana {

// The most spans one blend may have to stay on the painting thread.
inline constexpr int SerialSpans = 95;

// Whether one unit of the painter's coordinates is one device pixel: not on a
// screen of twice the pixels, nor in a scaled or turned painter.
bool PixelForPoint(const QPainter &painter);

// Fills rect with brush, in bands of at most SerialSpans device rows. A
// gradient brush keeps its coordinates, so the bands join seamlessly.
void FillSerially(QPainter &painter, const QRect &rect, const QBrush &brush);

// The pixels painter.drawRect(rect) gives with a one-pixel pen of color (the
// outline of rect widened by one pixel to the right and below), each pixel
// blended once.
void OutlineSerially(QPainter &painter, const QRect &rect, const QColor &color);

// Calls paint once per tile of at most side device pixels a side, the
// painter clipped to the tile; the tiles at the edges reach out without end,
// so that whatever paint draws beyond rect is drawn too. For drawing that
// sets no clip of its own: a clip it sets replaces the tile's. Other paint
// engines (printers, PDF, pictures) and rects within one tile get one call
// without a clip. A tile must be smaller where paint outlines a shape: all
// four sides of one outline are one blend.
void PaintInSerialTiles(
    QPainter &painter, const QRect &rect, const std::function<void()> &paint, int side = SerialSpans);

} // namespace werdana
