/*
 * Writes the teacher's typed values, converted to Win1250, into the group. Four values go into the
 * student's certificate data for the assessment's number, created when missing (the true
 * argument). The class goes into the assessment's own values, so every student of that assessment
 * shares it. The document is told about the change afterwards.
 */
#include "mainwindow/gradesheet/models/GradeSheetEdits.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/GroupDocument.h"

namespace werdana {

bool CommitGradeSheetEdits(GroupDocument &document, TUczen *student, TOcena *assessment, const GradeSheetEdits &edits)
{
    if (!student || !assessment)
        return false;
    // The data is looked up by the assessment's number, not by the assessment pointer.
    TUczenWypDok *data = StudentCertificateData(*student, assessment->Numer, true);
    SetValue(data->values, "uchwala_rady", ToWin1250(edits.uchwalaRady));
    SetValue(data->values, "data_i_podpis", ToWin1250(edits.dataIPodpis));
    SetValue(data->values, "opuszczone_ogolem", ToWin1250(edits.opuszczoneOgolem));
    SetValue(data->values, "nieusprawiedliwionych", ToWin1250(edits.nieusprawiedliwionych));
    SetValue(assessment->values, "arkusz_klasa", ToWin1250(edits.klasa));
    // Marks the group modified, as an undoable step when the student is the
    // one on view.
    document.certificateValuesEdited(student, assessment);
    return true;
}

} // namespace werdana
