/*
 * Paints the tab widget frame and the scroll bar groove with colours derived from the palette as
 * Fusion derives them. Every fill and outline goes through FillSerially and OutlineSerially. The
 * helpers in the anonymous namespace compute the colours, and the two public functions lay out the
 * rectangles.
 */
#include "widgets/FusionParts.h"

#include "widgets/SerialPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionSlider>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace werdana {

namespace {

// Fusion's colours, from the palette as Fusion derives them.
QColor buttonColor(const QPalette &palette)
{
    QColor color = palette.button().color();
    const int gray = qGray(color.rgb());
    // The darker the button, the more it is lightened: gray 120 gives 100 + (180 - 120) / 6 = 110
    // percent, while gray 240 gives a negative step that is raised to 1, so 101 percent.
    color = color.lighter(100 + std::max(1, (180 - gray) / 6));
    color.setHsv(color.hue(), int(color.saturation() * 0.75), color.value());
    return color;
}

QColor outline(const QPalette &palette)
{
    // A textured window has no single colour to darken, so a fixed translucent black is used.
    if (palette.window().style() == Qt::TexturePattern)
        return QColor(0, 0, 0, 160);
    return palette.window().color().darker(140);
}

QColor tabFrameColor(const QPalette &palette)
{
    if (palette.window().style() == Qt::TexturePattern)
        return QColor(255, 255, 255, 8);
    return buttonColor(palette).lighter(104);
}

const QColor InnerContrastLine(255, 255, 255, 30);

} // namespace

void DrawFusionTabFrame(QPainter &painter, const QStyleOptionTabWidgetFrame &option)
{
    // Shrunk by one pixel on the right and bottom so the outline lies inside option.rect.
    QRect rect = option.rect.adjusted(0, 0, -1, -1);
    FillSerially(painter, rect, tabFrameColor(option.palette));
    // Unless the tabs sit at the bottom, the lowest row gets a faint shadow and the outline rises
    // one row above it.
    if (option.shape != QTabBar::RoundedSouth) {
        rect.adjust(0, 0, 0, -1);
        FillSerially(painter, QRect(option.rect.bottomLeft(), option.rect.bottomRight()), QColor(0, 0, 0, 15));
    }
    OutlineSerially(painter, rect, outline(option.palette));
    OutlineSerially(painter, rect.adjusted(1, 1, -1, -1), InnerContrastLine);
}

void DrawFusionScrollBarGroove(QPainter &painter, const QStyleOptionSlider &option, const QRect &groove)
{
    const bool horizontal = option.orientation == Qt::Horizontal;
    const QRect rect = option.rect;
    const QColor button = buttonColor(option.palette);
    // The gradient runs across the bar's thickness: top to bottom for a horizontal bar, left to
    // right for a vertical one.
    QLinearGradient gradient = horizontal
        ? QLinearGradient(rect.center().x(), rect.top(), rect.center().x(), rect.bottom())
        : QLinearGradient(rect.left(), rect.center().y(), rect.right(), rect.center().y());
    gradient.setColorAt(0, button.darker(107));
    gradient.setColorAt(0.1, button.darker(105));
    gradient.setColorAt(0.9, button.darker(105));
    gradient.setColorAt(1, button.darker(107));
    FillSerially(painter, rect, gradient);

    QColor alphaOutline = outline(option.palette);
    alphaOutline.setAlpha(180);
    // One line along the top edge of a horizontal bar or the left edge of a vertical one.
    FillSerially(painter, horizontal ? QRect(rect.topLeft(), rect.topRight()) : QRect(rect.topLeft(), rect.bottomLeft()),
        alphaOutline);

    QColor subtleEdge = alphaOutline;
    subtleEdge.setAlpha(40);
    painter.save();
    // The clip keeps the faint outline off the groove's lowest rows; save and restore remove the
    // clip again.
    painter.setClipRect(groove.adjusted(1, 0, -1, -3), Qt::IntersectClip);
    OutlineSerially(painter, groove.adjusted(1, 0, -1, -1), subtleEdge);
    painter.restore();
}

} // namespace werdana
