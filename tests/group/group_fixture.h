/*
 * Builds group records in code for the group tests. Small factory functions each create one record
 * with its number and text set. richGroup assembles them into a group of two students and two
 * assessments in which every field, reserved ones included, holds a non-default value. Text
 * literals are written in UTF-8 and passed through w, so tests compare stored text against w of
 * the same literal. ScopedConfig resets the global configuration around a test.
 */
#pragma once

// Small groups for the tests, built in code.

#include "core/Config.h"
#include "core/Win1250.h"
#include "group/Group.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <string>

namespace group_fixture {

using namespace werdana;

// Goes through QString so a UTF-8 literal becomes the byte string that ToWin1250 produces. Stored
// text must be compared against this, not against the raw literal.
inline std::string w(const char *utf8)
{
    return ToWin1250(QString::fromUtf8(utf8));
}

// reserved1 and reserved2 get nonzero values so that a reserved field lost on reading shows up in
// the saved bytes.
inline std::unique_ptr<TSkalaOcen> makeScale(std::int32_t numer, const char *name, std::initializer_list<const char *> grades)
{
    auto s = std::make_unique<TSkalaOcen>();
    s->Numer = numer;
    s->name = w(name);
    s->reserved1 = 3;
    s->reserved2 = -4;
    for (const char *g : grades)
        s->grades.push_back(std::make_unique<TSerialString>(w(g)));
    return s;
}

inline std::unique_ptr<TWyrazenieOcen> makeExpression(std::int32_t numer, std::int32_t stage, const char *text)
{
    auto x = std::make_unique<TWyrazenieOcen>();
    x->Numer = numer;
    x->stage = stage;
    x->text = w(text);
    x->grade = 1;
    return x;
}

inline std::unique_ptr<TWymaganieOczek> makeRequirement(std::int32_t numer, std::int32_t stage, const char *text)
{
    auto r = std::make_unique<TWymaganieOczek>();
    r->Numer = numer;
    r->stage = stage;
    r->text = w(text);
    return r;
}

// Ticks are copied in the given order. An empty list makes an assignment with no ticks.
inline std::unique_ptr<TPrzypisanieOcen> makeAssignment(
    std::int32_t numer, std::int32_t student, std::int32_t state, std::initializer_list<std::int32_t> ticks)
{
    auto a = std::make_unique<TPrzypisanieOcen>();
    a->Numer = numer;
    a->reserved = 0;
    a->student = student;
    a->state = state;
    for (std::int32_t t : ticks)
        a->ticks.push_back(t);
    return a;
}

inline std::unique_ptr<TOcenaElementSch> makeElement(std::int32_t numer, const char *name)
{
    auto e = std::make_unique<TOcenaElementSch>();
    e->Numer = numer;
    e->name = w(name);
    return e;
}

// Only the surname and first name are filled; pd returns the slot that is assigned to.
inline std::unique_ptr<TUczen> makeStudent(std::int32_t numer, const char *surname, const char *firstName, std::int32_t sex)
{
    auto s = std::make_unique<TUczen>();
    s->Numer = numer;
    s->pd(PdNazwisko) = w(surname);
    s->pd(PdImie) = w(firstName);
    s->sex = sex;
    return s;
}

// Gives the test its own configuration variables and puts the defaults back
// afterwards, even when an assertion ends the test early.
struct ScopedConfig
{
    // Both the constructor and the destructor assign a fresh ConfigVariables through the reference
    // Cfg returns, so no change made by one test is seen by the next.
    ScopedConfig() { Cfg() = ConfigVariables(); }
    ~ScopedConfig() { Cfg() = ConfigVariables(); }
};

// A group with every kind of record and a non-default value in every field
// (reserved ones included), so that a lost or misplaced field shows.
inline std::unique_ptr<TWerdana> richGroup()
{
    auto g = std::make_unique<TWerdana>();
    // currentAssessment and reserved get nonzero values so the header fields are checked as well.
    g->currentAssessment = 2;
    g->reserved = 41;
    g->name = w("Klasa 2b");
    g->schemeFileName = w("Kształcenie zintegrowane 1-3 wersja 2.smt");
    g->assessor = w("Anna Żak");
    // Each reserved string is "r" plus its index, so the version test can expect
    // reservedStrings[6] to be "r6".
    for (std::size_t i = 0; i < g->reservedStrings.size(); ++i)
        g->reservedStrings[i] = "r" + std::to_string(i);
    g->reservedFlag = true;

    auto s1 = makeStudent(1, "Kowalska", "Zofia", SexFemale);
    // Entries from index 2 on get "pd" plus one more than the index. The file test reads
    // PdZrodloDanych back as "pd23".
    for (int i = 2; i < PersonalDataCount; ++i)
        s1->personal[std::size_t(i)] = "pd" + std::to_string(i + 1);
    // Overwritten after the loop with a four-digit year, which the century rule leaves unchanged.
    s1->pd(PdDataUrodzenia) = "2015-03-04";
    s1->voivodeship = 12;
    s1->annotation = true;
    // Six forms, one of them repeated, which is the count the version test expects to survive.
    for (const char *form : {"Zosia", "Zosi", "Zosi", "Zosię", "Zosią", "Zosi"})
        s1->nameForms.push_back(std::make_unique<TSerialString>(w(form)));
    auto data = std::make_unique<TUczenWypDok>();
    data->assessment = 2;
    data->values.push_back(std::make_unique<TOcenaWypPola>("zachowanie", w("Zosia jest grzeczna.")));
    data->values.push_back(std::make_unique<TOcenaWypPola>("promocje", w("ę")));
    s1->certificateData.push_back(std::move(data));
    auto format = std::make_unique<TDokFormatWrapper>();
    format->Numer = 2;
    format->format.name = "tekst";
    format->format.fontName = "Times New Roman";
    format->format.fontSize = 11;
    // Two style flags are combined so that more than one bit must round-trip.
    format->format.fontStyle = TDokFormatData::Bold | TDokFormatData::Underline;
    format->format.fontCharset = 238;
    format->format.fontColor = 0x102030;
    format->format.odstep = 7;
    format->format.alignment = 3;
    format->format.dots = 2;
    format->format.dotGap = 15;
    format->format.dotDensity = 9;
    s1->textFormats.push_back(std::move(format));
    g->students.push_back(std::move(s1));
    // The assignments below name students 1 and 3, which match these Numer values rather than the
    // list positions 0 and 1.
    g->students.push_back(makeStudent(3, "Nowak", "Jan", SexMale));

    // Both assessments are built the same way apart from their names, so each has scales, a value,
    // a nested element tree and a plain second element.
    for (std::int32_t numer : {1, 2}) {
        auto a = std::make_unique<TOcena>();
        a->Numer = numer;
        a->name = w(numer == 1 ? "Ocena śródroczna" : "Ocena roczna");
        a->stage = 2;
        a->stageName = w("klasa II");
        a->scales = std::make_unique<TList<TSkalaOcen>>();
        a->scales->push_back(makeScale(2, "opisowa", {"słabo", "dobrze"}));
        a->scales->push_back(makeScale(5, "punktowa", {"1", "2", "3"}));
        a->values.push_back(std::make_unique<TOcenaWypPola>("sp_nr", "7"));
        auto top = makeElement(1, "Kompetencje edukacji");
        top->scale = 2;
        top->scaleName = w("opisowa");
        top->section = "obow_edukacyjne";
        top->reserved = {1, 2, 3, 4, 5, 6, 7, 8};
        top->requirements.push_back(makeRequirement(1, 0, "Czyta"));
        // Two expressions at stage 2 and one at stage 0. Only the first gets parentsAdvice, which
        // the newest-version test checks.
        top->expressions.push_back(makeExpression(1, 2, "$M czyta płynnie"));
        top->expressions.push_back(makeExpression(2, 2, "$M pisze [ładnie/starannie]"));
        top->expressions.push_back(makeExpression(3, 0, "$M liczy"));
        top->expressions[0]->parentsAdvice = w("Czytajcie razem");
        // The first student has ticks 2 and 0. The second is StateNotAssessed with no ticks, which
        // older versions read back as StateAssessed.
        top->assignments.push_back(makeAssignment(1, 1, StateAssessed, {2, 0}));
        top->assignments.push_back(makeAssignment(2, 3, StateNotAssessed, {}));
        auto child = makeElement(1, "Czytanie");
        child->scale = 5;
        // This scale name stays without w because it is plain ASCII.
        child->scaleName = "punktowa";
        child->expressions.push_back(makeExpression(1, 0, "$M zna litery"));
        child->assignments.push_back(makeAssignment(1, 3, StateAssessed, {0}));
        child->children.push_back(makeElement(4, "Głoski"));
        top->children.push_back(std::move(child));
        a->elements.push_back(std::move(top));
        a->elements.push_back(makeElement(2, "Kompetencje oddziaływań wychowawczych"));
        g->assessments.push_back(std::move(a));
    }
    return g;
}

} // namespace group_fixture
