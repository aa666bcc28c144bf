#pragma once

// One named component of a report page or band, in millimetres from the
// top-left corner of its page (or of its band).

#include <QColor>
#include <QRectF>
#include <QString>

namespace werdana {

enum class ComponentKind {
    Text,       // text with {parameter} substitution, wrapped to its width
    Memo,       // data memo: the text of a parameter or of a data column, may grow and flow
    Rectangle,
    Line,
    Picture,
    FontHolder, // holds a font other components refer to by its full name
};

enum class TextAlignment { Left, Center, Right };

struct ComponentFont
{
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;

    bool operator==(const ComponentFont &) const = default;
};

struct ReportComponent
{
    ComponentKind kind = ComponentKind::Text;
    QString name;     // may be empty; names are unique on their page
    QRectF rect;      // lines run from rect.topLeft() to rect.bottomRight()
    bool visible = true;
    // On a page: drawn on every sheet the page makes (page numbers, running
    // heads), not only on its first.
    bool everySheet = false;

    // Text and memo.
    // With markers: {name} a parameter (in a band: a column first),
    // {name|pattern} the pattern with % for the value when the value is not
    // empty, {#page}, {#pages} and {#date} (today, yyyy-MM-dd).
    QString text;
    QString parameter;    // memo: the parameter it shows
    QString column;       // memo in a band: the data column it shows
    QString fontRef;      // full name of a font holder ("GPgFonty.UserFont"); empty: own font
    ComponentFont font;
    TextAlignment align = TextAlignment::Left;
    bool flow = false;    // memo on a page: text that does not fit continues on the next page

    // Rectangle and line.
    double lineWidth = 0.3;
    QColor lineColor = Qt::black;
    QColor fill;          // invalid: no fill

    // Picture: a file beside the project.
    QString file;
};

} // namespace werdana
