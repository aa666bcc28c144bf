#pragma once

// Composes the text of the summary report ("T&wórz zestawienie"): four
// header lines naming the group, the assessment and the student, then the
// chosen sections, each a heading, an empty line, its text and an empty
// line. The certificate sections take the student's certificate texts; the
// scheme sections come from one walk over the assessment's elements.

#include "mainwindow/summary/models/SummaryChoice.h"

#include <QStringList>

#include <string>

namespace werdana {

class TOcena;
class TUczen;
class TWerdana;

// The texts the assessment walk collects (Windows-1250): every sentence
// followed by one blank, and an empty line ("\r\n\r\n") before each
// top-level element but the first that added anything.
struct AssessmentWalkTexts
{
    std::string requirements;
    std::string expressions;
    std::string parentsAdvice;
    std::string studentAdvice;
};

// Visits every element of the assessment, parents before children, for the
// student's ticks; only the wanted texts are filled. useNameForms is the
// setting "Odmieniaj imię".
AssessmentWalkTexts WalkAssessment(const TOcena &assessment, const TUczen &student,
    const std::array<bool, SchemeItemCount> &wanted, bool useNameForms);

// "GRUPA: ...", "OCENA: ...", "UCZEŃ: ...", and an empty line.
QStringList SummaryHeaderLines(const TWerdana &group, const TOcena &assessment, const TUczen &student);

// The chosen sections in their fixed order, as lines (a text with line
// breaks gives several lines).
QStringList SummarySectionLines(const SummaryChoice &choice, const TOcena &assessment, const TUczen &student,
    bool useNameForms);

// The header and the sections, lines joined by "\n"; the header only when
// nothing is chosen.
QString ComposeSummary(const SummaryChoice &choice, const TWerdana &group, const TOcena &assessment,
    const TUczen &student, bool useNameForms);

} // namespace werdana
