#pragma once

// The widget inside the preview's scrolling area: the current page as a
// picture on a grey desk, with its shadow.

#include <QImage>
#include <QWidget>

#include <memory>

namespace werdana {

class ReportDocument;

class PreviewCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewCanvas(QWidget *parent = nullptr);

    // Draws page index (0-based) at that many pixels per millimetre.
    void showPage(std::shared_ptr<const ReportDocument> document, int index, double pixelsPerMm, int marginPx, int shadow);
    QSize pageSizePx() const { return m_image.size(); }
    const QImage &pageImage() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    int m_margin = 0;
    int m_shadow = 0;
};

} // namespace werdana
