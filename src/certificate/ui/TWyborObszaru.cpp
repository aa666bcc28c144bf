/*
 * Paints the scaled sheet and its selection rectangle from m_area and turns mouse input into edge
 * drags. Moves with no pressed button ask m_area which edges lie under the pointer and set the
 * matching cursor. A left press starts a drag of those edges, and the release ends it and may emit
 * OnClick. m_area reports each change through its changed callback, which emits OnChange and
 * repaints.
 */
#include "certificate/ui/TWyborObszaru.h"

#include <QMouseEvent>
#include <QPainter>

namespace werdana {

TWyborObszaru::TWyborObszaru(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WyborObszaru"));
    setFocusPolicy(Qt::ClickFocus);
    // Tracking delivers moves with no button held, which the edge hover needs.
    setMouseTracking(true);
    // paintEvent fills the whole rectangle, so the background need not be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_area.changed = [this] {
        emit OnChange();
        update();
    };
}

void TWyborObszaru::setPen(const QPen &pen)
{
    m_pen = pen;
    update();
}

void TWyborObszaru::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const AreaSelection::PixelRect r = m_area.pixelRect(size());
    painter.setPen(m_pen);
    painter.setBrush(Qt::white);
    // The outline covers the pixels from left to right - 1, as a rectangle
    // from (left, top) to (right, bottom) is drawn on the platform's canvas.
    painter.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)));
}

void TWyborObszaru::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The edges stay as the last move found them.
    m_pressPoint = event->position().toPoint();
    m_pressedInside = true;
    m_dragging = true;
}

void TWyborObszaru::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragging) {
        m_area.dragTo(m_grabbed, point, size());
        return;
    }
    m_grabbed = m_area.edgesAt(point, size());
    setCursor(AreaSelection::cursorFor(m_grabbed));
}

void TWyborObszaru::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    setCursor(Qt::ArrowCursor);
    // OnClick fires only when the release lands inside the control.
    if (m_pressedInside && rect().contains(event->position().toPoint()))
        emit OnClick();
    m_pressedInside = false;
}

} // namespace werdana
