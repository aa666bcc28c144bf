#pragma once

// The page area chooser: a sheet of paper scaled into the control with a
// rectangle on it whose edges and corners the user drags with the mouse.
// All values are millimetres; AreaSelection keeps the limits.

#include "certificate/AreaSelection.h"

#include <QPen>
#include <QWidget>

namespace werdana {

class TWyborObszaru : public QWidget
{
    Q_OBJECT

public:
    explicit TWyborObszaru(QWidget *parent = nullptr);

    QPen Pen() const { return m_pen; }
    void setPen(const QPen &pen);

    double DocWidth() const { return m_area.docWidth(); }
    double DocHeight() const { return m_area.docHeight(); }
    double SelLeft() const { return m_area.selLeft(); }
    double SelTop() const { return m_area.selTop(); }
    double SelRight() const { return m_area.selRight(); }
    double SelBottom() const { return m_area.selBottom(); }
    void setDocWidth(double value) { m_area.setDocWidth(value); }
    void setDocHeight(double value) { m_area.setDocHeight(value); }
    void setSelLeft(double value) { m_area.setSelLeft(value); }
    void setSelTop(double value) { m_area.setSelTop(value); }
    void setSelRight(double value) { m_area.setSelRight(value); }
    void setSelBottom(double value) { m_area.setSelBottom(value); }

    const AreaSelection &area() const { return m_area; }
    bool dragging() const { return m_dragging; }
    AreaSelection::Edges grabbedEdges() const { return m_grabbed; }

    QSize sizeHint() const override { return QSize(210, 297); }

signals:
    // After any of the six values was set (once per setter call).
    void OnChange();
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    AreaSelection m_area;
    QPen m_pen;
    bool m_dragging = false;
    bool m_pressedInside = false;
    AreaSelection::Edges m_grabbed;
    QPoint m_pressPoint;
};

} // namespace werdana
