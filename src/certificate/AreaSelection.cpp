/*
 * Keeps a millimetre rectangle within the sheet's margins through four edge setters that may pull
 * the opposite edge along, and maps it to and from a control's pixels for the chooser widget. Left
 * and top are clamped only from below by Margin, right and bottom only from above by the sheet
 * size less Margin. When an edge comes closer than Margin to its opposite, that edge's setter runs
 * with depth one higher, up to MaxFollow. Each setter notifies after its own change, so a nested
 * setter's notification comes first.
 */
#include "certificate/AreaSelection.h"

#include <QtMath>

#include <algorithm>

namespace werdana {

namespace {

// Only depth 0 and 1 pull the opposite edge. On a 20 mm wide sheet, setSelLeft(10) sets left 15,
// pulls right to min(30, 5) = 5, which pulls left to max(-10, 15) = 15 at depth 2, and there it
// stops with right left of left.
constexpr int MaxFollow = 2;

bool Within(int value, int centre, int band)
{
    return value >= centre - band && value <= centre + band;
}

} // namespace

void AreaSelection::notify()
{
    if (changed)
        changed();
}

void AreaSelection::setDocWidth(double value)
{
    // Only the sheet changes; edges already past the new size stay where they are until their own
    // setters run again.
    m_docWidth = std::max(value, Margin);
    notify();
}

void AreaSelection::setDocHeight(double value)
{
    m_docHeight = std::max(value, Margin);
    notify();
}

void AreaSelection::setLeft(double value, int depth)
{
    value = std::max(value, Margin);
    m_left = value;
    if (m_right - value < Margin && depth < MaxFollow)
        setRight(value + Margin, depth + 1);
    notify();
}

void AreaSelection::setTop(double value, int depth)
{
    value = std::max(value, Margin);
    m_top = value;
    if (m_bottom - value < Margin && depth < MaxFollow)
        setBottom(value + Margin, depth + 1);
    notify();
}

void AreaSelection::setRight(double value, int depth)
{
    value = std::min(value, m_docWidth - Margin);
    m_right = value;
    if (value - m_left < Margin && depth < MaxFollow)
        setLeft(value - Margin, depth + 1);
    notify();
}

void AreaSelection::setBottom(double value, int depth)
{
    value = std::min(value, m_docHeight - Margin);
    m_bottom = value;
    if (value - m_top < Margin && depth < MaxFollow)
        setTop(value - Margin, depth + 1);
    notify();
}

AreaSelection::PixelRect AreaSelection::pixelRect(QSize control) const
{
    // Pixels per millimetre on each axis: 210 mm in a 420-pixel control gives 2, so an edge at 15
    // mm lands on pixel 30. Both sheet sizes are at least Margin, so neither divisor is zero.
    const double h = control.width() / m_docWidth;
    const double v = control.height() / m_docHeight;
    return {qRound(m_left * h), qRound(m_top * v), qRound(m_right * h), qRound(m_bottom * v)};
}

AreaSelection::Edges AreaSelection::edgesAt(QPoint p, QSize control) const
{
    const PixelRect r = pixelRect(control);
    const int b = GrabBand;
    // A side grabs only within the rectangle's span widened by the band: a point 3 px left of the
    // left edge but far above the top grabs nothing.
    const bool acrossRows = p.y() >= r.top - b && p.y() <= r.bottom + b;
    const bool acrossColumns = p.x() >= r.left - b && p.x() <= r.right + b;
    Edges edges;
    if (acrossRows && Within(p.x(), r.left, b))
        edges |= Left;
    if (acrossRows && Within(p.x(), r.right, b))
        edges |= Right;
    if (acrossColumns && Within(p.y(), r.top, b))
        edges |= Top;
    if (acrossColumns && Within(p.y(), r.bottom, b))
        edges |= Bottom;
    return edges;
}

Qt::CursorShape AreaSelection::cursorFor(Edges edges)
{
    const bool left = edges & Left, right = edges & Right, top = edges & Top, bottom = edges & Bottom;
    // Corners are tested before single edges, so two adjacent grabbed edges get a diagonal cursor
    // rather than a straight one.
    if ((top && left) || (bottom && right))
        return Qt::SizeFDiagCursor;
    if ((bottom && left) || (top && right))
        return Qt::SizeBDiagCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    if (top || bottom)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

void AreaSelection::dragTo(Edges grabbed, QPoint point, QSize control)
{
    // A control with no width or height would divide by zero in the conversion below.
    if (control.width() <= 0 || control.height() <= 0)
        return;
    const double x = point.x() * m_docWidth / control.width();
    const double y = point.y() * m_docHeight / control.height();
    // Left before right and top before bottom: when both opposite edges are grabbed, the later
    // setter runs last and may pull the earlier edge away from the point.
    if (grabbed & Left)
        setSelLeft(x);
    if (grabbed & Top)
        setSelTop(y);
    if (grabbed & Right)
        setSelRight(x);
    if (grabbed & Bottom)
        setSelBottom(y);
}

} // namespace werdana
