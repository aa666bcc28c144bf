#pragma once

// Printing grade sheets from "arkusze.rav": one sheet from the values the
// teacher sees on the grade-sheet tab, or a series of sheets, one for each
// chosen student, in a single print job. Used by the window, the
// command-line tool and the benchmarks alike.

#include "printing/GradeSheetValues.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace werdana {

class ReportDocument;
class TOcena;
class TRvProject;
class TUczen;

// The font holder whose font the teacher's texts print in.
inline constexpr const char *GradeSheetFontHolder = "GPgFonty.UserFont";

// The font the project designs for the teacher's texts; none when the
// project lacks the font holder.
std::optional<QFont> DesignedGradeSheetFont(TRvProject &project);
// Gives the font holder (when the project has one) the font's name, size
// and style.
void ApplyGradeSheetFont(TRvProject &project, const QFont &font);

// The name printed on a sheet of a series: first name, second name and
// surname, one blank between the parts that are not empty.
QString SerialSheetName(const TUczen &student);

// One sheet: clears the parameters, sets every parameter of the chosen
// report that values hold, and runs the report as one job.
bool PrintGradeSheet(TRvProject &project, const QHash<QString, QString> &values);

struct GradeSheetSeries
{
    const TOcena *assessment = nullptr;
    // In print order.
    std::vector<const TUczen *> students;
    GradeSheetOptions options;
    // The class as the tab shows it (kept when the assessment says nothing
    // of the class).
    QString klasa;
    // "ID uczniów na seriach arkuszy": each sheet names its student.
    bool serialNames = false;
    // Called with each student's values before its sheet is laid out (the
    // command-line tool checks them for text that does not fit).
    std::function<void(const TUczen &student, const QHash<QString, QString> &values)> studentValues;
};

// Lays the sheets of the series out into the document, each student's
// sheet beginning on a new page. sheetStarted gets the number of the page
// in the whole series; false from it stops the series.
bool LayoutGradeSheetSeries(TRvProject &project, const GradeSheetSeries &series, ReportDocument &document,
    const std::function<bool(int page)> &sheetStarted = {});
// Runs the series as one print job on the project's engine.
bool PrintGradeSheetSeries(TRvProject &project, const GradeSheetSeries &series);

// The parameters of the chosen report whose text, with the values given,
// does not fit in the fixed box that shows it (text that may continue on
// another page is never counted).
QStringList GradeSheetOverflows(TRvProject &project, const QHash<QString, QString> &values);

} // namespace werdana
