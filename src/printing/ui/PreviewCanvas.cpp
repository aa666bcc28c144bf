/*
 * Paints one rendered report page on a grey background. showPage renders the page image at the
 * given scale and fixes the widget's size to the page plus margins and shadow. paintEvent then
 * draws the image, its offset shadow and a dark border.
 */
#include "printing/ui/PreviewCanvas.h"

#include "printing/ReportDocument.h"

#include <QPainter>

namespace werdana {

PreviewCanvas::PreviewCanvas(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(p);
}

void PreviewCanvas::showPage(std::shared_ptr<const ReportDocument> document, int index, double pixelsPerMm, int marginPx,
    int shadow)
{
    // A null document gives a null image, so the widget shrinks to margins and shadow only and
    // paintEvent draws nothing.
    m_image = document ? document->pageImage(index, pixelsPerMm) : QImage();
    m_margin = marginPx;
    m_shadow = shadow;
    const QSize page = m_image.isNull() ? QSize(0, 0) : m_image.size();
    setFixedSize(page.width() + 2 * m_margin + m_shadow, page.height() + 2 * m_margin + m_shadow);
    update();
}

void PreviewCanvas::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    // The page is centred horizontally but never placed closer to the left edge than the margin.
    const int left = qMax(m_margin, (width() - m_image.width() - m_shadow) / 2);
    const QRect page(QPoint(left, m_margin), m_image.size());
    if (m_shadow > 0)
        painter.fillRect(page.translated(m_shadow, m_shadow), QColor(0x30, 0x30, 0x30));
    painter.drawImage(page.topLeft(), m_image);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    // The adjustment keeps the border's right and bottom lines inside the image rectangle.
    painter.drawRect(page.adjusted(0, 0, -1, -1));
}

} // namespace werdana
