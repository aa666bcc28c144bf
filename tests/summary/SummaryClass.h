/*
 * Builds a fresh in-memory class record for the summary tests on each call, so every test may
 * change its own copy. Zofia is assessed in the first element, in its child and in the second
 * element. Jan's only assignment is marked not assessed, and the third element has no texts at
 * all. The advice texts, the differing requirement stages and three certificate values for Zofia
 * give the composer and command-line tests something for each section.
 */
#pragma once

// A small class for the summary tests: Zofia Nowak (1, a girl) and Jan
// Kowalski (2, a boy), one assessment of stage 2 whose three top-level
// elements are ticked for Zofia in the first and the second, the third
// left without her (it adds nothing).

#include "group_fixture.h"

#include "group/CertificateValues.h"

namespace summary_fixture {

using namespace werdana;
using group_fixture::makeAssignment;
using group_fixture::makeElement;
using group_fixture::makeExpression;
using group_fixture::makeRequirement;
using group_fixture::makeStudent;
using group_fixture::w;

inline std::unique_ptr<TWerdana> SummaryClass()
{
    auto g = std::make_unique<TWerdana>();
    g->name = w("Klasa 1a");
    g->students.push_back(makeStudent(1, "Nowak", "Zofia", SexFemale));
    g->students.push_back(makeStudent(2, "Kowalski", "Jan", SexMale));

    auto a = std::make_unique<TOcena>();
    a->Numer = 1;
    a->name = w("Ocena roczna");
    a->stage = 2;
    a->scales = std::make_unique<TList<TSkalaOcen>>();

    auto polish = makeElement(1, "Edukacja polonistyczna");
    polish->requirements.push_back(makeRequirement(1, 2, "$M czyta teksty"));
    // This requirement has a different stage from the others, so only an assessment of that stage
    // includes it.
    polish->requirements.push_back(makeRequirement(2, 0, "$M zna alfabet"));
    polish->expressions.push_back(makeExpression(1, 2, "$M czyta płynnie"));
    polish->expressions.push_back(makeExpression(2, 2, "$M pisze starannie"));
    polish->expressions[0]->parentsAdvice = w("$M czyta z rodzicami");
    polish->expressions[1]->studentAdvice = w("$M ćwiczy pismo");
    // Zofia's ticks name the second expression before the first, and the summary keeps tick order,
    // so "pisze starannie" comes before "czyta płynnie".
    polish->assignments.push_back(makeAssignment(1, 1, StateAssessed, {1, 0}));
    polish->assignments.push_back(makeAssignment(2, 2, StateNotAssessed, {0}));
    auto reading = makeElement(1, "Czytanie");
    reading->expressions.push_back(makeExpression(1, 2, "$M zna litery"));
    reading->assignments.push_back(makeAssignment(1, 1, StateAssessed, {0}));
    polish->children.push_back(std::move(reading));
    a->elements.push_back(std::move(polish));

    auto maths = makeElement(2, "Edukacja matematyczna");
    maths->requirements.push_back(makeRequirement(1, 2, "$M dodaje liczby"));
    maths->expressions.push_back(makeExpression(1, 2, "$M liczy do stu"));
    maths->expressions[0]->parentsAdvice = w("Ćwiczcie rachunki");
    maths->assignments.push_back(makeAssignment(1, 1, StateAssessed, {0}));
    a->elements.push_back(std::move(maths));

    a->elements.push_back(makeElement(3, "Edukacja przyrodnicza"));
    g->assessments.push_back(std::move(a));
    g->currentAssessment = 1;

    TUczenWypDok *data = StudentCertificateData(*g->students[0], 1, true);
    SetValue(data->values, "zachowanie", w("Zosia jest koleżeńska."));
    // The CRLF inside the value becomes two separate lines in the composed summary.
    SetValue(data->values, "obow_edukacyjne", w("Pierwsza linia.\r\nDruga linia."));
    SetValue(data->values, "szczeg_osiag", w("Konkurs recytatorski."));
    return g;
}

} // namespace summary_fixture
