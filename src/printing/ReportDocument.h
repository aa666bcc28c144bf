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

// A memo whose text did not fit its box and was cut at the box's bottom.
struct ReportOverflow
{
    int page = 0;  // index in the document, from 0
    QString field; // the parameter or column the memo shows, else its name

    bool operator==(const ReportOverflow &) const = default;
};

// The warning for one, as printed certificates have it:
// Uwaga: tekst pola "dod_edukacyjne" nie mieści się na wydruku (strona 1).
QString ReportOverflowText(const ReportOverflow &overflow);

class ReportDocument
{
public:
    QString title;
    std::vector<RecordedPage> pages;
    QVector<QImage> images;
    // Texts cut at their box; a page file does not keep them.
    std::vector<ReportOverflow> overflows;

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
