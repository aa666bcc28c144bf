/*
 * Paints the two student tree icons in code on a 16 x 16 grid and wraps each drawing in a
 * GridRecipe for sizes 16, 24 and 32, which GridIcon turns into a QIcon.
 */
#include "mainwindow/students/StudentTreeIcons.h"

#include "widgets/DrawnIcon.h"

#include <QPainter>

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

void drawGroup(QPainter &p)
{
    p.save();
    // The two side children are shifted down and squashed to 90 % height inside save/restore, so
    // they sit below the full-size middle child, which is drawn last over them.
    p.translate(0, 1.5);
    p.scale(1, 0.9);
    drawChild(p, 4.2, 0.8, QColor(220, 80, 80));
    drawChild(p, 11.8, 0.8, QColor(80, 160, 80));
    p.restore();
    drawChild(p, 8, 1.0, QColor(70, 110, 200));
}

void drawStudent(QPainter &p)
{
    drawChild(p, 8, 1.0, QColor(70, 110, 200));
}

} // namespace

QList<GridRecipe> StudentTreeIconRecipes()
{
    return {GridRecipe{QStringLiteral("student-tree-group"), [](QPainter &p, bool) { drawGroup(p); }, {16, 24, 32}, false},
        GridRecipe{QStringLiteral("student-tree-student"), [](QPainter &p, bool) { drawStudent(p); }, {16, 24, 32}, false}};
}

QIcon GroupNodeIcon()
{
    // The index picks a recipe by its place in the list: 0 is the group, 1 the student.
    return GridIcon(StudentTreeIconRecipes().at(0));
}

QIcon StudentNodeIcon()
{
    return GridIcon(StudentTreeIconRecipes().at(1));
}

} // namespace werdana
