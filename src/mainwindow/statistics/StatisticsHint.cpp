/*
 * Shows a borderless tool-tip-coloured label beside the mouse with a grid cell's text. showAt sets
 * the text, chooses wrapping from the width limit, sizes the label and places it 12 pixels right
 * of and 16 below the point, then pulls it back inside the screen the point is on.
 */
#include "mainwindow/statistics/StatisticsHint.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

namespace werdana {

StatisticsHint::StatisticsHint(QWidget *parent) : QLabel(parent, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
{
    setObjectName(QStringLiteral("StatHint"));
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StatisticsHint::showAt(const QPoint &globalPos, const QString &text, int maxWidth)
{
    setText(text);
    // A limit below 40 is raised to 40, so a tiny maxWidth still leaves room for a few characters.
    setMaximumWidth(qMax(40, maxWidth));
    // Wraps only when the unwrapped text is wider than the limit, so a short hint stays on one
    // line.
    setWordWrap(sizeHint().width() > maximumWidth());
    adjustSize();
    QPoint place = globalPos + QPoint(12, 16);
    // Kept on the screen the mouse is on.
    if (const QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        if (place.x() + width() > area.right())
            place.setX(qMax(area.left(), area.right() - width()));
        if (place.y() + height() > area.bottom())
            place.setY(globalPos.y() - height() - 4);
    }
    move(place);
    show();
    raise();
}

} // namespace werdana
