/*
 * Implements fills, outlines and tiled painting that keep each raster blend at or under
 * SerialSpans device rows. logicalLength turns a device length into the painter's units, and
 * pieces cuts a range into bands of that length. FillSerially and PaintInSerialTiles split their
 * work only on an unrotated raster engine and otherwise paint in one go. OutlineSerially builds an
 * outline from up to four FillSerially calls.
 */
#include "widgets/SerialPainting.h"

#include <QBrush>
#include <QColor>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace werdana {

namespace {

// Farther than any window reaches.
constexpr int Beyond = 1 << 20;

bool onRasterEngine(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    // A null engine counts as not raster; a rotating transform also gets the unsplit path.
    return engine && engine->type() == QPaintEngine::Raster && !painter.deviceTransform().isRotating();
}

// A length of device pixels in the painter's coordinates, at least one.
int logicalLength(const QPainter &painter, int devicePixels)
{
    const QTransform toDevice = painter.deviceTransform();
    // At scale 2, 95 device rows become int(95 / 2) = 47 logical rows; scales below one count as
    // one, so a band never exceeds the device length.
    const qreal scale = std::max({std::abs(toDevice.m11()), std::abs(toDevice.m22()), qreal(1)});
    return std::max(1, int(devicePixels / scale));
}

// The pieces of [start, start + length) at most side long, each as its first
// coordinate and the one past its last.
std::vector<std::pair<int, int>> pieces(int start, int length, int side)
{
    std::vector<std::pair<int, int>> result;
    // Start 10, length 200, side 95 gives [10,105), [105,200), [200,210); a length of zero or less
    // gives no pieces.
    for (int from = start; from < start + length; from += side)
        result.emplace_back(from, std::min(from + side, start + length));
    return result;
}

} // namespace

bool PixelForPoint(const QPainter &painter)
{
    return painter.deviceTransform().type() <= QTransform::TxTranslate;
}

void FillSerially(QPainter &painter, const QRect &rect, const QBrush &brush)
{
    if (!onRasterEngine(painter)) {
        painter.fillRect(rect, brush);
        return;
    }
    for (const auto &[top, bottom] : pieces(rect.top(), rect.height(), logicalLength(painter, SerialSpans)))
        painter.fillRect(QRect(rect.left(), top, rect.width(), bottom - top), brush);
}

void OutlineSerially(QPainter &painter, const QRect &rect, const QColor &color)
{
    const int left = rect.left();
    const int top = rect.top();
    // right and bottom are one past the rect, as drawRect's widening needs; each edge is made from
    // two inclusive corners.
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    FillSerially(painter, QRect(QPoint(left, top), QPoint(right, top)), color);
    // A zero-height rect is a single row, already filled as the top edge.
    if (bottom == top)
        return;
    FillSerially(painter, QRect(QPoint(left, bottom), QPoint(right, bottom)), color);
    // With height one the two rows touch and no side pixels lie between them.
    if (bottom - top < 2)
        return;
    FillSerially(painter, QRect(QPoint(left, top + 1), QPoint(left, bottom - 1)), color);
    // With zero width the right side would blend the left side's pixels a second time.
    if (right != left)
        FillSerially(painter, QRect(QPoint(right, top + 1), QPoint(right, bottom - 1)), color);
}

void PaintInSerialTiles(QPainter &painter, const QRect &rect, const std::function<void()> &paint, int deviceSide)
{
    const int side = logicalLength(painter, deviceSide);
    if (!onRasterEngine(painter) || rect.isEmpty() || (rect.width() <= side && rect.height() <= side)) {
        paint();
        return;
    }
    auto rows = pieces(rect.top(), rect.height(), side);
    auto columns = pieces(rect.left(), rect.width(), side);
    // The outer bands are stretched by Beyond, so whatever paint draws outside rect falls inside
    // some edge tile's clip.
    rows.front().first -= Beyond;
    rows.back().second += Beyond;
    columns.front().first -= Beyond;
    columns.back().second += Beyond;
    for (const auto &[top, bottom] : rows) {
        for (const auto &[left, right] : columns) {
            painter.save();
            painter.setClipRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), Qt::IntersectClip);
            paint();
            painter.restore();
        }
    }
}

} // namespace werdana
