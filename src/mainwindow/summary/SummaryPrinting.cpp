#include "mainwindow/summary/SummaryPrinting.h"

#include "mainwindow/summary/models/SummaryText.h"
#include "printing/SummaryPlacement.h"
#include "printing/TRvProject.h"
#include "printing/TRvSystem.h"

#include <QtMath>

namespace werdana {

ComponentFont SummaryReportFont(const QFont &font)
{
    ComponentFont result;
    result.family = font.family();
    result.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : qRound(font.pixelSize() * 72.0 / 96.0);
    result.bold = font.bold();
    result.italic = font.italic();
    result.underline = font.underline();
    return result;
}

bool PrintSummary(TRvProject &project, const QRectF &area, bool frame, const QFont &font, const QString &memoText,
    QString *error)
{
    const ComponentFont reportFont = SummaryReportFont(font);
    if (!PlaceSummaryReport(project, area, frame, &reportFont)) {
        if (error)
            *error = QStringLiteral("Raport \"%1\" nie ma strony \"%1.Page1\" z polem \"TrescRaportu\". "
                                    "Zainstaluj program ponownie.")
                         .arg(project.reportName());
        return false;
    }
    project.clearParameters();
    project.setParameter(QStringLiteral("tresc"), SummaryTextForPrint(memoText));
    if (project.execute())
        return true;
    if (error)
        *error = project.system() ? project.system()->lastError() : QString();
    return false;
}

} // namespace werdana
