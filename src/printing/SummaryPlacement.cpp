/*
 * Puts the summary report's memo and optional frame on the selected report's first page into the
 * chosen area. SummaryPlacementRects computes both rectangles, and PlaceSummaryReport applies
 * them, the font and the frame's visibility.
 */
#include "printing/SummaryPlacement.h"

#include "printing/ReportPage.h"
#include "printing/TRvProject.h"

namespace werdana {

namespace {

// The gap between the frame and the text, mm.
constexpr double TextInset = 1;

} // namespace

SummaryRects SummaryPlacementRects(const QRectF &area, bool hasFrame)
{
    if (!hasFrame)
        return {area, QRectF()};
    // The frame takes the whole area and the memo shrinks by TextInset on each side; e.g. area
    // (10, 20, 100, 50) gives the memo (11, 21, 98, 48).
    return {area.adjusted(TextInset, TextInset, -TextInset, -TextInset), area};
}

bool PlaceSummaryReport(TRvProject &project, const QRectF &area, bool frame, const ComponentFont *font)
{
    // With no report selected the name looked up is just ".Page1".
    ReportPage *page = project.findPage(project.reportName() + QStringLiteral(".Page1"));
    ReportComponent *memo = page ? page->findComponent(QStringLiteral("TrescRaportu")) : nullptr;
    if (!memo)
        return false;
    ReportComponent *rectangle = page->findComponent(QStringLiteral("Ramka"));
    const SummaryRects rects = SummaryPlacementRects(area, rectangle != nullptr);
    memo->rect = rects.memo;
    if (font) {
        memo->font = *font;
        memo->fontRef.clear();
    }
    if (rectangle) {
        rectangle->rect = rects.frame;
        rectangle->visible = frame;
    }
    return true;
}

} // namespace werdana
