#pragma once

// What the teacher types on the grade-sheet tab, and storing it back into
// the group: four values of the student's certificate data, and the class,
// which belongs to the assessment and so to every student of it.

#include <QString>

namespace werdana {

class GroupDocument;
class TOcena;
class TUczen;

struct GradeSheetEdits
{
    QString klasa;
    QString uchwalaRady;
    QString dataIPodpis;
    QString opuszczoneOgolem;
    QString nieusprawiedliwionych;
};

// Stores the edits for the student in the assessment (the student's
// certificate data is made when it has none) and marks the group modified.
// Nothing without a student or an assessment; false then.
bool CommitGradeSheetEdits(GroupDocument &document, TUczen *student, TOcena *assessment, const GradeSheetEdits &edits);

} // namespace werdana
