#pragma once

// A rectangle chosen on a sheet of paper, in millimetres, with what the
// area chooser widget needs to show and drag it: the rectangle in a
// control's pixels, the edges near a point, the cursor for them, and a drag
// step. Every setter keeps the rectangle 15 mm from the sheet's left and
// top edges and from its right and bottom edges, and at least 15 mm wide
// and high, moving the opposite edge along when needed.

#include <QFlags>
#include <QtCore/qnamespace.h>
#include <QPoint>
#include <QSize>

#include <functional>

namespace werdana {

class AreaSelection
{
public:
    // The margin kept from the sheet's edges and the smallest size.
    static constexpr double Margin = 15;
    // Pixels on each side of an edge that still grab it.
    static constexpr int GrabBand = 4;

    enum Edge { NoEdge = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };
    Q_DECLARE_FLAGS(Edges, Edge)

    // The rectangle in pixels, edges as coordinates (right and bottom
    // included, as the outline is drawn).
    struct PixelRect
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const PixelRect &) const = default;
    };

    // Called after each of the six setters, also when one setter calls
    // another (so one change may notify more than once).
    std::function<void()> changed;

    double docWidth() const { return m_docWidth; }
    double docHeight() const { return m_docHeight; }
    double selLeft() const { return m_left; }
    double selTop() const { return m_top; }
    double selRight() const { return m_right; }
    double selBottom() const { return m_bottom; }

    void setDocWidth(double value);
    void setDocHeight(double value);
    void setSelLeft(double value) { setLeft(value, 0); }
    void setSelTop(double value) { setTop(value, 0); }
    void setSelRight(double value) { setRight(value, 0); }
    void setSelBottom(double value) { setBottom(value, 0); }

    // The sheet scaled into a control of that size.
    PixelRect pixelRect(QSize control) const;
    // The edges whose grab band holds the point.
    Edges edgesAt(QPoint point, QSize control) const;
    static Qt::CursorShape cursorFor(Edges edges);
    // One step of a drag: the grabbed edges go to the point, left, top,
    // right, bottom in turn, each through its setter.
    void dragTo(Edges grabbed, QPoint point, QSize control);

private:
    // depth: how many setters called this one. A setter pulling the
    // opposite edge along is followed once more at most: on a sheet too
    // small for the margins the edges would otherwise push each other
    // forever.
    void setLeft(double value, int depth);
    void setTop(double value, int depth);
    void setRight(double value, int depth);
    void setBottom(double value, int depth);
    void notify();

    double m_docWidth = 210;
    double m_docHeight = 297;
    double m_left = 0;
    double m_top = 0;
    double m_right = 0;
    double m_bottom = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AreaSelection::Edges)

} // namespace werdana
