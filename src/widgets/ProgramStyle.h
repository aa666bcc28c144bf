#pragma once

// The style of both window programs: the one Qt chose for this desktop (or
// the one asked for with -style), with two changes that the teacher waited
// for before the main window appeared:
// - the tool bar and menu bar extension arrows are drawn in code when first
//   shown. Qt's own arrows are PNG files, and every menu bar and tool bar
//   asks for them when it is made: the first PNG read loads all of Qt's
//   image format plugins;
// - tool bars, scroll bars and tab frames are painted so that Qt's raster
//   engine fills them on the painting thread alone (SerialPainting.h): tool
//   bars in tiles, and under Fusion the tab frame and the scroll bar groove
//   with serial fills (FusionParts.h).

#include <QIcon>
#include <QProxyStyle>

namespace werdana {

class ProgramStyle : public QProxyStyle
{
public:
    explicit ProgramStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

private:
    bool drawsFusionParts(const QPainter &painter) const;

    QIcon m_horizontalExtension;
    QIcon m_verticalExtension;
};

} // namespace werdana
