#pragma once

// The output of one report run: its pages and the pictures they show. This
// is what the preview shows, the printer prints and a page file (.ndr)
// stores.

#include "printing/RecordedPage.h"

#include <QImage>
#include <QString>
#include <QVector>

#include <vector>

class QPainter;

namespace werdana {

class ReportDocument
{
public:
    QString title;
    std::vector<RecordedPage> pages;
    QVector<QImage> images;

    int pageCount() const { return int(pages.size()); }
    bool isEmpty() const { return pages.empty(); }

    // Draws page index (0-based) with its top-left corner at the painter's
    // origin, at the resolution of the painter's device.
    void drawPage(int index, QPainter &painter) const;

    // The page as a white picture of that many pixels per millimetre.
    QImage pageImage(int index, double pixelsPerMm) const;

    // Adds a picture (shared by every page that shows it) and returns its index.
    int addImage(const QImage &image);
};

} // namespace werdana
