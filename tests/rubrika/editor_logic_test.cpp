/*
 * Exercises the scheme editor's logic with GoogleTest: which commands and drops each tree node
 * kind allows, how new stages, scales, grades, elements, requirements and expressions are
 * numbered, how moving and dropping reorder lists and renumber elements, and what the stage filter
 * lists. Most tests start from SampleScheme or NewScheme and change the scheme's TList members
 * directly between calls, so each expectation depends on the state the earlier steps left. The
 * anonymous-namespace helpers flatten lists into numbers or decoded names so a whole order is
 * compared in one assertion.
 */
#include "RubrikaTestSupport.h"

#include "rubrika/NodeKind.h"
#include "rubrika/SchemeEdits.h"
#include "rubrika/StageFilter.h"
#include "schemes/ElementDepth.h"

#include <gtest/gtest.h>


using namespace werdana;

namespace {

// Collects each element's Numer in list order, so one EXPECT_EQ checks both the numbering and the
// order after a drop.
std::vector<std::int32_t> numbers(const TList<TElementSch> &list)
{
    std::vector<std::int32_t> out;
    for (const auto &e : list)
        out.push_back(e->Numer);
    return out;
}

// Decodes each element name from Win-1250 into a QStringList so tests can compare list order by
// name.
QStringList names(const TList<TElementSch> &list)
{
    QStringList out;
    for (const auto &e : list)
        out.append(FromWin1250(e->name));
    return out;
}

// Same as names, but for the Tekst of every grade of a scale, in order.
QStringList gradeNames(const TSkalaOcen &scale)
{
    QStringList out;
    for (const auto &g : scale.grades)
        out.append(FromWin1250(g->Tekst));
    return out;
}

} // namespace

// Table-driven: for every NodeKind, CommandsFor must return exactly the listed flags.
TEST(NodeCommands, FollowTheKindOfTheSelectedNode)
{
    struct Row
    {
        NodeKind kind;
        NodeCommands expected; // add, edit, editInPlace, remove, move
    };
    const Row rows[] = {
        {NodeKind::None, {false, false, false, false, false}},
        {NodeKind::SchemeRoot, {false, true, true, false, false}},
        {NodeKind::StagesHeading, {true, false, false, false, false}},
        {NodeKind::ScalesHeading, {true, false, false, false, false}},
        {NodeKind::ElementsHeading, {true, false, false, false, false}},
        {NodeKind::Stage, {false, true, true, true, false}},
        {NodeKind::Scale, {true, true, true, true, false}},
        {NodeKind::Grade, {false, true, true, true, true}},
        {NodeKind::Element, {true, true, true, true, true}},
        {NodeKind::RequirementsHeading, {true, false, false, false, false}},
        {NodeKind::ExpressionsHeading, {true, false, false, false, false}},
        {NodeKind::Requirement, {false, true, true, true, true}},
        {NodeKind::Expression, {false, true, false, true, true}},
        {NodeKind::ParentsAdviceHeading, {false, false, false, false, false}},
        {NodeKind::StudentAdviceHeading, {false, false, false, false, false}},
        {NodeKind::ParentsAdvice, {false, true, true, false, false}},
        {NodeKind::StudentAdvice, {false, true, true, false, false}},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(CommandsFor(row.kind), row.expected) << "kind " << int(row.kind);
        // The add flag must agree with KindAddedUnder, so a kind allows adding exactly when it
        // names a child kind other than None.
        EXPECT_EQ(KindAddedUnder(row.kind) != NodeKind::None, row.expected.add) << "kind " << int(row.kind);
    }
}

// The first argument is the dragged kind and the second the target: a grade lands only on a scale,
// an element on an element or the elements heading, requirements and expressions only on their own
// kind, and a scale is refused even on its heading.
TEST(NodeCommands, DropsPairOnlyMatchingKinds)
{
    EXPECT_TRUE(DropKindsMatch(NodeKind::Grade, NodeKind::Scale));
    EXPECT_FALSE(DropKindsMatch(NodeKind::Grade, NodeKind::Grade));
    EXPECT_TRUE(DropKindsMatch(NodeKind::Element, NodeKind::Element));
    EXPECT_TRUE(DropKindsMatch(NodeKind::Element, NodeKind::ElementsHeading));
    EXPECT_FALSE(DropKindsMatch(NodeKind::Element, NodeKind::ScalesHeading));
    EXPECT_TRUE(DropKindsMatch(NodeKind::Requirement, NodeKind::Requirement));
    EXPECT_FALSE(DropKindsMatch(NodeKind::Requirement, NodeKind::Expression));
    EXPECT_TRUE(DropKindsMatch(NodeKind::Expression, NodeKind::Expression));
    EXPECT_FALSE(DropKindsMatch(NodeKind::Scale, NodeKind::ScalesHeading));
}

TEST(NewRecords, StagesAndScalesFollowTheLastNumberOthersTheLargest)
{
    auto scheme = NewScheme();
    EXPECT_EQ(FromWin1250(scheme->name), QStringLiteral("Podaj nazwę schematu oceniania"));

    // The first stage of an empty scheme gets 1; it is then renumbered to 7 and a stage numbered 3
    // is appended after it.
    EXPECT_EQ(AddStage(*scheme).Numer, 1);
    scheme->stages.back()->Numer = 7;
    scheme->stages.push_back(std::make_unique<TEtapKsztal>(3, "x"));
    // The last stage counts, not the largest.
    const TEtapKsztal &stage = AddStage(*scheme);
    // Trace: stages are 7 then 3, so the new number is 3 + 1 = 4 rather than 7 + 1.
    EXPECT_EQ(stage.Numer, 4);
    EXPECT_EQ(FromWin1250(stage.name), QStringLiteral("Podaj nazwę etapu kształcenia"));

    // Scales follow the same last-plus-one rule: 1 on an empty list, then 1 + 1 = 2.
    EXPECT_EQ(AddScale(*scheme).Numer, 1);
    const TSkalaOcen &scale = AddScale(*scheme);
    EXPECT_EQ(scale.Numer, 2);
    EXPECT_EQ(FromWin1250(scale.name), QStringLiteral("Podaj nazwę skali ocen"));
    EXPECT_EQ(FromWin1250(AddGrade(*scheme->scales[0]).Tekst), QStringLiteral("Podaj nazwę oceny"));

    // The first element is renumbered 9 and a sibling numbered 2 is appended last, so the next
    // element gets 9 + 1 = 10 from the largest number, unlike stages.
    TElementSch &first = AddElement(scheme->elements);
    first.Numer = 9;
    scheme->elements.push_back(std::make_unique<TElementSch>());
    scheme->elements.back()->Numer = 2;
    EXPECT_EQ(AddElement(scheme->elements).Numer, 10);
    EXPECT_EQ(FromWin1250(first.name), QStringLiteral("Podaj nazwę elementu schematu"));

    // The first requirement on an element is numbered 1 and keeps the stage value it was given.
    const TWymaganieOczek &requirement = AddRequirement(first, 2);
    EXPECT_EQ(requirement.Numer, 1);
    EXPECT_EQ(requirement.stage, 2);
    EXPECT_EQ(FromWin1250(requirement.text), QStringLiteral("Podaj treść wymagania-oczekiwania"));

    // NewExpression returns a separate owned record that is not yet in first.expressions, and
    // NoStage is stored as given.
    auto expression = NewExpression(first, NoStage);
    EXPECT_EQ(expression->Numer, 1);
    EXPECT_EQ(expression->stage, NoStage);
    EXPECT_TRUE(first.expressions.empty()) << "a new expression joins the list only on OK";
}

TEST(Moving, UpAndDownStopAtTheEnds)
{
    auto scheme = SampleScheme();
    // SampleScheme's first element has two children; a third named C is appended at the end.
    TList<TElementSch> &children = scheme->elements[0]->children;
    children.push_back(std::make_unique<TElementSch>());
    children.back()->name = "C";
    const TElementSch *last = children.back().get();

    // MoveInList returns false when the step would leave the list; one step up from the end puts C
    // at index 1.
    EXPECT_FALSE(MoveInList(children, last, +1));
    EXPECT_TRUE(MoveInList(children, last, -1));
    EXPECT_EQ(IndexOf(children, last), 1);
    EXPECT_FALSE(MoveInList(children, children.front().get(), -1));

    // Moving beside a neighbour that is not adjacent (a filtered list).
    EXPECT_TRUE(MoveBefore(children, children[2].get(), children[0].get()));
    // The order before was Mówienie, C, Pisanie, so Pisanie moves ahead of the non-adjacent
    // Mówienie.
    EXPECT_EQ(names(children), (QStringList{QStringLiteral("Pisanie"), QStringLiteral("Mówienie"), QStringLiteral("C")}));
    EXPECT_TRUE(MoveAfter(children, children[0].get(), children[2].get()));
    EXPECT_EQ(names(children), (QStringList{QStringLiteral("Mówienie"), QStringLiteral("C"), QStringLiteral("Pisanie")}));
    // Both calls return false when the item already sits right beside the reference, which tells a
    // no-op apart from a change.
    EXPECT_FALSE(MoveBefore(children, children[0].get(), children[1].get())) << "already just before";
    EXPECT_FALSE(MoveAfter(children, children[2].get(), children[1].get())) << "already just after";
}

// Dropping onto an element detaches the dragged element with its subtree, appends it as the
// target's last child and renumbers it among its new siblings.
TEST(Dropping, AnElementBecomesTheTargetsLastChildWithANewNumber)
{
    auto scheme = SampleScheme();
    TElementSch *polish = scheme->elements[0].get();
    TElementSch *maths = scheme->elements[1].get();
    TElementSch *speaking = polish->children[0].get();

    ASSERT_TRUE(DropElement(*scheme, speaking, maths));
    ASSERT_EQ(maths->children.size(), 1u);
    EXPECT_EQ(maths->children[0].get(), speaking);
    // Maths had no children, so the first number there is 1.
    EXPECT_EQ(speaking->Numer, 1);
    EXPECT_EQ(names(polish->children), QStringList{QStringLiteral("Pisanie")});
    EXPECT_EQ(speaking->children.size(), 1u) << "sub-elements go with it";

    // To the top level: the numbers there are 1 and 2.
    ASSERT_TRUE(DropElement(*scheme, speaking, nullptr));
    // The top level held 1 and 2, so the dropped element gets 3 and goes last, leaving maths empty
    // again.
    EXPECT_EQ(numbers(scheme->elements), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(scheme->elements.back().get(), speaking);
    EXPECT_TRUE(maths->children.empty());
}

// The dragged element is the first argument: a target equal to it or inside its subtree is
// refused, while dragging the grandchild onto its ancestor is allowed; DropElement refuses the
// same cases and leaves the tree unchanged.
TEST(Dropping, AnElementOntoItselfOrItsDescendantIsRefused)
{
    auto scheme = SampleScheme();
    TElementSch *polish = scheme->elements[0].get();
    TElementSch *grandchild = polish->children[0]->children[0].get();

    EXPECT_FALSE(CanDropElement(*polish, polish));
    EXPECT_FALSE(CanDropElement(*polish, grandchild));
    EXPECT_TRUE(CanDropElement(*grandchild, polish));
    EXPECT_FALSE(DropElement(*scheme, polish, grandchild));
    EXPECT_FALSE(DropElement(*scheme, polish, polish));
    // Nothing moved.
    EXPECT_EQ(scheme->elements[0].get(), polish);
    EXPECT_EQ(polish->children[0]->children[0].get(), grandchild);
}

// The scheme reader refuses elements nested past MaxElementDepth: the editor
// adds and drops only within it, and the deepest scheme it allows reads back.
TEST(Dropping, AddsAndDropsStayWithinTheNestingTheReaderAccepts)
{
    // Builds a single chain of MaxElementDepth nested elements, checking before each add that one
    // more level is permitted.
    auto scheme = NewScheme();
    TElementSch *deepest = nullptr;
    for (int depth = 1; depth <= MaxElementDepth; ++depth) {
        ASSERT_TRUE(ChildElementAllowed(*scheme, deepest)) << depth;
        deepest = &AddElement(deepest ? deepest->children : scheme->elements);
    }
    // At the bottom of the chain no child may be added, but the top level (nullptr parent) still
    // accepts one.
    EXPECT_FALSE(ChildElementAllowed(*scheme, deepest));
    EXPECT_TRUE(ChildElementAllowed(*scheme, nullptr));

    // A childless top-level leaf may sit beside the deepest element, under its parent, but not
    // under it, and the refused drop changes nothing.
    TElementSch &leaf = AddElement(scheme->elements);
    EXPECT_TRUE(DropElementDepthAllowed(*scheme, leaf, FindElementPlace(*scheme, deepest).parent));
    EXPECT_FALSE(DropElement(*scheme, &leaf, deepest));
    EXPECT_TRUE(leaf.children.empty() && deepest->children.empty());
    EXPECT_EQ(scheme->elements.back().get(), &leaf);

    // A chain of two fits only two levels above the bottom.
    AddElement(leaf.children);
    // With a child, the leaf spans two levels: under the deepest element's parent it would end one
    // level too deep, and under the grandparent it fits, so the result still survives a save and
    // load round trip.
    TElementSch *parentOfDeepest = FindElementPlace(*scheme, deepest).parent;
    EXPECT_FALSE(DropElement(*scheme, &leaf, parentOfDeepest));
    EXPECT_TRUE(DropElement(*scheme, &leaf, FindElementPlace(*scheme, parentOfDeepest).parent));
    EXPECT_NO_THROW(LoadSchemeFromBytes(SaveSchemeToBytes(*scheme)));
}

TEST(Dropping, AnElementAlreadyLastUnderTheSameParentChangesNothing)
{
    auto scheme = SampleScheme();
    // Maths is already last at the top level, so dropping it there returns false and keeps Numer
    // 2.
    TElementSch *maths = scheme->elements[1].get();
    EXPECT_FALSE(DropElement(*scheme, maths, nullptr));
    EXPECT_EQ(maths->Numer, 2);
    // The first one moves to the end and keeps a number unique among siblings.
    EXPECT_TRUE(DropElement(*scheme, scheme->elements[0].get(), nullptr));
    // The first element (1) moves to the end and takes the largest remaining number plus one: 2 +
    // 1 = 3.
    EXPECT_EQ(numbers(scheme->elements), (std::vector<std::int32_t>{2, 3}));
}

// DropGrade takes the source scale, the grade and the target scale, and appends the grade to the
// target; within one scale that moves the grade to the end.
TEST(Dropping, AGradeBecomesTheLastGradeOfTheScale)
{
    auto scheme = SampleScheme();
    TSkalaOcen &first = *scheme->scales[0];
    TSkalaOcen &other = AddScale(*scheme);

    // The sample grades start as wspaniale, dobrze, słabo, and the first moves to the end.
    EXPECT_TRUE(DropGrade(first, first.grades[0].get(), first));
    EXPECT_EQ(gradeNames(first), (QStringList{QStringLiteral("dobrze"), QStringLiteral("słabo"), QStringLiteral("wspaniale")}));
    EXPECT_FALSE(DropGrade(first, first.grades[2].get(), first)) << "already last";

    // Across scales the grade leaves the first scale and becomes the only grade of the new, empty
    // scale.
    EXPECT_TRUE(DropGrade(first, first.grades[1].get(), other));
    EXPECT_EQ(gradeNames(first), (QStringList{QStringLiteral("dobrze"), QStringLiteral("wspaniale")}));
    EXPECT_EQ(gradeNames(other), QStringList{QStringLiteral("słabo")});
}

// For each combo choice the filter gives a stage value, which requirements and expressions of the
// first element it lists, each requirement's caption, and the stage a new expression gets.
TEST(StageFiltering, ChoosesWhatTheRightPanelLists)
{
    auto scheme = SampleScheme();
    const TElementSch &polish = *scheme->elements[0];
    struct Row
    {
        int choice;          // -1 nothing, 0 "<wszystkie>", 1 "Klasa 1", 2 "Klasa 2"
        std::int32_t value;
        QStringList requirements;
        std::vector<std::int32_t> expressions;
        std::int32_t newExpressionStage;
    };
    const Row rows[] = {
        {-1, -1,
            {QStringLiteral("<wszystkie>: Czyta ze zrozumieniem"), QStringLiteral("Klasa 1: Pisze litery")},
            {1, 2, 3}, NoStage},
        // Every stage: only the requirements meant for every stage, but all the expressions.
        {0, 0, {QStringLiteral("Czyta ze zrozumieniem")}, {1, 2, 3}, 0},
        {1, 1, {QStringLiteral("Pisze litery")}, {2}, 1},
        {2, 2, {}, {3}, 2},
    };
    for (const Row &row : rows) {
        const StageFilter filter(*scheme, row.choice);
        EXPECT_EQ(filter.value(), row.value);
        QStringList requirements;
        for (const auto &r : polish.requirements)
            if (filter.listsRequirement(*r))
                requirements.append(filter.requirementCaption(*r));
        std::vector<std::int32_t> expressions;
        for (const auto &e : polish.expressions)
            if (filter.listsExpression(*e))
                expressions.push_back(e->Numer);
        EXPECT_EQ(requirements, row.requirements) << "choice " << row.choice;
        EXPECT_EQ(expressions, row.expressions) << "choice " << row.choice;
        EXPECT_EQ(filter.newExpressionStage(), row.newExpressionStage);
    }
    // StageChoiceIndex maps a stored stage value back to its combo index and gives -1 for a value
    // that matches no stage.
    EXPECT_EQ(StageChoiceIndex(*scheme, 0), 0);
    EXPECT_EQ(StageChoiceIndex(*scheme, 2), 2);
    EXPECT_EQ(StageChoiceIndex(*scheme, 5), -1);
}
