/*
 * Draws one of the view's two rulers entirely from the view's state: its page rectangle, geometry,
 * colours, fonts and hot field. The ruler keeps nothing but the view and its orientation, so the
 * view calls update on both rulers whenever it scrolls, zooms, repaints or changes the hot field.
 * TGeometriaWidoku::Znaczniki gives the tick positions for the current scale and scroll along the
 * ruler's axis; ticks with a non-negative centymetr also get their number.
 */
#include "certificate/ui/CertificateRuler.h"

#include "certificate/ui/CertificateView.h"

#include <QPaintEvent>
#include <QPainter>

namespace werdana {

TCertificateRuler::TCertificateRuler(TOMDokument &view, Qt::Orientation orientation)
    : QWidget(&view), m_view(view), m_orientation(orientation)
{
    // Each paint fills its rectangle first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCertificateRuler::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_view.BkColor());
    const TDokDokument *dokument = m_view.Dokument();
    // Without a template, a page or an enabled view, the ruler shows only the background.
    if (!dokument || !m_view.Strona() || !m_view.isEnabled())
        return;

    const TGeometriaWidoku &g = m_view.Geometria();
    const QRect page = m_view.ObszarStrony();
    const bool horizontal = m_orientation == Qt::Horizontal;
    // The viewport starts after the other ruler.
    const int origin = m_view.RulerWidth();
    // Centres the band in the ruler's thickness: a 24-pixel ruler with an 18-pixel interior leaves
    // 3 pixels on each side.
    const int bandOffset = (m_view.RulerWidth() - m_view.RulerInterior()) / 2;
    QRect band;
    // The horizontal ruler starts at x 0 while page coordinates are the viewport's, so the band is
    // shifted by origin; the vertical ruler starts at the viewport's top and needs no shift.
    if (horizontal)
        band = QRect(origin + page.left(), bandOffset, page.width(), m_view.RulerInterior());
    else
        band = QRect(bandOffset, page.top(), m_view.RulerInterior(), page.height());
    painter.fillRect(band, m_view.TloLinijki);

    painter.setFont(m_view.TekstLinijki);
    painter.setPen(m_view.KreskiLinijki);
    const QFontMetrics metrics(m_view.TekstLinijki, this);
    const int fontHeight = metrics.height();
    const double scale = horizontal ? g.SkalaX() : g.SkalaY();
    const int scroll = horizontal ? g.Przesuniecie.x() : g.Przesuniecie.y();
    const int start = horizontal ? band.left() : band.top();
    const int length = horizontal ? band.width() : band.height();
    for (const auto &mark : TGeometriaWidoku::Znaczniki(scale, scroll, start, length)) {
        if (horizontal) {
            if (mark.centymetr >= 0) {
                const QString text = QString::number(mark.centymetr);
                const int w = metrics.horizontalAdvance(text);
                // The text box runs from w left of the tick to w right of it, so centred text sits
                // over the tick.
                painter.drawText(QRect(mark.pozycja - w, band.top(), 2 * w, fontHeight), Qt::AlignHCenter | Qt::AlignTop,
                    text);
            }
            // The tick starts below the numbers, but never lower than 4 pixels above the band's
            // bottom when the font is taller than the band.
            painter.drawLine(mark.pozycja, band.top() + std::min(fontHeight, band.height() - 4), mark.pozycja,
                band.bottom());
        } else {
            if (mark.centymetr >= 0) {
                // The number is centred vertically on its tick.
                painter.drawText(QRect(band.left(), mark.pozycja - fontHeight / 2, band.width(), fontHeight),
                    Qt::AlignLeft | Qt::AlignTop, QString::number(mark.centymetr));
            }
            // The vertical band is narrow: the tick takes its right part.
            painter.drawLine(band.left() + band.width() * 2 / 3, mark.pozycja, band.right(), mark.pozycja);
        }
    }

    // The hot field's guide lines go on across the ruler.
    if (m_view.AktywnePole() >= 0) {
        // The field rectangle is in viewport coordinates; the lines span the whole ruler
        // thickness, not just the band.
        const QRect field = m_view.ObszarPola(m_view.AktywnePole());
        if (!field.isEmpty()) {
            painter.setPen(m_view.Wskaznik);
            if (horizontal) {
                painter.drawLine(origin + field.left(), 0, origin + field.left(), height());
                painter.drawLine(origin + field.right(), 0, origin + field.right(), height());
            } else {
                painter.drawLine(0, field.top(), width(), field.top());
                painter.drawLine(0, field.bottom(), width(), field.bottom());
            }
        }
    }
}

} // namespace werdana
