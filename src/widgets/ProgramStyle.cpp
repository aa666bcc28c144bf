/*
 * Gives the program style drawn tool bar extension icons in place of the base style's. The
 * constructor builds both icons from one chevron drawer, horizontal and vertical. standardIcon
 * hands them out for the two extension pixmaps and passes every other request to the wrapped
 * style, or all requests when the drawn-arrows speed-up is turned off.
 */
#include "widgets/ProgramStyle.h"

#include "core/SpeedUps.h"
#include "widgets/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace werdana {

namespace {

// Two chevrons pointing right ("»"), or down when vertical: more commands
// than the bar has room for.
void drawExtensionArrows(QPainter &p, bool disabled, bool vertical)
{
    // Translating and then rotating sends a point (x, y) to (16 − y, x), so chevrons pointing
    // right over x 4–12.5 point down over y 4–12.5 inside the same 16-unit square.
    if (vertical) {
        p.translate(16, 0);
        p.rotate(90);
    }
    p.setPen(QPen(disabled ? QColor(160, 160, 160) : QColor(50, 50, 50), 1.6, Qt::SolidLine, Qt::RoundCap,
        Qt::RoundJoin));
    for (qreal x : {4.0, 9.0}) {
        QPainterPath chevron;
        chevron.moveTo(x, 4);
        chevron.lineTo(x + 3.5, 8);
        chevron.lineTo(x, 12);
        p.drawPath(chevron);
    }
}

} // namespace

ProgramStyle::ProgramStyle(QStyle *base)
    : QProxyStyle(base),
      m_horizontalExtension(
          GridIcon([](QPainter &p, bool disabled) { drawExtensionArrows(p, disabled, false); }, {16, 32})),
      m_verticalExtension(GridIcon([](QPainter &p, bool disabled) { drawExtensionArrows(p, disabled, true); }, {16, 32}))
{
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (SpeedUpTurnedOff("drawn-arrows"))
        return QProxyStyle::standardIcon(icon, option, widget);
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        return m_horizontalExtension;
    case SP_ToolBarVerticalExtensionButton:
        return m_verticalExtension;
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

} // namespace werdana
