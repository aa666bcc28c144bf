#pragma once

// Breaks texts into lines of a width in millimetres, measured once for every
// destination on a high-resolution reference device without hinting.

#include "printing/ReportComponent.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace werdana {

class TextMeasure
{
public:
    // The resolution texts are measured at; every destination draws them in
    // its units (ReportDocument::drawPage).
    static constexpr int ReferenceDpi = 1200;

    TextMeasure();
    ~TextMeasure();

    // The text's lines within the width: "\r\n", "\n" and "\r" break lines,
    // long lines wrap at word boundaries (a word longer than the width is
    // cut). An empty text gives no line.
    QStringList lines(const QString &text, const ComponentFont &font, double widthMm);

    // Height of one line of the font, mm.
    double lineHeight(const ComponentFont &font);

    double textWidth(const QString &text, const ComponentFont &font);

private:
    struct Entry;
    Entry &entry(const ComponentFont &font);
    void wrapParagraph(const QString &paragraph, Entry &e, double widthPx, QStringList &into);

    QImage m_reference;
    QHash<QString, std::shared_ptr<Entry>> m_fonts;
};

} // namespace werdana
