#pragma once

// Places the summary report's text where the teacher chose on the page:
// the data memo "TrescRaportu" and the rectangle "Ramka" on the page named
// after the report with ".Page1" appended. With a frame component the
// frame takes the chosen area and the text keeps 1 mm inside it (whether
// the frame shows or not).

#include "printing/ReportComponent.h"

#include <QRectF>

namespace werdana {

class TRvProject;

struct SummaryRects
{
    QRectF memo;
    QRectF frame; // empty without a frame component
};

// The memo's and the frame's places for the chosen area (mm).
SummaryRects SummaryPlacementRects(const QRectF &area, bool hasFrame);

// Moves the memo and the frame of the project's selected report, shows the
// frame exactly when frame is on, and gives the memo the font when one is
// given. False (nothing moved) when the page or the memo is missing.
bool PlaceSummaryReport(TRvProject &project, const QRectF &area, bool frame, const ComponentFont *font = nullptr);

} // namespace werdana
