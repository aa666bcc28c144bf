#pragma once

// The values a grade sheet prints for one student, named like the controls
// of the grade-sheet tab (and like the parameters of the reports of
// "arkusze.rav"): computed from the assessment's class values and the
// student's certificate data.

#include <QHash>
#include <QString>
#include <QStringList>

namespace werdana {

class TOcena;
class TUczen;

struct GradeSheetOptions
{
    bool indTokDoEdukacjiWcz = false;          // "Dodaj indywidualny tok nauki" (early education)
    bool dodEdukacyjneDoKsztalcZintegr = false; // "Dodaj dodatkowe zajęcia edukacyjne"
    bool indTokDoKsztalcZintegr = false;       // "Dodaj indywidualny tok nauki"
    bool szczegOsiagDoKsztalcZintegr = false;  // "Dodaj szczególne osiągnięcia"
    bool automaticResolutionDate = false;      // "Automatyczna data uchwały na arkuszu"
};

// Whether the text is a generated resolution text: it holds
// "Uchwałą Rady Pedagogicznej z dnia ", " roku ", "promowan" and " do klasy "
// in this order.
bool IsGeneratedResolution(const QString &text);

// The values of the sheet. klasa is the value the class field had before
// (kept when the assessment says nothing of the class). Without a student
// the student's values are empty; without an assessment only klasa stays.
// The resolution of a student whose sex is unset reads "promowany(a)".
QHash<QString, QString> GradeSheetValues(const TOcena *assessment, const TUczen *student, const QString &klasa,
    const GradeSheetOptions &options);

// The class (1 to 3) the assessment is of: from the class typed on the
// sheet, else the certificate's class ("drugiej"), else the name of the
// assessment's stage ("klasa II"); 0 when none of them tells.
int AssessmentClassNumber(const TOcena &assessment);

// Of the grade sheets' full names, the one made for the assessment's class
// ("Arkusz ocen – klasa II" for a class-II assessment); null when none is.
QString FittingGradeSheet(const QStringList &fullNames, const TOcena *assessment);

} // namespace werdana
