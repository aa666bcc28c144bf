#pragma once

// Prints the summary report: the memo's text as the parameter "tresc" of
// the report project's selected report, placed on the page where the
// teacher chose, with or without the frame, in the memo's font.

#include "printing/ReportComponent.h"

#include <QFont>
#include <QRectF>
#include <QString>

namespace werdana {

class TRvProject;

// The report font for a memo font (a pixel-sized font as the screen shows
// it at 96 pixels an inch, rounded to whole points).
ComponentFont SummaryReportFont(const QFont &font);

// False when the report lacks its page or memo, or the job did not
// complete; message then holds what to tell the user (empty when the user
// cancelled), and the engine's reason went to the log.
bool PrintSummary(TRvProject &project, const QRectF &area, bool frame, const QFont &font, const QString &memoText,
    QString *message);

} // namespace werdana
