#pragma once

// The program's icons as lists of simple shapes, laid out anew for each pixel
// size: edges fall on whole pixels and thin lines on pixel centres, and
// details that would blur at small sizes are left out.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

struct IconShape
{
    enum class Kind { Rect, Polygon, Polyline, Ellipse };
    Kind kind = Kind::Rect;
    QList<QPointF> points; // Rect and Ellipse: top-left and bottom-right
    QColor fill;           // invalid: none
    QColor stroke;         // invalid: none
    double width = 0;
};

enum class IconKind { Werdana, Rubrika, GroupFile, SchemeFile, UczFile, SouFile };

struct IconSpec
{
    IconKind kind;
    QString name;    // icon name in the theme
    QString context; // "apps" or "mimetypes"
};

QList<IconSpec> AllIcons();
QList<IconShape> DesignIcon(IconKind kind, int size);
