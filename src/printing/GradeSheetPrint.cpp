/*
 * Drives the grade-sheet reports of a TRvProject. It moves the teacher's font between a QFont and
 * the project's font-holder component, runs one sheet from a value table, and lays a series of
 * students' sheets into one ReportDocument that PrintGradeSheetSeries hands to the engine as a
 * single job. It also estimates which fixed text boxes overflow. PrintGradeSheet and the series
 * both clear the project's parameters first; within a series each student's values are set over
 * the previous student's before the report runs again into the same document.
 */
#include "printing/GradeSheetPrint.h"

#include "core/Win1250.h"
#include "group/Group.h"
#include "printing/ReportDocument.h"
#include "printing/TRvProject.h"
#include "printing/TRvSystem.h"
#include "printing/TextMeasure.h"

#include <cmath>

namespace werdana {

namespace {

const QString FontHolderName = QString::fromLatin1(GradeSheetFontHolder);

// Sets the sheet's values as the report's parameters.
void SetSheetParameters(TRvProject &project, const QHash<QString, QString> &values)
{
    // Sets every key of values, whether or not the report declares it, unlike PrintGradeSheet,
    // which sets only declared names.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        project.setParameter(it.key(), it.value());
}

} // namespace

std::optional<QFont> DesignedGradeSheetFont(TRvProject &project)
{
    const ReportComponent *holder = project.findComponent(FontHolderName);
    if (!holder)
        return std::nullopt;
    // Copies the holder's designed family, point size and style into a QFont for the caller.
    QFont font(holder->font.family);
    font.setPointSizeF(holder->font.pointSize);
    font.setBold(holder->font.bold);
    font.setItalic(holder->font.italic);
    font.setUnderline(holder->font.underline);
    return font;
}

void ApplyGradeSheetFont(TRvProject &project, const QFont &font)
{
    ReportComponent *holder = project.findComponent(FontHolderName);
    if (!holder)
        return;
    holder->font.family = font.family();
    // QFont reports -1 for a size given in pixels; then the holder keeps its designed point size.
    if (font.pointSizeF() > 0)
        holder->font.pointSize = font.pointSizeF();
    holder->font.bold = font.bold();
    holder->font.italic = font.italic();
    holder->font.underline = font.underline();
}

QString SerialSheetName(const TUczen &student)
{
    QStringList parts;
    for (PersonalField field : {PdImie, PdDrugieImie, PdNazwisko}) {
        // Each part is trimmed and empty parts are skipped, so "X", "" and "Y" give "X Y" with no
        // double blank.
        const QString part = FromWin1250(student.pd(field)).trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

bool PrintGradeSheet(TRvProject &project, const QHash<QString, QString> &values)
{
    project.clearParameters();
    // Only parameters the report declares are set; extra keys in values are ignored, and a
    // declared name missing from values stays cleared.
    for (const QString &name : project.parameterNames())
        if (values.contains(name))
            project.setParameter(name, values.value(name));
    return project.execute();
}

bool LayoutGradeSheetSeries(TRvProject &project, const GradeSheetSeries &series, ReportDocument &document,
    const std::function<bool(int page)> &sheetStarted)
{
    // A name left from an earlier series must not print on this one.
    project.clearParameters();
    for (const TUczen *student : series.students) {
        if (!student)
            continue;
        const QHash<QString, QString> values =
            GradeSheetValues(series.assessment, student, series.klasa, series.options);
        // The callback sees each student's values before they are set on the project.
        if (series.studentValues)
            series.studentValues(*student, values);
        SetSheetParameters(project, values);
        if (series.serialNames)
            project.setParameter(QStringLiteral("SeriaImieNazwisko"), SerialSheetName(*student));
        // Each run of the report begins on a new page of the job.
        const int before = document.pageCount();
        // The report numbers its own sheets; adding the page count held before this run turns that
        // into a page of the whole document. With 4 pages already laid out, the report's sheet 1
        // is passed as 5. Without a callback every sheet goes on.
        const bool ok = project.layoutInto(document, [&](int sheet) {
            return !sheetStarted || sheetStarted(before + sheet);
        });
        // A failed layout ends the series at once; no later student is laid out.
        if (!ok)
            return false;
    }
    return true;
}

bool PrintGradeSheetSeries(TRvProject &project, const GradeSheetSeries &series)
{
    TRvSystem *system = project.system();
    // Without an engine or a chosen report nothing is printed and false is returned.
    if (!system || !project.currentReport())
        return false;
    return system->execute([&](ReportDocument &document, const std::function<bool(int)> &sheetStarted) {
        document.title = system->jobTitle + QStringLiteral(": ") + project.reportFullName();
        return LayoutGradeSheetSeries(project, series, document, sheetStarted);
    });
}

QStringList GradeSheetOverflows(TRvProject &project, const QHash<QString, QString> &values)
{
    QStringList overflows;
    const ReportDefinition *report = project.currentReport();
    if (!report)
        return overflows;
    TextMeasure measure;
    for (const ReportPage &page : report->pages) {
        for (const ReportComponent &c : page.components) {
            // Only visible, fixed memo boxes bound to a parameter are measured; a flowing memo may
            // continue on another page.
            if (c.kind != ComponentKind::Memo || c.flow || !c.visible || c.parameter.isEmpty())
                continue;
            const QString text = values.value(c.parameter);
            // Empty text cannot overflow, and a parameter already reported is not measured again
            // when another box shows it.
            if (text.isEmpty() || overflows.contains(c.parameter))
                continue;
            ComponentFont font = c.font;
            // A box that names a font holder is measured in the holder's font, as it prints.
            if (!c.fontRef.isEmpty())
                if (const ReportComponent *holder = project.findComponent(c.fontRef))
                    font = holder->font;
            const double lineHeight = measure.lineHeight(font);
            const int fit = lineHeight > 0 ? int(std::floor(c.rect.height() / lineHeight + 1e-6)) : 0;
            if (measure.lines(text, font, c.rect.width()).size() > fit)
                overflows.append(c.parameter);
        }
    }
    return overflows;
}

} // namespace werdana
