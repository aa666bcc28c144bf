/*
 * Exercises the group editing operations on in-memory groups built by the fixture: adding and
 * removing students and assessments, editing an assessment's element tree, setting requirements,
 * expressions, ticks and states, exporting an assessment as a scheme and upgrading old assessments
 * on load. Several tests pass a group through SaveGroupToBytes and LoadGroupFromBytes to check
 * that edited data still read back. The helpers below turn ticks and numbers into vectors so a
 * whole ordering is checked in one expectation. They also count a student's assignments across a
 * whole element tree.
 */
#include "group/GroupOperations.h"

#include "core/Config.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "group_fixture.h"

#include <gtest/gtest.h>

using namespace werdana;
using namespace group_fixture;

namespace {

// Copies an assignment's ticks into a vector so they compare with a literal list.
std::vector<std::int32_t> ticksOf(const TPrzypisanieOcen &a)
{
    return {a.ticks.begin(), a.ticks.end()};
}

// Collects the Numer of each item in a list of pointers, in list order; it serves for scales,
// elements, requirements and expressions alike.
std::vector<std::int32_t> numbersOf(const auto &list)
{
    std::vector<std::int32_t> numbers;
    for (const auto &item : list)
        numbers.push_back(item->Numer);
    return numbers;
}

// Counts the assignments of the given student number in the elements and, recursively, in all
// their children, so assignments at any depth are included.
int countAssignmentsOf(const TList<TOcenaElementSch> &elements, std::int32_t student)
{
    int n = 0;
    for (const auto &e : elements) {
        for (const auto &a : e->assignments)
            n += a->student == student;
        // Descends into the children; an element without children adds nothing.
        n += countAssignmentsOf(e->children, student);
    }
    return n;
}

// A scheme for two stages: scales numbered 2 and 5, a top-level element with
// items of stages 0, 1 and 2 and a child.
std::unique_ptr<TSchematOceniania> twoStageScheme()
{
    auto scheme = std::make_unique<TSchematOceniania>();
    scheme->stages.push_back(std::make_unique<TEtapKsztal>(1, "klasa I"));
    scheme->stages.push_back(std::make_unique<TEtapKsztal>(2, "klasa II"));
    scheme->scales.push_back(makeScale(2, "opisowa", {"słabo", "dobrze"}));
    scheme->scales.push_back(makeScale(5, "punktowa", {"1", "2"}));
    auto top = std::make_unique<TElementSch>();
    top->Numer = 3;
    top->name = w("Kompetencje oddziaływań wychowawczych");
    top->scale = 5;
    // The second argument is the stage; for an assessment of stage 2 the tests expect the stage 0
    // and stage 2 items to stay and the stage 1 item to go.
    top->requirements.push_back(makeRequirement(1, 0, "wszystkie"));
    top->requirements.push_back(makeRequirement(2, 1, "pierwsza"));
    top->requirements.push_back(makeRequirement(3, 2, "druga"));
    top->expressions.push_back(makeExpression(1, 2, "$M w drugiej"));
    top->expressions.push_back(makeExpression(2, 1, "$M w pierwszej"));
    top->expressions.push_back(makeExpression(3, 0, "$M zawsze"));
    auto child = std::make_unique<TElementSch>();
    child->Numer = 1;
    child->name = w("Kompetencje edukacji"); // not top level: no section
    child->scale = 9;                      // no such scale
    child->expressions.push_back(makeExpression(1, 1, "tylko pierwsza"));
    top->children.push_back(std::move(child));
    scheme->elements.push_back(std::move(top));
    // Three more top-level elements: one named exactly as the child, one other name, and the first
    // name again with a trailing space, which the section tests use to show that names must match
    // exactly.
    for (const char *name : {"Kompetencje edukacji", "Kompetencje oddziaływań edukacyjnych", "Kompetencje edukacji "}) {
        auto e = std::make_unique<TElementSch>();
        // With one element already in the list these come out as 4, 5 and 6.
        e->Numer = std::int32_t(scheme->elements.size() + 3);
        e->name = w(name);
        scheme->elements.push_back(std::move(e));
    }
    return scheme;
}

} // namespace

// AddStudent only creates the student with the next number and unknown sex and voivodeship; the
// caller appends it.
TEST(GroupStudents, NumbersFollowTheHighestAndAreReusedOnlyAtTheTop)
{
    auto group = NewGroup();
    auto first = AddStudent(*group);
    EXPECT_EQ(first->Numer, 1);
    EXPECT_EQ(first->sex, SexUnknown);
    EXPECT_EQ(first->voivodeship, VoivodeshipUnknown);
    EXPECT_TRUE(group->students.empty()) << "appended only once confirmed";
    group->students.push_back(std::move(first));
    group->students.push_back(AddStudent(*group));
    group->students.push_back(AddStudent(*group));
    RemoveStudent(*group, group->students[1].get()); // number 2
    // Students 1 and 3 remain, so the next number is 4 and the gap at 2 is not filled; this
    // student is never appended.
    EXPECT_EQ(AddStudent(*group)->Numer, 4);
    RemoveStudent(*group, group->students[1].get()); // number 3, the highest
    // Only student 1 remains, so one above the highest is 2 again.
    EXPECT_EQ(AddStudent(*group)->Numer, 2);
}

TEST(GroupStudents, RemovingAStudentRemovesItsAssignmentsEverywhereAndNoOthers)
{
    auto group = richGroup();
    ASSERT_EQ(group->students[1]->Numer, 3);
    // The count for student 1 in the first assessment is the baseline that every assessment is
    // compared with after the removal.
    const int othersBefore = countAssignmentsOf(group->assessments[0]->elements, 1);
    ASSERT_EQ(countAssignmentsOf(group->assessments[1]->elements, 3), 2);

    RemoveStudent(*group, group->students[1].get());
    ASSERT_EQ(group->students.size(), 1u);
    for (const auto &assessment : group->assessments) {
        EXPECT_EQ(countAssignmentsOf(assessment->elements, 3), 0);
        EXPECT_EQ(countAssignmentsOf(assessment->elements, 1), othersBefore);
    }

    TUczen stranger;
    RemoveStudent(*group, &stranger); // not in the group: nothing happens
    EXPECT_EQ(group->students.size(), 1u);
}

TEST(GroupStudents, TakenStudentsAreRenumberedFromTheLastChosenAndLoseTheirCertificateData)
{
    auto group = NewGroup();
    group->students.push_back(makeStudent(7, "Stary", "Adam", SexMale));
    auto other = richGroup(); // students Zofia (1, with certificate data) and Jan (3)
    other->students.push_back(makeStudent(9, "Zostaje", "Ewa", SexFemale));

    // The predicate takes every student except the one named Zostaje, who stays in the other
    // group.
    const int taken = TakeStudentsFromGroup(*group, *other,
        [](const TUczen &s) { return s.pd(PdNazwisko) != "Zostaje"; });
    EXPECT_EQ(taken, 2);
    ASSERT_EQ(group->students.size(), 3u);
    EXPECT_EQ(group->students[1]->pd(PdNazwisko), "Nowak");
    // The target's highest number is 7, so the taken students become 8 and 9 in the order they
    // were taken.
    EXPECT_EQ(group->students[1]->Numer, 8);
    EXPECT_EQ(group->students[2]->pd(PdNazwisko), "Kowalska");
    EXPECT_EQ(group->students[2]->Numer, 9);
    // Certificate data and text formats are dropped while the name forms are kept, six of them
    // here.
    EXPECT_TRUE(group->students[2]->certificateData.empty());
    EXPECT_TRUE(group->students[2]->textFormats.empty());
    EXPECT_EQ(group->students[2]->nameForms.size(), 6u);
    ASSERT_EQ(other->students.size(), 1u);
    EXPECT_EQ(other->students[0]->pd(PdNazwisko), "Zostaje");
}

TEST(GroupAssessments, AddAssessmentCopiesTheSchemeForOneStage)
{
    ScopedConfig config;
    Cfg().daneSzkoly[2] = QStringLiteral("12");
    auto group = NewGroup();
    TOcena *a = AddAssessment(*group, twoStageScheme(), w("Schemat ż.smt"), w("Roczna"), 2, w("klasa II"));
    ASSERT_EQ(group->assessments.size(), 1u);
    EXPECT_EQ(a->Numer, 1);
    EXPECT_EQ(group->schemeFileName, w("Schemat ż.smt"));
    EXPECT_EQ(a->stage, 2);
    EXPECT_EQ(a->stageName, w("klasa II"));
    // School data entry 2 is read back under the name sp_nr, and the assessment holds one value
    // for each entry of SchoolDataNames.
    EXPECT_EQ(GetValue(a->values, "sp_nr"), "12");
    EXPECT_EQ(a->values.size(), SchoolDataNames.size());
    EXPECT_EQ(numbersOf(*a->scales), (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ((*a->scales)[0]->reserved2, -4);

    const TOcenaElementSch &top = *a->elements[0];
    EXPECT_EQ(top.Numer, 3);
    EXPECT_EQ(top.scaleName, "punktowa");
    EXPECT_EQ(a->findScale(top.scale)->name, "punktowa");
    // Stage 2 keeps the requirements and expressions of stages 2 and 0, numbered 1 and 3, and
    // drops those of stage 1.
    EXPECT_EQ(numbersOf(top.requirements), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(numbersOf(top.expressions), (std::vector<std::int32_t>{1, 3}));
    // Reserved bytes come out zeroed and no assignments are copied from the scheme.
    EXPECT_EQ(top.reserved, (std::array<std::uint8_t, 8>{}));
    EXPECT_TRUE(top.assignments.empty());
    ASSERT_EQ(top.children.size(), 1u);
    // The child's only expression is for stage 1 and so is dropped; its scale 9 matches no scale,
    // so the number stays and the scale name is empty.
    EXPECT_TRUE(top.children[0]->expressions.empty());
    EXPECT_EQ(top.children[0]->scaleName, "");
    EXPECT_EQ(top.children[0]->scale, 9);

    // Default certificate sections, for exact names at the top level only.
    EXPECT_EQ(top.section, "zachowanie");
    EXPECT_EQ(top.children[0]->section, "");
    EXPECT_EQ(a->elements[1]->section, "obow_edukacyjne");
    EXPECT_EQ(a->elements[2]->section, "obow_edukacyjne");
    // The fourth element has a trailing space in its name, so it gets no section.
    EXPECT_EQ(a->elements[3]->section, "");

    // Each further assessment takes the next number, and the group's scheme file name follows the
    // latest one.
    EXPECT_EQ(AddAssessment(*group, twoStageScheme(), "b.smt", "x", 1, "I")->Numer, 2);
    EXPECT_EQ(group->schemeFileName, "b.smt");
}

TEST(GroupAssessments, RemovedAssessmentsDataIsKeptAndFoundByTheNextOneWithItsNumber)
{
    auto group = richGroup(); // Zofia has data and a format for assessment 2
    // The removed assessment's certificate data stay with Zofia and survive a save and a load.
    RemoveAssessment(*group, group->assessments[1].get());
    ASSERT_EQ(group->assessments.size(), 1u);
    const auto reread = LoadGroupFromBytes(SaveGroupToBytes(*group));
    ASSERT_EQ(reread->students[0]->certificateData.size(), 1u);

    // With only assessment 1 left the new one is numbered 2, so it finds the kept data and text
    // format under that number.
    TOcena *added = AddAssessment(*reread, twoStageScheme(), "s.smt", "nowa", 1, "I");
    EXPECT_EQ(added->Numer, 2);
    TUczen &zosia = *reread->students[0];
    const TUczenWypDok *data = StudentCertificateData(zosia, added->Numer);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(GetValue(data->values, "zachowanie"), w("Zosia jest grzeczna."));
    EXPECT_NE(zosia.findTextFormat(added->Numer, "tekst"), nullptr);
}

TEST(GroupElements, AddRemoveAndMoveKeepTheTreeConsistent)
{
    auto group = richGroup();
    TOcena &a = *group->assessments[0];
    TOcenaElementSch *top = a.elements[0].get();
    TOcenaElementSch *child = top->children[0].get();

    // The new element takes the next number in the target list, here 2, no scale and a placeholder
    // name.
    TOcenaElementSch *added = AddElement(a, top);
    EXPECT_EQ(added->Numer, 2);
    EXPECT_EQ(added->scale, NoScale);
    EXPECT_EQ(added->name, w("Podaj nazwę elementu schematu"));
    EXPECT_EQ(ParentElement(a, added), top);
    // A null parent means the top level, whose next number is 3.
    EXPECT_EQ(AddElement(a, nullptr)->Numer, 3);

    // Moving renumbers for the target list and appends.
    ASSERT_TRUE(MoveElement(a, child, nullptr));
    // The child gets one above the highest top-level number and keeps its own subtree.
    EXPECT_EQ(child->Numer, 4);
    EXPECT_EQ(a.elements.back().get(), child);
    EXPECT_EQ(child->children.size(), 1u);
    EXPECT_EQ(ParentElement(a, child), nullptr);

    // Never into itself or its own subtree.
    EXPECT_FALSE(MoveElement(a, child, child));
    EXPECT_FALSE(MoveElement(a, child, child->children[0].get()));
    // A refused move leaves the element where it was.
    EXPECT_EQ(OwningList(a, child), &a.elements);

    // One place up or down among siblings, keeping numbers; nothing at the ends.
    EXPECT_EQ(numbersOf(a.elements), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // The first element cannot go up and the last cannot go down; a successful move swaps
    // neighbours while each keeps its number, so 3 and 4 trade places.
    EXPECT_FALSE(MoveElementBy(a, a.elements[0].get(), -1));
    EXPECT_FALSE(MoveElementBy(a, child, +1));
    EXPECT_TRUE(MoveElementBy(a, child, -1));
    EXPECT_EQ(numbersOf(a.elements), (std::vector<std::int32_t>{1, 2, 4, 3}));

    // Removing top takes its subtree with it, including the element added under it, and leaves the
    // other numbers unchanged.
    RemoveElement(a, top);
    EXPECT_EQ(numbersOf(a.elements), (std::vector<std::int32_t>{2, 4, 3}));
    EXPECT_FALSE(ContainsElement(a, added));

    // Setting a scale copies its number and name into the element, and ElementScale then returns
    // that same scale from the assessment's list.
    SetElementScale(*child, *(*a.scales)[1]);
    EXPECT_EQ(child->scale, 5);
    EXPECT_EQ(child->scaleName, "punktowa");
    EXPECT_EQ(ElementScale(a, *child), (*a.scales)[1].get());
}

// Whatever the window lets a teacher build must read back: adds and moves
// stop at the readers' nesting limit, and a tree built right up to it
// survives a save and a load.
TEST(GroupElements, AddsAndMovesStopAtTheNestingTheReadersAccept)
{
    auto group = NewGroup();
    // The assessment is built by hand with an empty scale list instead of going through
    // AddAssessment.
    auto assessment = std::make_unique<TOcena>();
    assessment->scales = std::make_unique<TList<TSkalaOcen>>();
    TOcena &a = *assessment;
    group->assessments.push_back(std::move(assessment));

    TOcenaElementSch *deepest = nullptr;
    // Each pass nests one level deeper, so the loop ends with a chain exactly MaxElementDepth
    // deep.
    for (int depth = 1; depth <= MaxElementDepth; ++depth) {
        deepest = AddElement(a, deepest);
        ASSERT_NE(deepest, nullptr) << depth;
    }
    EXPECT_EQ(ElementDepth(a.elements, static_cast<const TOcenaElementSch *>(deepest)), MaxElementDepth);
    // At the limit both the check and the add refuse, and nothing is attached.
    EXPECT_FALSE(CanAddElement(a, deepest));
    EXPECT_EQ(AddElement(a, deepest), nullptr);
    EXPECT_TRUE(deepest->children.empty());

    // A second chain of two may hang anywhere but under the last two levels.
    TOcenaElementSch *pair = AddElement(a, nullptr);
    AddElement(a, pair);
    TOcenaElementSch *parentOfDeepest = ParentElement(a, deepest);
    TOcenaElementSch *aboveThat = ParentElement(a, parentOfDeepest);
    // Under deepest or its parent the pair's second element would pass the limit, so these are
    // TooDeep; under the grandparent it lands exactly at the limit and is allowed.
    EXPECT_EQ(CheckMoveElement(a, pair, deepest), MoveCheck::TooDeep);
    EXPECT_EQ(CheckMoveElement(a, pair, parentOfDeepest), MoveCheck::TooDeep);
    EXPECT_FALSE(MoveElement(a, pair, parentOfDeepest));
    // The refused move left the pair at the top level.
    EXPECT_EQ(ParentElement(a, pair), nullptr);
    EXPECT_EQ(CheckMoveElement(a, pair, aboveThat), MoveCheck::Allowed);
    // The first top-level element is the root of the chain, so moving it under deepest is reported
    // as IntoItself before any depth check.
    EXPECT_EQ(CheckMoveElement(a, a.elements[0].get(), deepest), MoveCheck::IntoItself);

    // The tree built to the limit reads back, and after the allowed move it still saves and loads
    // without an exception.
    const auto reread = LoadGroupFromBytes(SaveGroupToBytes(*group));
    ASSERT_EQ(reread->assessments.size(), 1u);
    ASSERT_TRUE(MoveElement(a, pair, aboveThat));
    EXPECT_NO_THROW(LoadGroupFromBytes(SaveGroupToBytes(*group)));
}

TEST(GroupElements, RequirementsAreNumberedByTheirLine)
{
    TOcenaElementSch element;
    element.requirements.push_back(makeRequirement(7, 1, "stare"));
    // Each non-empty line becomes a requirement numbered by its line, here 1 and 3, with the given
    // stage; the empty line is skipped and the old requirement is replaced.
    SetRequirements(element, {"a", "", "c"}, 4);
    ASSERT_EQ(element.requirements.size(), 2u);
    EXPECT_EQ(numbersOf(element.requirements), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(element.requirements[1]->text, "c");
    EXPECT_EQ(element.requirements[1]->stage, 4);
    // An empty list clears all requirements.
    SetRequirements(element, {}, 4);
    EXPECT_TRUE(element.requirements.empty());
}

TEST(GroupExpressions, RemovingAnExpressionRenumbersTheTicks)
{
    auto element = makeElement(1, "e");
    for (int i = 0; i < 4; ++i)
        element->expressions.push_back(makeExpression(i + 1, 0, "x"));
    element->assignments.push_back(makeAssignment(1, 1, StateAssessed, {2, 1, 0}));
    element->assignments.push_back(makeAssignment(2, 2, StateAssessed, {3, 1}));

    // The argument is a position: removing position 1 drops expression 2, deletes tick 1 from each
    // assignment and shifts higher ticks down by one, so {2, 1, 0} becomes {1, 0} and {3, 1}
    // becomes {2}.
    EXPECT_TRUE(RemoveExpression(*element, 1));
    EXPECT_EQ(numbersOf(element->expressions), (std::vector<std::int32_t>{1, 3, 4}));
    EXPECT_EQ(ticksOf(*element->assignments[0]), (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(ticksOf(*element->assignments[1]), (std::vector<std::int32_t>{2}));
    // With three expressions left, positions 3 and -1 are out of range and are refused.
    EXPECT_FALSE(RemoveExpression(*element, 3));
    EXPECT_FALSE(RemoveExpression(*element, -1));
}

TEST(GroupExpressions, NewExpressionNeedsTheAssessmentsScales)
{
    // The group goes through a save and a load before the expression is added.
    auto group = LoadGroupFromBytes(SaveGroupToBytes(*richGroup()));
    TOcena &a = *group->assessments[0];
    auto x = AddExpression(a, *a.elements[0]);
    ASSERT_NE(x, nullptr);
    // The new expression is numbered after the three existing ones, takes the assessment's stage 2
    // and grade -1, and AddExpression leaves appending it to the caller.
    EXPECT_EQ(x->Numer, 4);
    EXPECT_EQ(x->stage, 2);
    EXPECT_EQ(x->grade, -1);
    EXPECT_FALSE(x->reserved);
    EXPECT_EQ(a.elements[0]->expressions.size(), 3u) << "appended by the caller";

    // Without a scale list neither a new expression nor the element's scale is available.
    a.scales.reset();
    EXPECT_EQ(AddExpression(a, *a.elements[0]), nullptr);
    EXPECT_EQ(ElementScale(a, *a.elements[0]), nullptr);
}

TEST(GroupAssessing, TicksKeepTheOrderOfTicking)
{
    auto element = makeElement(1, "e");
    for (int i = 0; i < 3; ++i)
        element->expressions.push_back(makeExpression(i + 1, 0, "x"));
    // The existing assignment belongs to another student and is numbered 5, so the new one becomes
    // 6.
    element->assignments.push_back(makeAssignment(5, 9, StateAssessed, {}));
    const auto student = makeStudent(2, "A", "B", SexFemale);

    EXPECT_EQ(FindAssignment(*element, *student), nullptr);
    // The first tick creates an assessed assignment whose ticks are {2}.
    EXPECT_TRUE(SetTicks(*element, *student, {false, false, true}));
    TPrzypisanieOcen *a = FindAssignment(*element, *student);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Numer, 6);
    EXPECT_EQ(a->state, StateAssessed);
    // A newly ticked position goes after those already ticked, so ticking 0 after 2 gives {2, 0};
    // the same flags again report no change, and unticking 2 leaves {0}.
    EXPECT_TRUE(SetTicks(*element, *student, {true, false, true}));
    EXPECT_EQ(ticksOf(*a), (std::vector<std::int32_t>{2, 0}));
    EXPECT_FALSE(SetTicks(*element, *student, {true, false, true}));
    EXPECT_TRUE(SetTicks(*element, *student, {true, false, false}));
    EXPECT_EQ(ticksOf(*a), (std::vector<std::int32_t>{0}));
    // The student's assignment is reused instead of being added again.
    EXPECT_EQ(element->assignments.size(), 2u);
}

TEST(GroupAssessing, StateCreatesTheAssignmentAndReportsChanges)
{
    auto element = makeElement(1, "e");
    const auto student = makeStudent(4, "A", "B", SexMale);
    // With no assignment yet, setting a state creates one numbered 0 and reports a change;
    // repeating the same state reports none.
    EXPECT_TRUE(SetState(*element, *student, false));
    TPrzypisanieOcen *a = FindAssignment(*element, *student);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Numer, 0);
    EXPECT_EQ(a->state, StateNotAssessed);
    EXPECT_FALSE(SetState(*element, *student, false));
    EXPECT_TRUE(SetState(*element, *student, true));
    EXPECT_EQ(a->state, StateAssessed);
    EXPECT_FALSE(SetState(*element, *student, true));
    EXPECT_EQ(element->assignments.size(), 1u);
}

TEST(GroupExport, AssessmentBecomesASchemeOfOneStage)
{
    const auto group = richGroup();
    const TOcena &a = *group->assessments[0];
    // The scheme's name is the base name with only the last extension removed, so dots in the
    // directory and in the name itself are kept.
    const auto scheme = AssessmentToScheme(a, QStringLiteral("/tmp/dir.x/Moja ocena.v2.smt"));
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->name, "Moja ocena.v2");
    ASSERT_EQ(scheme->stages.size(), 1u);
    EXPECT_EQ(scheme->stages[0]->Numer, 2);
    EXPECT_EQ(scheme->stages[0]->name, w("klasa II"));
    EXPECT_EQ(numbersOf(scheme->scales), (std::vector<std::int32_t>{2, 5}));
    const TElementSch &top = *scheme->elements[0];
    EXPECT_EQ(top.scale, 2);
    EXPECT_EQ(top.expressions.size(), 3u);
    EXPECT_EQ(top.expressions[0]->parentsAdvice, w("Czytajcie razem"));
    EXPECT_EQ(top.requirements[0]->text, "Czyta");
    EXPECT_EQ(top.children[0]->children[0]->Numer, 4);

    // The scheme reads back as written.
    const std::string bytes = SaveSchemeToBytes(*scheme);
    // Saving the loaded scheme gives the same bytes as the first save.
    EXPECT_EQ(SaveSchemeToBytes(*LoadSchemeFromBytes(bytes)), bytes);

    // An assessment without scales cannot be exported.
    TOcena noScales;
    EXPECT_EQ(AssessmentToScheme(noScales, "x.smt"), nullptr);
}

TEST(GroupUpgrades, OldAssessmentsGetSchoolDataAndTheSchemesScales)
{
    ScopedConfig config;
    Cfg().daneSzkoly[5] = QStringLiteral("Łódź");
    auto group = richGroup();
    // Clearing the second assessment's values and scales makes it look old, so the group needs a
    // scheme.
    group->assessments[1]->values.clear();
    group->assessments[1]->scales.reset();
    EXPECT_TRUE(GroupNeedsScheme(*group));

    // Without a scheme only the school data are filled in.
    EXPECT_TRUE(ApplyLoadUpgrades(*group, nullptr));
    EXPECT_EQ(GetValue(group->assessments[1]->values, "szkola_w"), w("Łódź"));
    EXPECT_EQ(group->assessments[0]->values.size(), 1u) << "assessments with values are left alone";
    EXPECT_FALSE(group->assessments[1]->hasScales());

    const auto scheme = twoStageScheme();
    // With a scheme the missing scales are copied from it, and a second run finds nothing to do
    // and returns false.
    EXPECT_TRUE(ApplyLoadUpgrades(*group, scheme.get()));
    ASSERT_TRUE(group->assessments[1]->hasScales());
    EXPECT_EQ(numbersOf(*group->assessments[1]->scales), (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(group->assessments[0]->scales->size(), 2u) << "existing scales untouched";
    EXPECT_FALSE(GroupNeedsScheme(*group));
    EXPECT_FALSE(ApplyLoadUpgrades(*group, scheme.get()));
}
