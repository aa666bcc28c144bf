#pragma once

// The scrolling page area of the print preview: one page at a time, drawn
// at the zoom with a margin and a shadow, moved through by page and by
// screen the way the preview's keys ask.

#include <QScrollArea>

#include <memory>

namespace werdana {

class ReportDocument;
class PreviewCanvas;

class PreviewPageView : public QScrollArea
{
    Q_OBJECT

public:
    explicit PreviewPageView(QWidget *parent = nullptr);
    ~PreviewPageView() override;

    void setDocument(std::shared_ptr<const ReportDocument> document);
    std::shared_ptr<const ReportDocument> document() const { return m_document; }

    int pageCount() const;
    // 1-based; 0 when there is no page.
    int page() const { return m_page; }
    double zoom() const { return m_zoom; }
    double marginPercent() const { return m_margin; }
    int shadow() const { return m_shadow; }

    void setMarginPercent(double percent);
    void setShadow(int pixels);

    // Pixels of the screen per millimetre at the current zoom.
    double pixelsPerMm() const;

public slots:
    // Shows the page (limited to the pages there are); top or bottom of it.
    void setPage(int page, bool showBottom = false);
    void setZoom(double zoom);
    void fitWidth();
    void fitPage();
    void screenUp();
    void screenDown();
    void pageTop();
    void pageBottom();
    void lineUp();
    void lineDown();
    void scrollSideways(int pixels);

signals:
    void pageChanged(int page, int count);
    void zoomChanged(double zoom);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();
    int vertical() const;
    int maximum() const;

    std::shared_ptr<const ReportDocument> m_document;
    PreviewCanvas *m_canvas;
    int m_page = 0;
    double m_zoom = 100;
    double m_margin = 5;
    int m_shadow = 2;
};

} // namespace werdana
