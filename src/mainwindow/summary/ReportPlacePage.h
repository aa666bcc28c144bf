#pragma once

// "Miejsce na stronie": the area chooser on a page-shaped panel and the
// four edges of the chosen area in millimetres, each with a minus and a
// plus button that move it by 1 mm.

#include <QWidget>

#include <array>

class QLineEdit;
class QToolButton;

namespace werdana {

class TWyborObszaru;

class ReportPlacePage : public QWidget
{
    Q_OBJECT

public:
    enum EdgeIndex { LeftEdge = 0, TopEdge, RightEdge, BottomEdge };

    explicit ReportPlacePage(QWidget *parent = nullptr);

    TWyborObszaru *chooser() const { return m_chooser; }
    QWidget *pagePanel() const { return m_panel; }
    QLineEdit *edgeField(EdgeIndex edge) const { return m_fields[std::size_t(edge)]; }
    QToolButton *minusButton(EdgeIndex edge) const { return m_minus[std::size_t(edge)]; }
    QToolButton *plusButton(EdgeIndex edge) const { return m_plus[std::size_t(edge)]; }

    // Left, top, right, bottom in millimetres.
    std::array<double, 4> area() const;
    void setArea(const std::array<double, 4> &area);

private:
    void showEdges();
    double edge(EdgeIndex edge) const;
    void setEdge(EdgeIndex edge, double value);

    TWyborObszaru *m_chooser;
    QWidget *m_panel;
    std::array<QLineEdit *, 4> m_fields{};
    std::array<QToolButton *, 4> m_minus{};
    std::array<QToolButton *, 4> m_plus{};
};

} // namespace werdana
