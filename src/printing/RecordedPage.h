#pragma once

// A laid-out page kept as a list of drawing operations in millimetres, so
// that one layout goes to every destination (preview, printer, page file,
// PDF) and is drawn there at the destination's own resolution.

#include "printing/ReportComponent.h"

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;

namespace werdana {

struct PageOp
{
    enum class Kind : quint8 { Text = 1, Rect = 2, Line = 3, Image = 4 };

    Kind kind = Kind::Text;
    QRectF rect; // mm; a line runs from rect.topLeft() to rect.bottomRight()

    // Text: one line of text, drawn at the top of rect.
    QString text;
    ComponentFont font;
    TextAlignment align = TextAlignment::Left;

    // Rect and line.
    double lineWidth = 0.3; // mm, 0: no outline
    QColor lineColor = Qt::black;
    QColor fill; // invalid: none

    // Image: index into the document's pictures.
    int image = -1;
};

struct RecordedPage
{
    QSizeF size{210, 297}; // mm
    std::vector<PageOp> ops;
};

// The font a text operation is drawn with on a device of the painter's
// resolution (points stay points).
QFont PageFont(const ComponentFont &font);

} // namespace werdana
