/*
 * Tests SchemeTreeModel over the document that the OpenClass fixture opens. The tree shows the
 * current assessment as its single root, with the assessment's elements below it. The image role
 * follows the current student's assignments. Renames, additions, removals, moves and drops made
 * through the model go through the document and mark it modified, and changes made in the document
 * show up in the tree. Each fixture also attaches a QAbstractItemModelTester in fatal mode, so
 * every change a test makes is checked against Qt's item-model contract as well. SchemeNodeImage
 * and the grading icons are checked without the fixture.
 */
#include "ModelTestSupport.h"

#include "mainwindow/grading/models/GradingIcons.h"
#include "mainwindow/grading/models/SchemeTreeModel.h"
#include "widgets/BakedIcons.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>

using namespace werdana;
using namespace group_fixture;

namespace {

// Members are built in declaration order: open first, then model over its document, then tester
// over model. Reordering them would hand the model or the tester an object not yet constructed.
class SchemeTreeModelTest : public ::testing::Test
{
protected:
    QStringList childNames(const QModelIndex &parent) const
    {
        QStringList names;
        for (int r = 0; r < model.rowCount(parent); ++r)
            names << model.index(r, 0, parent).data().toString();
        return names;
    }
    // The number the model puts in ImageRole for the element's index. It is 0 when indexOf cannot
    // find the element in the current tree.
    int image(const TOcenaElementSch *element) const
    {
        return model.indexOf(element).data(SchemeTreeModel::ImageRole).toInt();
    }
    // A drag of the element as the view would make it.
    std::unique_ptr<QMimeData> drag(const TOcenaElementSch *element) const
    {
        // The caller owns the mime data, and the unique_ptr frees it when the test's variable goes
        // out of scope.
        return std::unique_ptr<QMimeData>(model.mimeData({model.indexOf(element)}));
    }

    OpenClass open;
    SchemeTreeModel model{open.doc};
    // Fatal mode stops the test at the first breach of the model contract, during whichever signal
    // exposed it.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

// The picture of an element, checked in the Part's order, for one student.
TEST(SchemeNodeImage, FollowsTheStudentsAssignment)
{
    TUczen ola;
    ola.Numer = 1;
    // One row of the table: whether the element gets an expression, its assignments in order, the
    // student or none, the expected picture, and a label printed on failure.
    struct Case
    {
        const char *what;
        bool expressions;
        std::vector<std::unique_ptr<TPrzypisanieOcen>> assignments;
        const TUczen *student;
        int image;
    };
    // The vector is built by moving each argument in, because unique_ptrs cannot be copied out of
    // an initializer list.
    auto one = [](auto... a) {
        std::vector<std::unique_ptr<TPrzypisanieOcen>> v;
        (v.push_back(std::move(a)), ...);
        return v;
    };
    // Read top to bottom, the cases fix the precedence. An element without expressions shows
    // ImageNoExpressions even when ticked. Then a null student gives ImageNoStudent. Then a
    // not-assessed state wins over kept ticks. An assessed assignment gives ImageTicked with a
    // tick, and ImageNotTicked without one or when none is hers. The last case expects
    // ImageNotAssessed because the not-assessed assignment comes first.
    Case cases[] = {
        {"no expressions, even with ticks", false, one(makeAssignment(1, 1, StateAssessed, {0})), &ola, ImageNoExpressions},
        {"no student selected", true, one(makeAssignment(1, 1, StateAssessed, {0})), nullptr, ImageNoStudent},
        {"not assessed, ticks kept", true, one(makeAssignment(1, 1, StateNotAssessed, {0})), &ola, ImageNotAssessed},
        {"ticked", true, one(makeAssignment(1, 1, StateAssessed, {0})), &ola, ImageTicked},
        {"assignment without ticks", true, one(makeAssignment(1, 1, StateAssessed, {})), &ola, ImageNotTicked},
        {"no assignment of hers", true, one(makeAssignment(1, 2, StateAssessed, {0})), &ola, ImageNotTicked},
        {"the first of two assignments counts", true,
            one(makeAssignment(1, 1, StateNotAssessed, {}), makeAssignment(2, 1, StateAssessed, {0})), &ola,
            ImageNotAssessed},
    };
    // Cases are taken by reference because their assignments are moved into the element, which
    // leaves each case's vector emptied after its pass.
    for (Case &c : cases) {
        TOcenaElementSch element;
        if (c.expressions)
            element.expressions.push_back(makeExpression(1, 0, "$M czyta"));
        for (auto &a : c.assignments)
            element.assignments.push_back(std::move(a));
        EXPECT_EQ(SchemeNodeImage(element, c.student), c.image) << c.what;
    }
}

TEST_F(SchemeTreeModelTest, ShowsTheAssessmentAsRootWithItsElementsBelow)
{
    // While an assessment is current, the model has exactly one top-level row, the root, which can
    // be neither edited nor dragged.
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex root = model.rootIndex();
    EXPECT_EQ(root.data().toString(), QStringLiteral("Ocena śródroczna"));
    EXPECT_EQ(root.data(SchemeTreeModel::ImageRole).toInt(), ImageAssessment);
    EXPECT_FALSE(model.flags(root) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(root) & Qt::ItemIsDragEnabled);
    EXPECT_EQ(childNames(root), (QStringList{"Kompetencje edukacji", "Kompetencje oddziaływań wychowawczych"}));
    EXPECT_EQ(childNames(model.indexOf(open.top())), QStringList{"Czytanie"});
    EXPECT_FALSE(model.data(model.rootIndex(), Qt::DecorationRole).value<QIcon>().isNull());

    // With no current assessment the model drops even the root: no rows and an invalid rootIndex.
    open.doc.setCurrentAssessment(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.rootIndex().isValid());
}

TEST_F(SchemeTreeModelTest, PicturesFollowTheCurrentStudentAndHerTicks)
{
    TOcenaElementSch *reading = open.top()->children[0].get();
    TOcenaElementSch *sounds = reading->children[0].get();
    TOcenaElementSch *behaviour = open.assessment()->elements[1].get();
    // Before any student is chosen the same tree mixes pictures: an element with expressions shows
    // ImageNoStudent, but one without expressions still shows ImageNoExpressions.
    EXPECT_EQ(image(open.top()), ImageNoStudent);
    EXPECT_EQ(image(sounds), ImageNoExpressions);

    // The spy shows that a change of student is announced to the views, not just picked up on the
    // next read.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    open.doc.setCurrentStudent(open.zosia());
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(image(open.top()), ImageTicked);
    EXPECT_EQ(image(reading), ImageNotTicked);
    EXPECT_EQ(image(behaviour), ImageNoExpressions);

    open.doc.setCurrentStudent(open.jan());
    EXPECT_EQ(image(open.top()), ImageNotAssessed);
    EXPECT_EQ(image(reading), ImageTicked);

    // A tick stored through the document changes the element's picture.
    open.doc.setCurrentStudent(open.zosia());
    // Cleared so that only the signals caused by the next tick are counted.
    changed.clear();
    open.doc.setTicks(reading, open.zosia(), {true});
    // Exactly one dataChanged, whose first argument (topLeft) is the ticked element's own index.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), model.indexOf(reading));
    EXPECT_EQ(image(reading), ImageTicked);
    // Marking the element not assessed for everyone keeps Zofia's tick, but the picture still
    // turns to ImageNotAssessed.
    open.doc.setStateForAll(reading, false);
    EXPECT_EQ(image(reading), ImageNotAssessed);
}

// Opening a group resets the tree with its pictures for no student; the "no
// student" that follows changes no picture and tells the views nothing (a
// word-wrapped view would measure every row again).
TEST_F(SchemeTreeModelTest, AGroupsOpeningRedrawsNoPictureAfterTheReset)
{
    open.doc.setCurrentStudent(open.zosia());
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Adopting a group and choosing an assessment resets the model at least once but emits no
    // dataChanged. The pictures after the reset are those for no student.
    open.doc.adopt(richGroup(), QString());
    open.doc.setCurrentAssessment(open.assessment());
    EXPECT_GE(reset.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(model.rootIndex().isValid());
    EXPECT_EQ(image(open.top()), ImageNoStudent);

    // Choosing a student after the reset does emit dataChanged, since the pictures now differ.
    open.doc.setCurrentStudent(open.jan());
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(image(open.top()), ImageNotAssessed);
}

TEST_F(SchemeTreeModelTest, RenamingInPlaceGoesThroughTheDocument)
{
    const QModelIndex top = model.indexOf(open.top());
    // setData on an element returns true and stores the name through the document, which is
    // therefore modified. On the root it returns false.
    EXPECT_TRUE(model.setData(top, QStringLiteral("Edukacja polonistyczna")));
    EXPECT_EQ(open.top()->name, w("Edukacja polonistyczna"));
    EXPECT_TRUE(open.doc.modified());
    EXPECT_FALSE(model.setData(model.rootIndex(), QStringLiteral("x"))) << "the root is not an element";
}

TEST_F(SchemeTreeModelTest, AddingAndRemovingKeepTheTreeAndTheDocumentInStep)
{
    // addElement appends a child carrying the default name and returns its index. A new element
    // under the root lands at row 2, after the two existing ones.
    const QModelIndex added = model.addElement(model.indexOf(open.top()));
    ASSERT_TRUE(added.isValid());
    EXPECT_EQ(added.data().toString(), QStringLiteral("Podaj nazwę elementu schematu"));
    EXPECT_EQ(added.parent(), model.indexOf(open.top()));
    EXPECT_EQ(open.top()->children.back().get(), model.elementAt(added));
    EXPECT_TRUE(open.doc.modified());

    const QModelIndex atTop = model.addElement(model.rootIndex());
    EXPECT_EQ(atTop.row(), 2);
    EXPECT_EQ(open.assessment()->elements.size(), 3u);

    TOcenaElementSch *reading = open.top()->children[0].get();
    open.doc.setCurrentElement(reading->children[0].get());
    // Removing an element removes its whole subtree and also clears the document's current element
    // when that element was inside the subtree.
    EXPECT_TRUE(model.removeElement(model.indexOf(reading)));
    EXPECT_EQ(open.doc.currentElement(), nullptr) << "the current element went with its parent";
    EXPECT_EQ(childNames(model.indexOf(open.top())), QStringList{"Podaj nazwę elementu schematu"});
    EXPECT_FALSE(model.indexOf(reading).isValid());
}

TEST_F(SchemeTreeModelTest, MovingUpAndDownStopsAtTheEndsWithoutMarkingTheGroup)
{
    TOcenaElementSch *first = open.assessment()->elements[0].get();
    TOcenaElementSch *second = open.assessment()->elements[1].get();
    // A move past either end returns the same index and leaves the document unmodified.
    EXPECT_EQ(model.moveElementBy(model.indexOf(first), -1), model.indexOf(first));
    EXPECT_EQ(model.moveElementBy(model.indexOf(second), +1), model.indexOf(second));
    EXPECT_FALSE(open.doc.modified());

    // A real move returns the element's new index and keeps its Numer; moving it back restores the
    // original order.
    const QModelIndex moved = model.moveElementBy(model.indexOf(second), -1);
    EXPECT_EQ(moved.row(), 0);
    EXPECT_EQ(model.elementAt(moved), second);
    EXPECT_EQ(open.assessment()->elements[0].get(), second);
    EXPECT_EQ(second->Numer, 2) << "moving among siblings keeps the number";
    EXPECT_TRUE(open.doc.modified());
    model.moveElementBy(moved, +1);
    EXPECT_EQ(childNames(model.rootIndex()), (QStringList{"Kompetencje edukacji", "Kompetencje oddziaływań wychowawczych"}));
}

TEST_F(SchemeTreeModelTest, DropsGoOntoNodesNeverIntoTheDraggedSubtree)
{
    TOcenaElementSch *top = open.top();
    TOcenaElementSch *reading = top->children[0].get();
    TOcenaElementSch *sounds = reading->children[0].get();
    TOcenaElementSch *behaviour = open.assessment()->elements[1].get();
    auto data = drag(top);

    // Refused: drops onto the dragged node or into its subtree, drops between rows (row 0 rather
    // than -1), and copy actions. None of them touches the document.
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, model.indexOf(top)));
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, model.indexOf(sounds)));
    EXPECT_FALSE(model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, model.indexOf(sounds)));
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, 0, 0, model.indexOf(behaviour)))
        << "not between two nodes";
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::CopyAction, -1, -1, model.indexOf(behaviour)));
    EXPECT_FALSE(open.doc.modified());

    // Onto another element: its last child, renumbered for its new list.
    auto readingDrag = drag(reading);
    // A drop onto an element appends the dragged node as its last child. Numer becomes 1 because
    // behaviour had no children before.
    ASSERT_TRUE(model.dropMimeData(readingDrag.get(), Qt::MoveAction, -1, -1, model.indexOf(behaviour)));
    EXPECT_EQ(model.indexOf(reading).parent(), model.indexOf(behaviour));
    EXPECT_EQ(behaviour->children.back().get(), reading);
    EXPECT_EQ(reading->Numer, 1);
    EXPECT_TRUE(top->children.empty());

    // Onto its own parent (the root): the end of the list, a new number.
    auto again = drag(top);
    // Dropping top onto the root moves it to the end, row 1 of two, and gives it Numer 3, not its
    // old number.
    ASSERT_TRUE(model.dropMimeData(again.get(), Qt::MoveAction, -1, -1, model.rootIndex()));
    EXPECT_EQ(open.assessment()->elements.back().get(), top);
    EXPECT_EQ(top->Numer, 3);
    EXPECT_EQ(model.indexOf(top).row(), 1);

    // A drag from another model is no drop here.
    SchemeTreeModel other(open.doc);
    // Mime data made by another model is refused, even though that model shows the same document.
    auto foreign = std::unique_ptr<QMimeData>(other.mimeData({other.indexOf(behaviour)}));
    EXPECT_FALSE(model.canDropMimeData(foreign.get(), Qt::MoveAction, -1, -1, model.rootIndex()));
}

TEST_F(SchemeTreeModelTest, AddsAndDropsPastTheNestingLimitAreRefused)
{
    // Each step adds a child one level deeper, so the chain ends at depth MaxElementDepth; one
    // more add returns an invalid index.
    QModelIndex deepest = model.indexOf(open.top()); // depth 1
    for (int depth = 2; depth <= MaxElementDepth; ++depth)
        deepest = model.addElement(deepest);
    ASSERT_TRUE(deepest.isValid());
    EXPECT_FALSE(model.addElement(deepest).isValid());

    QSignalSpy refused(&model, &SchemeTreeModel::dropRefused);
    TOcenaElementSch *behaviour = open.assessment()->elements[1].get();
    // behaviour now has a child. Dropped onto deepest.parent(), at depth Max-1, behaviour would
    // sit at Max and its child at Max+1, so canDrop lets it through and dropMimeData refuses it
    // with dropRefused. One level higher, the child ends exactly at Max, so checkMove allows it.
    model.addElement(model.indexOf(behaviour)); // a subtree two levels high
    auto data = drag(behaviour);
    EXPECT_TRUE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, -1, deepest.parent()))
        << "let through, so that the drop can say why";
    EXPECT_FALSE(model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, deepest.parent()));
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(), ElementDepthLimitText());
    EXPECT_EQ(model.indexOf(behaviour).parent(), model.rootIndex());
    EXPECT_EQ(model.checkMove(model.indexOf(behaviour), deepest.parent().parent()), MoveCheck::Allowed);
}

TEST_F(SchemeTreeModelTest, ChangesMadeElsewhereRebuildTheTree)
{
    // Calls made on the document alone, not through the model, must still show in the tree.
    open.doc.addElement(open.assessment(), nullptr);
    EXPECT_EQ(model.rowCount(model.rootIndex()), 3);
    open.doc.renameElement(open.top(), w("Nowa nazwa"));
    EXPECT_EQ(model.indexOf(open.top()).data().toString(), QStringLiteral("Nowa nazwa"));
    open.doc.setCurrentAssessment(open.doc.group()->assessments[1].get());
    EXPECT_EQ(model.rootIndex().data().toString(), QStringLiteral("Ocena roczna"));
    open.doc.close();
    EXPECT_EQ(model.rowCount(), 0);
}

// Each picture was baked when the program was built as it is drawn now, in
// each size the icon offers, and the icon shows the baked one.
TEST(GradingIcons, EveryPictureIsBakedAsItIsDrawn)
{
    // For every image and every size, the baked picture must exist, equal a fresh drawing, and
    // equal what the icon renders. The icon's pixmap is converted to premultiplied ARGB32 so that
    // both images are compared in the same format.
    EnsureGuiApp();
    for (int image : GradingImages())
        for (int size : GradingIconSizes()) {
            const QImage baked = BakedIcon(GradingIconName(image), size, false);
            ASSERT_FALSE(baked.isNull()) << image << " " << size;
            EXPECT_EQ(baked, DrawGradingPicture(image, size)) << image << " " << size;
            EXPECT_EQ(GradingIcon(image).pixmap(QSize(size, size)).toImage().convertToFormat(
                          QImage::Format_ARGB32_Premultiplied),
                baked)
                << image << " " << size;
        }
    EXPECT_TRUE(GradingIcon(1).isNull());
}
