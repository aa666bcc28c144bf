/*
 * Converts the memo's Qt font into the report engine's font, then runs the summary report.
 * PlaceSummaryReport positions the report on the page, "tresc" is set to the memo text, and the
 * project is executed. Any failure is passed back through the optional message and written to the
 * log.
 */
#include "mainwindow/summary/SummaryPrinting.h"

#include "core/Support.h"
#include "mainwindow/summary/models/SummaryText.h"
#include "printing/PrintFailureMessage.h"
#include "printing/SummaryPlacement.h"
#include "printing/TRvProject.h"
#include "printing/TRvSystem.h"

#include <QtMath>

namespace werdana {

ComponentFont SummaryReportFont(const QFont &font)
{
    ComponentFont result;
    result.family = font.family();
    // pointSizeF() is not positive for a pixel-sized font, so the pixel size is converted at 72
    // points per 96 pixels. For example, 13 px × 72 / 96 = 9.75, which qRound makes 10.
    result.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : qRound(font.pixelSize() * 72.0 / 96.0);
    result.bold = font.bold();
    result.italic = font.italic();
    result.underline = font.underline();
    return result;
}

bool PrintSummary(TRvProject &project, const QRectF &area, bool frame, const QFont &font, const QString &memoText,
    QString *message)
{
    const ComponentFont reportFont = SummaryReportFont(font);
    // Placement must succeed before any parameter is set. If the page or memo is missing, nothing
    // is executed.
    if (!PlaceSummaryReport(project, area, frame, &reportFont)) {
        Log(LogLevel::Error, QStringLiteral("%1: report %2 lacks the page %2.Page1 or its memo TrescRaportu")
                                 .arg(project.path(), project.reportName()));
        if (message)
            *message = QStringLiteral("Nie można otworzyć wzoru szablonów druków. Zainstaluj program ponownie.");
        return false;
    }
    // Clearing first leaves "tresc" as the only parameter, so nothing from an earlier run is kept.
    project.clearParameters();
    project.setParameter(QStringLiteral("tresc"), SummaryTextForPrint(memoText));
    if (project.execute())
        return true;
    // A project with no system yields an empty failure text. That empty text also stops the log
    // call below, so system() is dereferenced there only when it is non-null.
    const QString failure = project.system() ? PrintFailureMessage(*project.system()) : QString();
    if (message)
        *message = failure;
    // An empty failure text writes nothing to the log, and the caller gets an empty message.
    if (!failure.isEmpty())
        Log(LogLevel::Error, QStringLiteral("summary report: %1").arg(project.system()->lastError()));
    return false;
}

} // namespace werdana
