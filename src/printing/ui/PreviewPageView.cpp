/*
 * Shows one page of a report document at a time in a scroll area, through a PreviewCanvas that the
 * view owns. Every change to the document, page, zoom, margin, shadow or viewport size goes
 * through relayout, which renders the current page again. The page number is 1-based in this view
 * and 0-based for the canvas. Line and screen moves scroll within a page and cross to the
 * neighbouring page at its top or bottom edge. pageChanged and zoomChanged report the results.
 */
#include "printing/ui/PreviewPageView.h"

#include "printing/PreviewRules.h"
#include "printing/ReportDocument.h"
#include "printing/ui/PreviewCanvas.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace werdana {

PreviewPageView::PreviewPageView(QWidget *parent) : QScrollArea(parent)
{
    m_canvas = new PreviewCanvas;
    setWidget(m_canvas);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Strony wydruku"));
}

PreviewPageView::~PreviewPageView() = default;

void PreviewPageView::setDocument(std::shared_ptr<const ReportDocument> document)
{
    m_document = std::move(document);
    // A new document starts on page 1, or on page 0 when it has no pages.
    m_page = pageCount() > 0 ? 1 : 0;
    relayout();
    verticalScrollBar()->setValue(0);
    emit pageChanged(m_page, pageCount());
}

int PreviewPageView::pageCount() const
{
    return m_document ? m_document->pageCount() : 0;
}

void PreviewPageView::setMarginPercent(double percent)
{
    m_margin = percent;
    relayout();
}

void PreviewPageView::setShadow(int pixels)
{
    m_shadow = pixels;
    relayout();
}

double PreviewPageView::pixelsPerMm() const
{
    // At zoom 100 and 96 logical dpi this gives 96 / 25.4, about 3.78 pixels per millimetre.
    return m_zoom / 100.0 * logicalDpiX() / 25.4;
}

void PreviewPageView::relayout()
{
    // The margin is a percentage of the viewport width: 5 percent of an 800 pixel viewport gives
    // 40 pixels.
    const int margin = int(std::lround(viewport()->width() * m_margin / 100));
    m_canvas->showPage(m_document, m_page - 1, pixelsPerMm(), margin, m_shadow);
}

void PreviewPageView::setPage(int page, bool showBottom)
{
    const int count = pageCount();
    // An out-of-range page is clamped: asking for page 9 of a 5-page document shows page 5.
    const int target = count == 0 ? 0 : std::clamp(page, 1, count);
    if (target != m_page) {
        m_page = target;
        relayout();
    }
    // The view scrolls and the signal is emitted even when the page number did not change.
    verticalScrollBar()->setValue(showBottom ? maximum() : 0);
    emit pageChanged(m_page, count);
}

void PreviewPageView::setZoom(double zoom)
{
    const double bounded = std::clamp(zoom, MinPreviewZoom, MaxPreviewZoom);
    // Keeps the relative scroll position across the zoom change: a view half way down stays half
    // way down after relayout changes the scroll maximum.
    const double old = verticalScrollBar()->maximum() > 0 ? double(vertical()) / verticalScrollBar()->maximum() : 0;
    m_zoom = bounded;
    relayout();
    verticalScrollBar()->setValue(int(std::lround(old * verticalScrollBar()->maximum())));
    emit zoomChanged(m_zoom);
}

void PreviewPageView::fitWidth()
{
    if (pageCount() == 0)
        return;
    const QSizeF page = m_document->pages[std::size_t(m_page - 1)].size;
    // Room for the vertical scroll bar the wider page will need.
    QSizeF view = viewport()->size();
    // The scroll bar's width is subtracted only while the bar is hidden, because a visible bar
    // already narrows the viewport.
    view.rwidth() -= verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width();
    setZoom(FitWidthZoom(page, view - QSizeF(m_shadow, 0), logicalDpiX(), m_margin));
}

void PreviewPageView::fitPage()
{
    if (pageCount() == 0)
        return;
    const QSizeF page = m_document->pages[std::size_t(m_page - 1)].size;
    setZoom(FitPageZoom(page, QSizeF(viewport()->size()) - QSizeF(m_shadow, m_shadow), logicalDpiX(), m_margin));
}

int PreviewPageView::vertical() const
{
    return verticalScrollBar()->value();
}

int PreviewPageView::maximum() const
{
    return verticalScrollBar()->maximum();
}

void PreviewPageView::screenUp()
{
    if (vertical() <= 0 && m_page > 1) {
        setPage(m_page - 1, true);
        return;
    }
    verticalScrollBar()->setValue(vertical() - verticalScrollBar()->pageStep());
}

void PreviewPageView::screenDown()
{
    const int next = vertical() + verticalScrollBar()->pageStep();
    // Scrolling down past the bottom moves to the top of the next page; on the last page the view
    // stops at the bottom.
    if (next > maximum() && m_page < pageCount()) {
        setPage(m_page + 1, false);
        return;
    }
    verticalScrollBar()->setValue(std::min(next, maximum()));
}

void PreviewPageView::pageTop()
{
    verticalScrollBar()->setValue(0);
}

void PreviewPageView::pageBottom()
{
    verticalScrollBar()->setValue(maximum());
}

void PreviewPageView::lineUp()
{
    if (vertical() <= 0 && m_page > 1) {
        setPage(m_page - 1, true);
        return;
    }
    verticalScrollBar()->setValue(vertical() - verticalScrollBar()->singleStep());
}

void PreviewPageView::lineDown()
{
    if (vertical() >= maximum() && m_page < pageCount()) {
        setPage(m_page + 1, false);
        return;
    }
    verticalScrollBar()->setValue(vertical() + verticalScrollBar()->singleStep());
}

void PreviewPageView::scrollSideways(int pixels)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + pixels);
}

void PreviewPageView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // The page is laid out again because the margin depends on the viewport width.
    relayout();
}

} // namespace werdana
