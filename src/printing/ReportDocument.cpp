#include "printing/ReportDocument.h"

#include "core/PaperText.h"
#include "printing/TextMeasure.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace werdana {

QString ReportOverflowText(const ReportOverflow &overflow)
{
    return QStringLiteral("Uwaga: tekst pola \"%1\" nie mieści się na wydruku (strona %2).")
        .arg(overflow.field)
        .arg(overflow.page + 1);
}

QFont PageFont(const ComponentFont &font)
{
    QFont result(font.family);
    result.setPointSizeF(font.pointSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    // Layout is measured without hinting; drawing the same way keeps every
    // line as wide as it was measured, at any resolution.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(true);
    return PaperTextFont(result);
}

void ReportDocument::drawPage(int index, QPainter &painter) const
{
    if (index < 0 || index >= pageCount())
        return;
    const QPaintDevice *device = painter.device();
    const double dpiX = device ? device->logicalDpiX() : 96;
    const double dpiY = device ? device->logicalDpiY() : 96;
    // Every destination draws in the units of the device the texts were
    // measured on, scaled to its own: glyph advances are rounded to whole
    // pixels of the font's size, so a font of the screen's size runs its
    // lines wider or narrower than they were broken for. Scaled, the preview
    // places every glyph as the printer and the PDF do.
    const double unitsPerMm = TextMeasure::ReferenceDpi / 25.4;
    const auto toUnits = [&](const QRectF &mm) {
        return QRectF(mm.left() * unitsPerMm, mm.top() * unitsPerMm, mm.width() * unitsPerMm, mm.height() * unitsPerMm);
    };
    painter.save();
    painter.scale(dpiX / TextMeasure::ReferenceDpi, dpiY / TextMeasure::ReferenceDpi);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PageOp &op : pages[std::size_t(index)].ops) {
        switch (op.kind) {
        case PageOp::Kind::Text: {
            // The font's size in points is taken at the device's resolution;
            // at the reference's it is this much larger.
            QFont font = PageFont(op.font);
            font.setPointSizeF(op.font.pointSize * TextMeasure::ReferenceDpi / dpiY);
            painter.setFont(font);
            painter.setPen(op.font.color);
            Qt::Alignment align = Qt::AlignTop;
            align |= op.align == TextAlignment::Center ? Qt::AlignHCenter
                : op.align == TextAlignment::Right     ? Qt::AlignRight
                                                   : Qt::AlignLeft;
            painter.drawText(toUnits(op.rect), int(align) | Qt::TextSingleLine | Qt::TextDontClip, op.text);
            break;
        }
        case PageOp::Kind::Rect:
        case PageOp::Kind::Line: {
            if (op.lineWidth > 0) {
                QPen pen(op.lineColor);
                pen.setWidthF(op.lineWidth * unitsPerMm);
                pen.setCapStyle(Qt::FlatCap);
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
            } else {
                painter.setPen(Qt::NoPen);
            }
            if (op.kind == PageOp::Kind::Line) {
                const QRectF r = toUnits(op.rect);
                painter.drawLine(r.topLeft(), r.bottomRight());
            } else {
                painter.setBrush(op.fill.isValid() ? QBrush(op.fill) : QBrush(Qt::NoBrush));
                painter.drawRect(toUnits(op.rect));
            }
            break;
        }
        case PageOp::Kind::Image:
            if (op.image >= 0 && op.image < images.size())
                painter.drawImage(toUnits(op.rect), images[op.image]);
            break;
        }
    }
    painter.restore();
}

QImage ReportDocument::pageImage(int index, double pixelsPerMm) const
{
    if (index < 0 || index >= pageCount() || pixelsPerMm <= 0)
        return QImage();
    const QSizeF size = pages[std::size_t(index)].size;
    QImage image(qMax(1, int(std::lround(size.width() * pixelsPerMm))), qMax(1, int(std::lround(size.height() * pixelsPerMm))),
        QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = int(std::lround(pixelsPerMm * 1000));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPage(index, painter);
    return image;
}

int ReportDocument::addImage(const QImage &image)
{
    for (int i = 0; i < images.size(); ++i)
        if (images[i].cacheKey() == image.cacheKey())
            return i;
    images.append(image);
    return int(images.size()) - 1;
}

} // namespace werdana
