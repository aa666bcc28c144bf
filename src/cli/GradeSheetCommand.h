#pragma once

#include <QStringList>

namespace werdana {

// werdana-cli gradesheet GROUP --assessment N (--student N | --all)
//     [--report "FULL NAME"] [--font "NAME,SIZE"] --out FILE.pdf
// Prints grade sheets from "arkusze.rav" as the grade-sheet tab does: one
// student's sheet, or a series of every student's sheets (in the student
// chooser's order) in one file. Texts that do not fit their box are named
// on standard error.
int RunGradeSheet(const QStringList &args);

} // namespace werdana
