/*
 * Draws each tool-bar icon with QPainter in a 16-unit square and gives every IconKind a recipe: a
 * key made from its enum value plus a drawing function, which ToolIcon hands to GridIcon. drawIcon
 * sets a dark 1-unit pen first, and each case then changes pen or brush as it needs.
 */
#include "widgets/ToolIcons.h"

#include "widgets/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace werdana {

namespace {

void drawIcon(QPainter &p, IconKind kind, bool disabled)
{
    // Only colours passed through this lambda turn flat grey when disabled; Qt::white fills and
    // strokes are used as they are.
    auto colour = [disabled](QColor c) { return disabled ? QColor(160, 160, 160) : c; };
    const QColor ink = colour(QColor(60, 60, 60));
    QPen pen(ink, 1.0);
    p.setPen(pen);

    switch (kind) {
    case IconKind::New: {
        QPainterPath page;
        // Half-unit coordinates put 1-unit strokes on pixel centres at one pixel per unit, so the
        // page's outline stays sharp.
        page.moveTo(3.5, 1.5);
        page.lineTo(10, 1.5);
        page.lineTo(12.5, 4);
        page.lineTo(12.5, 14.5);
        page.lineTo(3.5, 14.5);
        page.closeSubpath();
        p.fillPath(page, Qt::white);
        p.drawPath(page);
        p.setPen(QPen(colour(QColor(40, 150, 60)), 2));
        p.drawLine(QPointF(11, 9), QPointF(11, 15));
        p.drawLine(QPointF(8, 12), QPointF(14, 12));
        break;
    }
    case IconKind::Open: {
        p.setBrush(colour(QColor(235, 195, 90)));
        p.drawRect(QRectF(1.5, 4.5, 12, 9));
        p.setBrush(colour(QColor(250, 220, 120)));
        QPolygonF front;
        front << QPointF(3.5, 7.5) << QPointF(15, 7.5) << QPointF(13.5, 13.5) << QPointF(1.5, 13.5);
        p.drawPolygon(front);
        break;
    }
    case IconKind::Save: {
        p.setBrush(colour(QColor(70, 110, 190)));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 8, 5));
        p.setBrush(colour(QColor(200, 200, 200)));
        p.drawRect(QRectF(4.5, 10, 7, 4.5));
        break;
    }
    case IconKind::Add:
        p.setPen(QPen(colour(QColor(40, 150, 60)), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
        break;
    case IconKind::Edit: {
        p.setBrush(colour(QColor(240, 170, 50)));
        QPolygonF pencil;
        pencil << QPointF(11, 2) << QPointF(14, 5) << QPointF(5.5, 13.5) << QPointF(2, 14) << QPointF(2.5, 10.5);
        p.drawPolygon(pencil);
        break;
    }
    case IconKind::Delete:
        p.setPen(QPen(colour(QColor(200, 50, 40)), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case IconKind::Up:
    case IconKind::Down: {
        p.setBrush(colour(QColor(70, 110, 190)));
        p.setPen(Qt::NoPen);
        QPolygonF arrow;
        // The down arrow is the up arrow flipped vertically, each y becoming 16 minus y: the tip
        // at 2 goes to 14, and the barbs at 8.5 go to 7.5.
        if (kind == IconKind::Up)
            arrow << QPointF(8, 2) << QPointF(14, 8.5) << QPointF(10.5, 8.5) << QPointF(10.5, 14) << QPointF(5.5, 14)
                  << QPointF(5.5, 8.5) << QPointF(2, 8.5);
        else
            arrow << QPointF(8, 14) << QPointF(14, 7.5) << QPointF(10.5, 7.5) << QPointF(10.5, 2) << QPointF(5.5, 2)
                  << QPointF(5.5, 7.5) << QPointF(2, 7.5);
        p.drawPolygon(arrow);
        break;
    }
    case IconKind::Help: {
        p.setBrush(colour(QColor(70, 110, 190)));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        // The question mark in strokes, not a font's glyph: the icon is
        // drawn alike on every machine, the one that bakes it included.
        QPainterPath hook;
        hook.moveTo(5.6, 6.2);
        // QPainterPath angles are in degrees; this sweeps from 180 to 0 clockwise over the top of
        // a circle centred at (8, 6).
        hook.arcTo(QRectF(5.6, 3.6, 4.8, 4.8), 180, -180);
        hook.cubicTo(10.4, 7.6, 8, 7.9, 8, 9.8);
        p.strokePath(hook, QPen(Qt::white, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 12.2), 1.2, 1.2);
        break;
    }
    case IconKind::Group: {
        // Two heads and shoulders: the class.
        p.setBrush(colour(QColor(120, 160, 220)));
        p.drawEllipse(QRectF(9, 2.5, 4.5, 4.5));
        // drawPie takes angles in sixteenths of a degree, so 0 and 180 * 16 give the upper half of
        // the ellipse, the shoulders.
        p.drawPie(QRectF(7, 8, 8.5, 9), 0, 180 * 16);
        p.setBrush(colour(QColor(240, 170, 50)));
        p.drawEllipse(QRectF(3, 3.5, 5, 5));
        p.drawPie(QRectF(0.5, 9.5, 10, 10), 0, 180 * 16);
        break;
    }
    case IconKind::Settings: {
        // A cog wheel.
        p.setBrush(colour(QColor(130, 130, 140)));
        // Eight teeth 45 degrees apart, each a 3 by 3.5 block reaching from 7.5 to 4 units above
        // the centre; save and restore undo each rotation before the next one.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(8, 8);
            p.rotate(i * 45.0);
            p.drawRect(QRectF(-1.5, -7.5, 3, 3.5));
            p.restore();
        }
        // The body's radius of 5.5 exceeds the teeth's inner end at 4, so it covers their roots.
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        break;
    }
    case IconKind::Undo:
    case IconKind::Redo: {
        // A half-turn arrow, pointing left for undo; redo is its mirror.
        if (kind == IconKind::Redo) {
            // Translating by 16 and then scaling x by -1 maps each x to 16 minus x, so the
            // arrowhead drawn between x 1 and 5.5 ends up between 15 and 10.5.
            p.translate(16, 0);
            p.scale(-1, 1);
        }
        QPainterPath turn;
        turn.moveTo(4.5, 6);
        turn.lineTo(9.5, 6);
        turn.arcTo(QRectF(6.5, 6, 7, 7), 90, -180);
        turn.lineTo(5, 13);
        p.strokePath(turn, QPen(colour(QColor(70, 110, 190)), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour(QColor(70, 110, 190)));
        p.setPen(Qt::NoPen);
        QPolygonF head;
        head << QPointF(1, 6) << QPointF(5.5, 2) << QPointF(5.5, 10);
        p.drawPolygon(head);
        break;
    }
    }
}

} // namespace

GridRecipe ToolIconRecipe(IconKind kind)
{
    // The key is the enum's number, so "tool-3" is Add; reordering IconKind renames the keys.
    return GridRecipe{QStringLiteral("tool-%1").arg(int(kind)),
        [kind](QPainter &p, bool disabled) { drawIcon(p, kind, disabled); }};
}

QList<GridRecipe> ToolIconRecipes()
{
    QList<GridRecipe> recipes;
    // Walks the enum from New to Redo as integers, so the kinds must stay consecutive, with Redo
    // last, for every icon to get a recipe.
    for (int kind = int(IconKind::New); kind <= int(IconKind::Redo); ++kind)
        recipes.append(ToolIconRecipe(IconKind(kind)));
    return recipes;
}

QIcon ToolIcon(IconKind kind)
{
    return GridIcon(ToolIconRecipe(kind));
}

} // namespace werdana
