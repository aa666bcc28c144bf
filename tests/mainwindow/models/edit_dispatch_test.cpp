/*
 * Tests EditDispatch, which sends the add, edit, delete and move commands to per-control tables of
 * callbacks and enables each command from the focused control, whether a group is open and which
 * entries that control's table fills. It also tests AssessmentListModel as it follows a
 * GroupDocument. The callbacks append tagged strings to a list, so both which commands are enabled
 * and which entry actually ran can be checked. Each dispatch gets its open flag, tables, move
 * handler and focus before its state is read; a dispatch built on a document follows that
 * document's resets and closes.
 */
#include "ModelTestSupport.h"

#include "mainwindow/grading/models/AssessmentListModel.h"
#include "mainwindow/models/EditDispatch.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QSignalSpy>

using namespace werdana;
using namespace group_fixture;

namespace {

// Sets add, edit and remove only for the letters 'a', 'e' and 'd' found in which, each recording
// "control:add", "control:edit" or "control:delete" in ran. For example, "ad" leaves edit unset,
// so edit stays disabled, and "" leaves all three unset.
EditTable Entries(const char *which, QStringList *ran, const QString &control)
{
    EditTable t;
    const QString w = QString::fromLatin1(which);
    if (w.contains(QLatin1Char('a')))
        t.add = [ran, control] { ran->append(control + QStringLiteral(":add")); };
    if (w.contains(QLatin1Char('e')))
        t.edit = [ran, control] { ran->append(control + QStringLiteral(":edit")); };
    if (w.contains(QLatin1Char('d')))
        t.remove = [ran, control] { ran->append(control + QStringLiteral(":delete")); };
    return t;
}

} // namespace

// The five commands follow the table of the focused control: each of add,
// edit and delete exactly when its entry is not "none", the moves only on
// the scheme tree, nothing with another control focused or no group open.
TEST(EditDispatch, EnablingFollowsTheFocusedControlsTable)
{
    // One case: whether a group is open, the focused control, the entries of that control's table,
    // and the expected flags in the order add, edit, remove, move.
    struct Row
    {
        bool open;
        EditControl focused;
        const char *entries; // of the focused control: a, e, d
        EditCommandState expected;
    };
    const Row rows[] = {
        {true, EditControl::StudentTree, "aed", {true, true, true, false}},  // a student node
        {true, EditControl::StudentTree, "ae", {true, true, false, false}},  // the group node
        {true, EditControl::StudentTree, "", {false, false, false, false}},  // a student not found
        {true, EditControl::AssessmentList, "a", {true, false, false, false}},
        {true, EditControl::AssessmentList, "aed", {true, true, true, false}},
        {true, EditControl::SchemeTree, "a", {true, false, false, true}},   // the root
        {true, EditControl::SchemeTree, "aed", {true, true, true, true}},   // an element
        {true, EditControl::ExpressionList, "a", {true, false, false, false}},
        {true, EditControl::ExpressionList, "aed", {true, true, true, false}},
        {true, EditControl::None, "aed", {false, false, false, false}},     // any other control
        {false, EditControl::SchemeTree, "aed", {false, false, false, false}},
    };
    for (const Row &row : rows) {
        EditDispatch dispatch;
        QStringList ran;
        dispatch.setGroupOpen(row.open);
        dispatch.setMove([&ran](int delta) { ran.append(QStringLiteral("move %1").arg(delta)); });
        // Every unfocused control gets a full "aed" table, so a command that wrongly ran another
        // control's entry would leave a string that does not start with the focused control's
        // number.
        for (EditControl c : {EditControl::StudentTree, EditControl::AssessmentList, EditControl::SchemeTree,
                 EditControl::ExpressionList})
            dispatch.setTable(c, Entries(c == row.focused ? row.entries : "aed", &ran, QString::number(int(c))));
        dispatch.setFocusedControl(row.focused);
        EXPECT_EQ(dispatch.state(), row.expected) << int(row.focused) << " " << row.entries;

        // Running the commands runs exactly the enabled entries.
        dispatch.add();
        dispatch.edit();
        dispatch.remove();
        dispatch.moveUp();
        dispatch.moveDown();
        // Move counts twice because moveUp and moveDown each run the move callback once; the
        // SchemeTree "a" row expects 1 + 0 + 0 + 2 = 3 strings.
        const int expectedRuns = row.expected.add + row.expected.edit + row.expected.remove + 2 * row.expected.move;
        EXPECT_EQ(ran.size(), expectedRuns) << ran.join(QLatin1Char(',')).toStdString();
        for (const QString &r : ran)
            EXPECT_TRUE(r.startsWith(QString::number(int(row.focused))) || r.startsWith(QStringLiteral("move")));
    }
}

TEST(EditDispatch, ResetLeavesTheStudentTableEmptyAndTheOthersAddOnly)
{
    EnsureGuiApp();
    GroupDocument doc;
    EditDispatch dispatch(&doc);
    QStringList ran;
    for (EditControl c : {EditControl::StudentTree, EditControl::AssessmentList, EditControl::SchemeTree,
             EditControl::ExpressionList})
        dispatch.setTable(c, Entries("aed", &ran, QString::number(int(c))));
    dispatch.setFocusedControl(EditControl::AssessmentList);
    EXPECT_EQ(dispatch.state(), EditCommandState{}) << "no group open";

    QSignalSpy changed(&dispatch, &EditDispatch::stateChanged);
    // newGroup resets the dispatch, which opens the group and leaves the assessment list with add
    // only; the reset emits stateChanged exactly once.
    doc.newGroup("klasa"); // the document's reset resets the dispatch
    EXPECT_TRUE(dispatch.groupOpen());
    EXPECT_EQ(dispatch.state(), (EditCommandState{true, false, false, false}));
    EXPECT_EQ(changed.count(), 1);
    dispatch.setFocusedControl(EditControl::StudentTree);
    EXPECT_EQ(dispatch.state(), EditCommandState{});
    dispatch.setFocusedControl(EditControl::ExpressionList);
    EXPECT_EQ(dispatch.state(), (EditCommandState{true, false, false, false}));
    // Closing the document clears the open flag, so every command is disabled whatever has focus.
    doc.close();
    EXPECT_EQ(dispatch.state(), EditCommandState{});
}

TEST(EditDispatch, BoundActionsFollowTheStateAndRunTheDispatch)
{
    EnsureGuiApp();
    EditDispatch dispatch;
    QAction add, edit, remove, up, down;
    // Binding before any state is set makes the actions mirror the dispatch from the start: with
    // no group open, add begins disabled.
    dispatch.bindActions(&add, &edit, &remove, &up, &down);
    EXPECT_FALSE(add.isEnabled());
    QStringList ran;
    dispatch.setGroupOpen(true);
    dispatch.setMove([&ran](int delta) { ran.append(QString::number(delta)); });
    dispatch.setTable(EditControl::SchemeTree, Entries("ad", &ran, QStringLiteral("tree")));
    dispatch.setFocusedControl(EditControl::SchemeTree);
    EXPECT_TRUE(add.isEnabled());
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_TRUE(remove.isEnabled());
    EXPECT_TRUE(up.isEnabled() && down.isEnabled());
    remove.trigger();
    up.trigger();
    down.trigger();
    // Triggering an action runs the dispatch: remove reaches the tree's delete entry, and up and
    // down call the move callback with -1 and 1.
    EXPECT_EQ(ran, (QStringList{"tree:delete", "-1", "1"}));
    dispatch.setFocusedControl(EditControl::None);
    EXPECT_FALSE(add.isEnabled() || remove.isEnabled() || up.isEnabled());
}

TEST(AssessmentListModel, ShowsNameAndStageAndFollowsTheDocument)
{
    OpenClass open;
    AssessmentListModel model(open.doc);
    // The tester rechecks the model's invariants on each change and stops at the first failure, so
    // the inserts and removes below must be reported correctly.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 2);
    // The display text is the assessment name followed by its stage in parentheses.
    EXPECT_EQ(model.index(0).data().toString(), QStringLiteral("Ocena śródroczna (klasa II)"));
    EXPECT_EQ(model.index(1).data(AssessmentListModel::AssessmentNumerRole).toInt(), 2);

    auto scheme = std::make_unique<TSchematOceniania>();
    TOcena *added = open.doc.addAssessment(std::move(scheme), "s.smt", w("Próbna"), 1, w("klasa I"));
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.assessmentAt(2), added);
    added->name = w("Poprawiona");
    open.doc.assessmentEdited(added);
    EXPECT_EQ(model.index(2).data().toString(), QStringLiteral("Poprawiona (klasa I)"));
    // Removing the first assessment moves the added one from row 2 to row 1.
    open.doc.removeAssessment(open.assessment());
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowOf(added), 1);
    open.doc.close();
    EXPECT_EQ(model.rowCount(), 0);
}
