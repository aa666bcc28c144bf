#pragma once

// Two parts of Qt's Fusion style drawn as Fusion draws them, but with the
// fills of SerialPainting.h: the tab widget's frame and the scroll bar's
// groove, whose semi-transparent lines run the height of the window. The
// program style draws them when its base style is Fusion and one point is one
// device pixel: on a screen of more pixels Fusion's pens are thinner than a
// point. Its test compares every pixel with Fusion's own.

class QPainter;
class QRect;
class QStyleOptionSlider;
class QStyleOptionTabWidgetFrame;

namespace werdana {

void DrawFusionTabFrame(QPainter &painter, const QStyleOptionTabWidgetFrame &option);

// The groove of a scroll bar that is not transient; groove is its sub-control
// rect.
void DrawFusionScrollBarGroove(QPainter &painter, const QStyleOptionSlider &option, const QRect &groove);

} // namespace werdana
