/*
 * Measures and wraps text in millimetres. Each font gets a cached entry holding a QFont and its
 * metrics, bound to an 8×8 image whose resolution is set to ReferenceDpi, so every measurement is
 * taken at that one resolution whatever the destination. lines() normalizes line breaks, splits
 * the text into paragraphs and hands each one to wrapParagraph. wrapParagraph uses a plain width
 * check and falls back to QTextLayout only for paragraphs wider than the box. Pixel results are
 * divided by PxPerMm to give millimetres.
 */
#include "printing/TextMeasure.h"

#include "printing/RecordedPage.h"

#include <QTextLayout>

namespace werdana {

namespace {

constexpr int ReferenceDpi = TextMeasure::ReferenceDpi;
// 1200 / 25.4 ≈ 47.24 pixels per millimetre at the reference resolution; pixel measures are
// divided by it to give mm.
constexpr double PxPerMm = ReferenceDpi / 25.4;

// Fonts equal in these five values share one cache entry; a difference in any of them gives a
// separate entry.
QString FontKey(const ComponentFont &font)
{
    return QStringLiteral("%1|%2|%3%4%5").arg(font.family).arg(font.pointSize).arg(font.bold).arg(font.italic).arg(font.underline);
}

} // namespace

struct TextMeasure::Entry
{
    QFont font;
    QFontMetricsF metrics;
};

TextMeasure::TextMeasure() : m_reference(8, 8, QImage::Format_ARGB32_Premultiplied)
{
    // QImage stores resolution in dots per metre: 1200 / 0.0254 = 47244.09…, and adding 0.5 before
    // truncating rounds it to 47244.
    const int dotsPerMeter = int(ReferenceDpi / 0.0254 + 0.5);
    m_reference.setDotsPerMeterX(dotsPerMeter);
    m_reference.setDotsPerMeterY(dotsPerMeter);
}

TextMeasure::~TextMeasure() = default;

// Entries are created on first use and kept for the object's lifetime. Each one sits behind a
// shared_ptr, so its address does not move when the hash grows, and a returned reference stays
// valid across later inserts.
TextMeasure::Entry &TextMeasure::entry(const ComponentFont &font)
{
    const QString key = FontKey(font);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        const QFont qfont = PageFont(font);
        it = m_fonts.insert(key, std::make_shared<Entry>(Entry{qfont, QFontMetricsF(qfont, &m_reference)}));
    }
    return **it;
}

double TextMeasure::lineHeight(const ComponentFont &font)
{
    // lineSpacing includes the font's leading, so this is the distance from one line's baseline to
    // the next.
    return entry(font).metrics.lineSpacing() / PxPerMm;
}

double TextMeasure::textWidth(const QString &text, const ComponentFont &font)
{
    return entry(font).metrics.horizontalAdvance(text) / PxPerMm;
}

QStringList TextMeasure::lines(const QString &text, const ComponentFont &font, double widthMm)
{
    QStringList result;
    if (text.isEmpty())
        return result;
    Entry &e = entry(font);
    // A width below one pixel (about 0.02 mm) is raised to one pixel, so the layout never gets a
    // zero or negative width.
    const double widthPx = qMax(1.0, widthMm * PxPerMm);
    QString normalized = text;
    // "\r\n" must be replaced before the lone '\r'; otherwise its '\r' would become a second break
    // and add an empty line.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &paragraph : normalized.split(QLatin1Char('\n')))
        wrapParagraph(paragraph, e, widthPx, result);
    // Trailing empty lines take room but show nothing.
    while (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

void TextMeasure::wrapParagraph(const QString &paragraph, Entry &e, double widthPx, QStringList &into)
{
    // An empty paragraph, such as two breaks in a row, still takes one empty line.
    if (paragraph.isEmpty()) {
        into.append(QString());
        return;
    }
    // Most texts of a list are one short line: no layout needed.
    if (e.metrics.horizontalAdvance(paragraph) <= widthPx) {
        into.append(paragraph);
        return;
    }
    // The layout uses the same reference image as the width check above, so both measure with the
    // same metrics.
    QTextLayout layout(paragraph, e.font, &m_reference);
    QTextOption option;
    // This mode breaks at spaces when it can, and inside a word only when that word alone is wider
    // than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    bool first = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthPx);
        // A paragraph's own indent stays; the spaces a wrap falls on go.
        QString text = paragraph.mid(line.textStart(), line.textLength());
        qsizetype end = text.size();
        // Trailing spaces are dropped from every line, the last line included.
        while (end > 0 && text.at(end - 1).isSpace())
            --end;
        qsizetype start = 0;
        while (!first && start < end && text.at(start).isSpace())
            ++start;
        into.append(text.mid(start, end - start));
        first = false;
    }
    layout.endLayout();
}

} // namespace werdana
