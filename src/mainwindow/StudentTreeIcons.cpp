/*
 * Draws the student tree's two node pictures in code: one child for a student, and three children
 * for a group. Each picture is painted on a transparent square pixmap whose painter is scaled so
 * that drawing happens in a 16 x 16 grid. drawChild paints one head and shoulders, and the public
 * functions pass these painters to DrawnIcon for the sizes 16, 24 and 32, ignoring the callback's
 * boolean.
 */
#include "StudentTreeIcons.h"

#include "widgets/DrawnIcon.h"

#include <QPainter>
#include <QPixmap>

namespace werdana {

namespace {

// One child: a head and shoulders, centred at x, in the 16 x 16 grid.
void drawChild(QPainter &p, qreal x, qreal scale, const QColor &shirt)
{
    p.setPen(QPen(QColor(90, 60, 40), 0.7));
    p.setBrush(QColor(250, 215, 180));
    p.drawEllipse(QPointF(x, 5.2 * scale), 2.6 * scale, 2.6 * scale);
    p.setBrush(shirt);
    p.setPen(QPen(shirt.darker(140), 0.7));
    p.drawRoundedRect(QRectF(x - 3.6 * scale, 8.4 * scale, 7.2 * scale, 6.6 * scale), 2.2 * scale, 2.2 * scale);
}

QPixmap drawGroup(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    // The two back children are drawn 1.5 units lower, squeezed to 90% height and at scale 0.8.
    // restore drops that transform, so the front child is then drawn at full size over them.
    p.save();
    p.translate(0, 1.5);
    p.scale(1, 0.9);
    drawChild(p, 4.2, 0.8, QColor(220, 80, 80));
    drawChild(p, 11.8, 0.8, QColor(80, 160, 80));
    p.restore();
    drawChild(p, 8, 1.0, QColor(70, 110, 200));
    return pixmap;
}

QPixmap drawStudent(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    drawChild(p, 8, 1.0, QColor(70, 110, 200));
    return pixmap;
}

} // namespace

QIcon GroupNodeIcon()
{
    return DrawnIcon([](int size, bool) { return drawGroup(size); }, {16, 24, 32}, false);
}

QIcon StudentNodeIcon()
{
    return DrawnIcon([](int size, bool) { return drawStudent(size); }, {16, 24, 32}, false);
}

} // namespace werdana
