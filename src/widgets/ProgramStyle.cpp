#include "widgets/ProgramStyle.h"

#include "widgets/DrawnIcon.h"
#include "widgets/FusionParts.h"
#include "widgets/SerialPainting.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>
#include <QStyleOptionTabWidgetFrame>


namespace werdana {

namespace {

// Shorter slider tiles would cost more calls than the hand-offs they save.
constexpr int MinimumSliderTile = 16;

// Two chevrons pointing right ("»"), or down when vertical: more commands
// than the bar has room for.
void drawExtensionArrows(QPainter &p, bool disabled, bool vertical)
{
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
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        return m_horizontalExtension;
    case SP_ToolBarVerticalExtensionButton:
        return m_verticalExtension;
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

bool ProgramStyle::drawsFusionParts(const QPainter &painter) const
{
    return baseStyle()->inherits("QFusionStyle") && PixelForPoint(painter);
}

void ProgramStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option);
    if (element == PE_FrameTabWidget && frame && drawsFusionParts(*painter))
        DrawFusionTabFrame(*painter, *frame);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == CE_ToolBar)
        PaintInSerialTiles(*painter, option->rect, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar || !drawsFusionParts(*painter)
        || styleHint(SH_ScrollBar_Transient, option, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // In Fusion's order: the groove, the slider, the arrow buttons. The
    // slider's two outlines are one blend each, so its tiles along the bar
    // leave room for both ends across it (a bar too thick for that gets one).
    if (bar->subControls & SC_ScrollBarGroove)
        DrawFusionScrollBarGroove(*painter, *bar, subControlRect(control, bar, SC_ScrollBarGroove, widget));
    QStyleOptionSlider part = *bar;
    part.subControls = bar->subControls & SC_ScrollBarSlider;
    if (part.subControls) {
        const int across = bar->orientation == Qt::Horizontal ? bar->rect.height() : bar->rect.width();
        const int along = (SerialSpans - 2 * across) / 2;
        const auto paintSlider = [&] { QProxyStyle::drawComplexControl(control, &part, painter, widget); };
        if (along >= MinimumSliderTile)
            PaintInSerialTiles(*painter, bar->rect, paintSlider, along);
        else
            paintSlider();
    }
    part.subControls = bar->subControls & ~(SC_ScrollBarGroove | SC_ScrollBarSlider);
    if (part.subControls)
        QProxyStyle::drawComplexControl(control, &part, painter, widget);
}

} // namespace werdana
