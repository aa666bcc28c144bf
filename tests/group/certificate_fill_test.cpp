/*
 * Tests for the certificate fill, which turns a student's ticked expressions into the texts of the
 * five certificate sections. Each test shapes an assessment tree with AddElementTo and Tick, then
 * calls FillFields in Count or Write mode, or ComposeCertificateFields, and checks the result and
 * the Win1250 texts stored for Ola. The fixture holds Ola (female, with six name forms), a male
 * student with no forms and an empty assessment. W and U convert between the UTF-8 literals and
 * the stored Win1250 texts. The last test checks that AddAssessment links top-level elements to
 * sections by scheme element name.
 */
#include "core/Errors.h"
#include "core/Win1250.h"
#include "group/CertificateFill.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "group/GroupOperations.h"

#include <gtest/gtest.h>

#include <QString>

#include <initializer_list>
#include <memory>
#include <string>

using namespace werdana;

namespace {

// Converts a UTF-8 literal into the Win1250 bytes the model stores, so that Polish letters compare
// equal to stored texts.
std::string W(const char *utf8)
{
    return ToWin1250(QString::fromUtf8(utf8));
}

// Turns stored Win1250 text back into a QString, so that expectations can be written as readable
// UTF-8.
QString U(const std::string &win1250)
{
    return FromWin1250(win1250);
}

// Appends an element numbered with NextNumer of the list and gives it one expression per text,
// numbered in the same order. Positions 0, 1, 2 in Tick refer to that order. It returns the new
// element so tests can tick it or add children below it.
TOcenaElementSch &AddElementTo(TList<TOcenaElementSch> &list, const char *name, const char *section,
    std::initializer_list<const char *> expressions)
{
    auto element = std::make_unique<TOcenaElementSch>();
    element->Numer = NextNumer(list);
    element->name = W(name);
    // The section key is stored as given, with no conversion, and is compared case-sensitively by
    // the fill.
    element->section = section;
    for (const char *text : expressions) {
        auto expression = std::make_unique<TWyrazenieOcen>();
        expression->Numer = NextNumer(element->expressions);
        expression->text = W(text);
        element->expressions.push_back(std::move(expression));
    }
    list.push_back(std::move(element));
    return *list.back();
}

// Records one assignment of the student, who is referred to by Numer. Its ticks are expression
// positions, kept in the given order, and that order is the order in which the sentences are
// written.
void Tick(TOcenaElementSch &element, const TUczen &student, std::initializer_list<std::int32_t> positions,
    std::int32_t state = StateAssessed)
{
    auto assignment = std::make_unique<TPrzypisanieOcen>();
    assignment->Numer = NextNumer(element.assignments);
    assignment->student = student.Numer;
    assignment->state = state;
    for (std::int32_t position : positions)
        assignment->ticks.push_back(position);
    element.assignments.push_back(std::move(assignment));
}

class CertificateFill : public ::testing::Test
{
protected:
    CertificateFill()
    {
        // Distinct Numer values 3 and 4 let assignments tell the two students apart. Ola's forms
        // are listed in the order of the markers $M, $D, $C, $B, $N, $S.
        ola.Numer = 3;
        ola.sex = SexFemale;
        for (const char *form : {"Ola", "Oli", "Oli", "Olę", "Olą", "Oli"})
            ola.nameForms.push_back(std::make_unique<TSerialString>(W(form)));
        other.Numer = 4;
        other.sex = SexMale;
        assessment.Numer = 2;
    }

    // The five stored texts of Ola for the assessment, as UTF-8.
    QString stored(const char *key) const
    {
        // Missing certificate data yields "<no data>", so a test can tell it apart from a stored
        // empty value.
        const TUczenWypDok *data = StudentCertificateData(ola, assessment.Numer);
        return data ? U(GetValue(data->values, key)) : QStringLiteral("<no data>");
    }

    TUczen ola;
    TUczen other;
    TOcena assessment;
};

} // namespace

TEST_F(CertificateFill, MissingStudentOrAssessment)
{
    // A null student or a null assessment gives -1 in both modes, and no certificate data is
    // created.
    for (FillMode mode : {FillMode::Count, FillMode::Write}) {
        EXPECT_EQ(FillFields(nullptr, &assessment, mode, true), -1);
        EXPECT_EQ(FillFields(&ola, nullptr, mode, true), -1);
    }
    EXPECT_TRUE(ola.certificateData.empty());
}

TEST_F(CertificateFill, CountsLinkedTopLevelElementsOnly)
{
    // The count is 3: A, B and C. D is not counted because "Zachowanie" differs in case from the
    // key. E is unlinked, and its linked child E1 is ignored. Counting needs no ticks.
    AddElementTo(assessment.elements, "A", "zachowanie", {"$M pisze"});
    AddElementTo(assessment.elements, "B", "zachowanie", {});
    AddElementTo(assessment.elements, "C", "szczeg_osiag", {});
    AddElementTo(assessment.elements, "D", "Zachowanie", {});
    TOcenaElementSch &unlinked = AddElementTo(assessment.elements, "E", "", {});
    AddElementTo(unlinked.children, "E1", "obow_edukacyjne", {});

    EXPECT_EQ(FillFields(&ola, &assessment, FillMode::Count, true), 3);
    EXPECT_TRUE(ola.certificateData.empty()) << "counting changes nothing";
}

TEST_F(CertificateFill, EveryFifthFollowingSentenceNamesTheStudentAgain)
{
    TOcenaElementSch &behaviour = AddElementTo(assessment.elements, "Z", "zachowanie",
        {"$M pisze 1", "$M pisze 2", "$M pisze 3", "$M pisze 4", "$M pisze 5", "$M pisze 6", "$M pisze 7"});
    Tick(behaviour, ola, {0, 1, 2, 3, 4, 5, 6});
    TOcenaElementSch &education = AddElementTo(assessment.elements, "O", "obow_edukacyjne", {"$M liczy"});
    Tick(education, ola, {0});

    // The count is 8: seven behaviour sentences plus one education sentence.
    EXPECT_EQ(FillFields(&ola, &assessment, FillMode::Write, true), 8);
    // Sentence 1 names Ola. Sentences 2 to 5 drop the leading $M and start with a capital.
    // Sentence 6 names her again, and sentence 7 drops the name.
    EXPECT_EQ(stored("zachowanie"), "Ola pisze 1. Pisze 2. Pisze 3. Pisze 4. Pisze 5. Ola pisze 6. Pisze 7. ");
    EXPECT_EQ(stored("obow_edukacyjne"), "Ola liczy. ") << "each field starts its own count";

    // Without name forms, the default noun for a girl replaces her name.
    EXPECT_EQ(FillFields(&ola, &assessment, FillMode::Write, false), 8);
    EXPECT_EQ(stored("obow_edukacyjne"), "Uczennica liczy. ");
}

// Elements are taken in pre-order below each linked top-level element, their
// ticks in the order of ticking; links below the top level do not matter.
TEST_F(CertificateFill, WalksLinkedTreesInOrder)
{
    TOcenaElementSch &first = AddElementTo(assessment.elements, "T1", "obow_edukacyjne", {"a", "b", "c"});
    Tick(first, ola, {2, 0});
    Tick(first, other, {1});
    TOcenaElementSch &notAssessed = AddElementTo(first.children, "T1.1", "zachowanie", {"d"});
    Tick(notAssessed, ola, {0}, StateNotAssessed);
    TOcenaElementSch &grandchild = AddElementTo(notAssessed.children, "T1.1.1", "", {"e", "f"});
    Tick(grandchild, ola, {1});
    TOcenaElementSch &noAssignment = AddElementTo(first.children, "T1.2", "", {"g"});
    TOcenaElementSch &deep = AddElementTo(noAssignment.children, "T1.2.1", "", {"h"});
    Tick(deep, ola, {0});

    TOcenaElementSch &unlinked = AddElementTo(assessment.elements, "T2", "", {"x"});
    Tick(unlinked, ola, {0});
    TOcenaElementSch &linkedBelowUnlinked = AddElementTo(unlinked.children, "T2.1", "zachowanie", {"y"});
    Tick(linkedBelowUnlinked, ola, {0});

    TOcenaElementSch &second = AddElementTo(assessment.elements, "T3", "obow_edukacyjne", {"i"});
    Tick(second, ola, {0});

    // Trace: T1 gives c then a, in tick order, and the other student's tick is skipped. T1.1 is
    // not assessed, so d is skipped, but its child still gives f. T1.2 has no assignment, yet its
    // child gives h. T2 is unlinked, so x and y are skipped. T3 gives i. That makes 5 sentences.
    EXPECT_EQ(FillFields(&ola, &assessment, FillMode::Write, true), 5);
    EXPECT_EQ(stored("obow_edukacyjne"), "C. A. F. H. I. ");
    // Empty, because the links of T1.1 and T2.1 sit below the top level.
    EXPECT_EQ(stored("zachowanie"), "");
}

// A damaged or foreign file may hold two assignments of one student in an
// element: the fill takes the first, as the grading view shows it, even when
// the assignment found in the element before sits at the later one's place.
TEST_F(CertificateFill, TakesTheFirstOfDuplicateAssignmentsAsTheGradingViewDoes)
{
    TOcenaElementSch &before = AddElementTo(assessment.elements, "T1", "obow_edukacyjne", {"a"});
    Tick(before, other, {0});
    Tick(before, ola, {0});
    TOcenaElementSch &duplicated = AddElementTo(assessment.elements, "T2", "obow_edukacyjne", {"b", "c"});
    // Two assignments of Ola in one element: only the first, with tick 0, is used, so b is written
    // and c is not.
    Tick(duplicated, ola, {0});
    Tick(duplicated, ola, {1});
    TOcenaElementSch &firstNotAssessed = AddElementTo(assessment.elements, "T3", "obow_edukacyjne", {"d"});
    // Here the first assignment is not assessed, so d is dropped even though the second assignment
    // is assessed.
    Tick(firstNotAssessed, ola, {0}, StateNotAssessed);
    Tick(firstNotAssessed, ola, {0});

    ASSERT_EQ(FindAssignment(duplicated, ola), duplicated.assignments.front().get());
    EXPECT_EQ(FillFields(&ola, &assessment, FillMode::Write, true), 2);
    EXPECT_EQ(stored("obow_edukacyjne"), "A. B. ");
}

TEST_F(CertificateFill, EmptySentenceStillTakesItsPlace)
{
    TOcenaElementSch &element =
        AddElementTo(assessment.elements, "Z", "dod_edukacyjne", {"", "$M śpiewa", "  tańczy  "});
    Tick(element, ola, {0, 1, 2});

    // The empty first sentence still counts and takes the place that names Ola. It adds only its
    // trailing space, so the $M in the second sentence is omitted. Spaces around "tańczy" are
    // trimmed.
    EXPECT_EQ(FillFields(&ola, &assessment, FillMode::Write, true), 3);
    EXPECT_EQ(stored("dod_edukacyjne"), " Śpiewa. Tańczy. ");
}

TEST_F(CertificateFill, WritingReplacesTheFiveFieldsAndNothingElse)
{
    TOcenaElementSch &element = AddElementTo(assessment.elements, "S", "szczeg_osiag", {"wygrał[a/] konkurs"});
    Tick(element, ola, {0});
    Tick(element, other, {0});
    // Prefills two of the five fields and an extra key. The later push_back adds data for a
    // different assessment Numer.
    TUczenWypDok *data = StudentCertificateData(ola, assessment.Numer, true);
    SetValue(data->values, "zachowanie", "stary tekst");
    SetValue(data->values, "ind_tok_nauki", "stary tekst");
    SetValue(data->values, "uwagi", "bez zmian");
    ola.certificateData.push_back(std::make_unique<TUczenWypDok>());
    ola.certificateData.back()->assessment = assessment.Numer + 1;

    // Only Ola's tick produces a sentence; the other student's tick is skipped.
    EXPECT_EQ(FillFields(&ola, &assessment, FillMode::Write, true), 1);

    // The choice [a/] picks "a" for a girl.
    EXPECT_EQ(stored("szczeg_osiag"), "Wygrała konkurs. ");
    // Fields with no sentences are overwritten with empty text, not left at their old value.
    EXPECT_EQ(stored("zachowanie"), "");
    EXPECT_EQ(stored("ind_tok_nauki"), "");
    EXPECT_EQ(stored("uwagi"), "bez zmian");
    EXPECT_TRUE(ola.certificateData.back()->values.empty()) << "other assessments' data untouched";
    EXPECT_TRUE(other.certificateData.empty());
}

TEST_F(CertificateFill, CreatesCertificateDataWithStudentDefaults)
{
    AddElementTo(assessment.elements, "Z", "zachowanie", {"a"});

    // No ticks give 0 sentences, but Write still creates the data entry for this assessment.
    EXPECT_EQ(FillFields(&ola, &assessment, FillMode::Write, true), 0);

    ASSERT_EQ(ola.certificateData.size(), 1u);
    EXPECT_EQ(ola.certificateData[0]->assessment, assessment.Numer);
    // "ę" is the default promocje value set when the entry is created.
    EXPECT_EQ(stored("promocje"), "ę");
    for (const char *key : CertificateSections) {
        const TOcenaWypPola *value = FindValue(ola.certificateData[0]->values, key);
        ASSERT_NE(value, nullptr) << key;
        EXPECT_EQ(value->value, "");
    }
}

TEST_F(CertificateFill, TickOutsideTheExpressionListStopsBeforeStoring)
{
    TOcenaElementSch &good = AddElementTo(assessment.elements, "Z", "zachowanie", {"a"});
    Tick(good, ola, {0});
    TOcenaElementSch &bad = AddElementTo(assessment.elements, "S", "szczeg_osiag", {"a", "b"});
    // Position 2 is past the end of the two expressions, and -1 is below the start. Clearing the
    // assignments first leaves a single assignment each time.
    for (std::int32_t position : {2, -1}) {
        bad.assignments.clear();
        Tick(bad, ola, {0, position});
        EXPECT_THROW(FillFields(&ola, &assessment, FillMode::Write, true), WerdanaError) << position;
        // Nothing is stored, not even the valid zachowanie text, so all texts are composed before
        // any is written.
        EXPECT_TRUE(ola.certificateData.empty());
    }
}

TEST_F(CertificateFill, ComposeGivesTheStoredTextsWithoutStoring)
{
    TOcenaElementSch &element = AddElementTo(assessment.elements, "I", "ind_tok_nauki", {"$M czyta", "$M pisze"});
    Tick(element, ola, {1, 0});

    // Composes the same texts as Write, but returns them in section order instead of storing them.
    const CertificateFieldTexts fields = ComposeCertificateFields(ola, assessment, true);

    EXPECT_EQ(fields.sentences, 2);
    // Index 3 holds ind_tok_nauki. The ticks {1, 0} put "pisze" first, with the name, then "czyta"
    // without it.
    EXPECT_EQ(U(fields.texts[3]), "Ola pisze. Czyta. ");
    for (int i : {0, 1, 2, 4})
        EXPECT_EQ(fields.texts[std::size_t(i)], "") << i;
    EXPECT_TRUE(ola.certificateData.empty());
}

TEST(CertificateSectionLinks, NewAssessmentLinksTopLevelElementsByName)
{
    auto scheme = std::make_unique<TSchematOceniania>();
    // Numer follows the position in its own list, starting at 1, so children are numbered
    // separately from top-level elements.
    auto addSchemeElement = [](TList<TElementSch> &list, const char *name) -> TElementSch & {
        list.push_back(std::make_unique<TElementSch>());
        list.back()->Numer = std::int32_t(list.size());
        list.back()->name = W(name);
        return *list.back();
    };
    addSchemeElement(scheme->elements, "Kompetencje oddziaływań wychowawczych");
    TElementSch &education = addSchemeElement(scheme->elements, "Kompetencje edukacji");
    addSchemeElement(education.children, "Kompetencje oddziaływań wychowawczych");
    addSchemeElement(scheme->elements, "Kompetencje oddziaływań edukacyjnych");
    addSchemeElement(scheme->elements, "kompetencje edukacji");
    addSchemeElement(scheme->elements, "Kompetencje edukacji ");
    auto group = NewGroup();

    TOcena *assessment = AddAssessment(*group, std::move(scheme), "s.smt", "Ocena", 1, "Klasa 1");

    ASSERT_NE(assessment, nullptr);
    // Only exact top-level names link: a different case or a trailing space gives no link. Two
    // distinct names both map to obow_edukacyjne.
    const char *expected[] = {"zachowanie", "obow_edukacyjne", "obow_edukacyjne", "", ""};
    ASSERT_EQ(assessment->elements.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(assessment->elements[i]->section, expected[i]) << i;
    // The child whose name matches a linked name stays unlinked, because only top-level elements
    // are matched.
    EXPECT_EQ(assessment->elements[1]->children.at(0)->section, "");
    EXPECT_EQ(CountLinkedElements(*assessment), 3);
}
