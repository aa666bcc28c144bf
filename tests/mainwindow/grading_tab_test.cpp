/*
 * Tests the grading tab and the assessment panel on a rich group fixture. The assessment list
 * drives the scheme tree, ticked sentences change the tree's images and the recommendations,
 * elements can be marked not assessed, and requirement edits are confirmed or offered. Elements
 * and expressions are added, moved, edited and deleted through EditDispatch. The fixture replaces
 * the expression dialog and the scale chooser with lambdas that record what they were given and
 * answer from test flags. Commands depend on the control the dispatch holds as focused, so tests
 * set the widget focus and also tell the dispatch.
 */
#include "MainWindowTestSupport.h"
#include "WidgetTestApp.h"
#include "group_fixture.h"

#include "group/GroupDocument.h"
#include "group/GroupOperations.h"

#include "mainwindow/grading/AssessmentPanel.h"
#include "mainwindow/grading/ExpressionCommands.h"
#include "mainwindow/grading/ExpressionListView.h"
#include "mainwindow/grading/GradingTab.h"
#include "mainwindow/grading/SchemeTreeView.h"
#include "mainwindow/grading/models/AssessmentListModel.h"
#include "mainwindow/models/EditDispatch.h"
#include "mainwindow/grading/models/ExpressionListModel.h"
#include "mainwindow/grading/models/GradingIcons.h"
#include "mainwindow/grading/models/RecommendationsModel.h"
#include "mainwindow/grading/models/SchemeTreeModel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace werdana;
using namespace group_fixture;

namespace {

// The panel and the tab share one document and one dispatch. The window is shown so that clicks,
// focus and row geometry behave as they do on screen.
class GradingTabTest : public ::testing::Test
{
protected:
    GradingTabTest()
    {
        doc.adopt(richGroup(), QString());
        window.resize(1100, 650);
        // Stands in for the expression dialog. It records the stage and scale it receives. When
        // expressionAnswer is false it returns false, as Cancel would, and leaves the expression
        // as it was. Otherwise it sets "$M śpiewa" with grade 2, which the list then shows for the
        // current student as "Uczennica śpiewa.".
        tab.expressionCommands()->editExpression = [this](TWyrazenieOcen &e, const QString &stage,
                                                       const TSkalaOcen *scale) {
            editedStage = stage;
            editedScale = scale;
            if (!expressionAnswer)
                return false;
            e.text = w("$M śpiewa");
            e.grade = 2;
            return true;
        };
        // Counts each question and answers with the last scale offered, or with null when
        // scaleAnswer is false.
        tab.expressionCommands()->chooseScale = [this](const TList<TSkalaOcen> &scales) {
            ++scaleQuestions;
            return scaleAnswer ? scales.back().get() : nullptr;
        };
        window.show();
        QApplication::processEvents();
    }

    TOcena *assessment() const { return doc.group()->assessments[0].get(); }
    TOcenaElementSch *top() const { return assessment()->elements[0].get(); }
    TUczen *zosia() const { return doc.group()->students[0].get(); }
    TUczen *jan() const { return doc.group()->students[1].get(); }

    void selectNode(const TOcenaElementSch *element)
    {
        // A null element selects the root index, the assessment itself.
        tab.schemeTree()->setCurrentIndex(element ? tab.schemeModel()->indexOf(element)
                                                  : tab.schemeModel()->rootIndex());
    }
    void focusTree()
    {
        // Focusing the widget alone is not enough: the dispatch's focused control decides which
        // commands are enabled, so it is set explicitly after the events are processed.
        tab.schemeTree()->setFocus();
        QApplication::processEvents();
        dispatch.setFocusedControl(EditControl::SchemeTree);
    }
    int image(const TOcenaElementSch *element) const
    {
        // The tree's image for an element, read from ImageRole as an int and compared with the
        // Image… constants.
        return tab.schemeModel()->indexOf(element).data(SchemeTreeModel::ImageRole).toInt();
    }

    MainWindowEnv app;
    MessageRecorder messages;
    GroupDocument doc;
    EditDispatch dispatch{&doc};
    QWidget window;
    AssessmentPanel panel{doc, dispatch, &window};
    GradingTab tab{doc, dispatch, &window};
    QString editedStage;
    const TSkalaOcen *editedScale = nullptr;
    bool expressionAnswer = true;
    bool scaleAnswer = true;
    int scaleQuestions = 0;
};

} // namespace

TEST_F(GradingTabTest, TheAssessmentListDrivesTheSchemeTree)
{
    // The assessment remembered in the file (2) is current and selected.
    EXPECT_EQ(doc.currentAssessment(), doc.group()->assessments[1].get());
    EXPECT_EQ(panel.list()->currentIndex().row(), 1);
    EXPECT_EQ(tab.schemeModel()->rootIndex().data().toString(), QStringLiteral("Ocena roczna"));

    // Choosing row 0 makes the first assessment current. The group stores the assessment's number,
    // 1, not the row index 0, as the fixture's own Numer assignment also shows.
    panel.list()->setCurrentIndex(panel.model()->index(0));
    EXPECT_EQ(doc.currentAssessment(), assessment());
    EXPECT_EQ(doc.group()->currentAssessment, 1);
    EXPECT_EQ(tab.schemeTree()->currentIndex(), tab.schemeModel()->rootIndex()) << "the root is selected";
    EXPECT_TRUE(tab.schemeTree()->isExpanded(tab.schemeModel()->indexOf(top())));
    // With the root selected, requirements are read-only and neither OK nor adding an expression
    // is possible.
    EXPECT_TRUE(tab.requirementsEdit()->isReadOnly());
    EXPECT_FALSE(tab.requirementsOkButton()->isEnabled());
    EXPECT_FALSE(tab.addExpressionButton()->isEnabled());

    // With no assessment left nothing is selected and the tab is empty.
    doc.setCurrentAssessment(nullptr);
    EXPECT_EQ(tab.schemeModel()->rowCount(), 0);
    EXPECT_FALSE(tab.requirementsEdit()->isEnabled());
}

TEST_F(GradingTabTest, AClickBelowTheAssessmentsKeepsTheCurrentOne)
{
    // A group with one assessment, as most groups are.
    auto group = richGroup();
    group->assessments.resize(1);
    // currentAssessment holds the assessment's Numer, so this is the only assessment left.
    group->currentAssessment = group->assessments[0]->Numer;
    doc.adopt(std::move(group), QString());
    ASSERT_EQ(panel.model()->rowCount(), 1);
    ASSERT_NE(doc.currentAssessment(), nullptr);

    QListView *list = panel.list();
    // A point 3 pixels above the bottom of the viewport, below the only row, checked to hit no
    // item.
    const QPoint below(list->viewport()->width() / 2, list->viewport()->height() - 3);
    ASSERT_FALSE(list->indexAt(below).isValid());
    // A plain click on empty space and then a Ctrl-click on the row must both leave the one
    // assessment current and exactly one row selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualRect(panel.model()->index(0)).center());
    EXPECT_EQ(doc.currentAssessment(), doc.group()->assessments[0].get());
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(tab.schemeModel()->rootIndex().data().toString(), QStringLiteral("Ocena śródroczna"));
}

TEST_F(GradingTabTest, TickingAnExpressionStoresItAndUpdatesPictureAndRecommendations)
{
    doc.setCurrentAssessment(assessment());
    doc.setCurrentStudent(zosia());
    TOcenaElementSch *reading = top()->children[0].get();
    // The advice becomes a recommendation only once the sentence is ticked.
    reading->expressions[0]->studentAdvice = w("Ćwicz litery");
    selectNode(reading);
    EXPECT_EQ(doc.currentElement(), reading);
    EXPECT_EQ(image(reading), ImageNotTicked);
    EXPECT_EQ(tab.recommendationsModel()->rowCount(), 0);

    // A click on the check box.
    ExpressionListView *list = tab.expressionList();
    ASSERT_EQ(tab.expressionModel()->rowCount(), 1);
    const QRect item = list->visualRect(tab.expressionModel()->index(0));
    // 8 pixels in from the row's top-left corner lands on the check box, so the click ticks the
    // sentence rather than only selecting it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.topLeft() + QPoint(8, 8));
    EXPECT_EQ(FindAssignment(*reading, *zosia())->ticks.size(), 1u);
    EXPECT_EQ(image(reading), ImageTicked);
    EXPECT_TRUE(doc.modified());
    ASSERT_EQ(tab.recommendationsModel()->rowCount(), 2);
    // The advice appears with a full stop added, under the second top-level row, and that row is
    // expanded.
    EXPECT_EQ(tab.recommendationsModel()->index(0, 0, tab.recommendationsModel()->index(1, 0)).data().toString(),
        QStringLiteral("Ćwicz litery."));
    EXPECT_TRUE(tab.recommendationsView()->isExpanded(tab.recommendationsModel()->index(1, 0)));

    // Space on the selected sentence, and "Zaznacz / odznacz".
    list->setCurrentIndex(tab.expressionModel()->index(0));
    // Space unticks the selected sentence and the menu action ticks it again, so both ways toggle
    // the same tick.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(FindAssignment(*reading, *zosia())->ticks.empty());
    tab.zaznaczOdznacz()->trigger();
    EXPECT_EQ(FindAssignment(*reading, *zosia())->ticks.size(), 1u);
}

TEST_F(GradingTabTest, AssessedOrNotForOneOrEveryStudentOnlyFromTheFocusedTree)
{
    doc.setCurrentAssessment(assessment());
    doc.setCurrentStudent(zosia());
    selectNode(top());
    // The requirements edit has the focus and the dispatch is told that no control is focused; the
    // not-assessed commands stay disabled until the tree is focused.
    tab.requirementsEdit()->setFocus();
    QApplication::processEvents();
    dispatch.setFocusedControl(EditControl::None);
    EXPECT_FALSE(tab.niePodlegaOcenianiu()->isEnabled());
    // The legend names the levels of the element's scale.
    EXPECT_TRUE(tab.levelLegend()->isVisibleTo(&window));
    EXPECT_TRUE(tab.levelLegend()->text().contains(QStringLiteral("słabo")));
    EXPECT_TRUE(tab.levelLegend()->text().contains(QStringLiteral("dobrze")));
    focusTree();
    EXPECT_TRUE(tab.niePodlegaOcenianiu()->isEnabled());
    EXPECT_TRUE(tab.niePodlegaOcenianiuWszyscy()->isEnabled());

    // Marking every student not assessed keeps their ticks but makes the sentences untickable.
    tab.niePodlegaOcenianiuWszyscy()->trigger();
    EXPECT_EQ(image(top()), ImageNotAssessed);
    EXPECT_FALSE(tab.expressionModel()->isTickable());
    EXPECT_EQ(FindAssignment(*top(), *zosia())->ticks.size(), 2u) << "ticks stay";
    // Marking the element assessed again applies only to the current student; the second student
    // stays not assessed.
    tab.podlegaOcenianiu()->trigger();
    EXPECT_TRUE(tab.expressionModel()->isTickable());
    EXPECT_EQ(image(top()), ImageTicked);
    EXPECT_EQ(FindAssignment(*top(), *jan())->state, StateNotAssessed) << "only the current student";

    selectNode(nullptr);
    // Neither command can be used on the root.
    EXPECT_FALSE(tab.podlegaOcenianiuWszyscy()->isEnabled()) << "not on the root";
    doc.setCurrentStudent(nullptr);
    selectNode(top());
    // Without a student, only the command for every student is enabled.
    EXPECT_FALSE(tab.podlegaOcenianiu()->isEnabled()) << "no student";
    EXPECT_TRUE(tab.podlegaOcenianiuWszyscy()->isEnabled());
}

TEST_F(GradingTabTest, TheListOfANotAssessedElementTakesNoFocusAndNoCommand)
{
    // The window must be active for the list to take real focus.
    ASSERT_TRUE(ShowActive(window));
    doc.setCurrentAssessment(assessment());
    doc.setCurrentStudent(zosia());
    selectNode(top());
    ExpressionListView *list = tab.expressionList();
    list->setFocus();
    list->setCurrentIndex(tab.expressionModel()->index(1));
    QApplication::processEvents();
    ASSERT_EQ(dispatch.focusedControl(), EditControl::ExpressionList);
    // The command state with the expression list focused and a sentence selected. The not-assessed
    // change that follows must reset it.
    ASSERT_EQ(dispatch.state(), (EditCommandState{true, true, true, false}));

    // Marked not assessed while the list has the focus and an expression
    // is selected.
    doc.setState(top(), zosia(), false);
    QApplication::processEvents();
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(list->hasFocus());
    EXPECT_NE(dispatch.focusedControl(), EditControl::ExpressionList);
    dispatch.edit();
    dispatch.remove();
    EXPECT_TRUE(editedStage.isEmpty()) << "no expression dialog";
    EXPECT_TRUE(messages.shown.isEmpty()) << "no question about deleting";
    list->setFocus();
    EXPECT_FALSE(list->hasFocus());

    doc.setState(top(), zosia(), true);
    EXPECT_TRUE(list->isEnabled());
}

TEST_F(GradingTabTest, RequirementsAreConfirmedOrOfferedWhenTheElementChanges)
{
    doc.setCurrentAssessment(assessment());
    selectNode(top());
    EXPECT_EQ(tab.requirementsEdit()->toPlainText(), QStringLiteral("Czyta"));
    EXPECT_FALSE(tab.requirementsEdit()->isReadOnly());
    // The blank line is dropped and each requirement is numbered by its line, 1 and 3, and gets
    // the assessment's stage.
    tab.requirementsEdit()->setPlainText(QStringLiteral("a\n\nc"));
    EXPECT_TRUE(tab.requirementsOkButton()->isEnabled());
    tab.requirementsOkButton()->click();
    ASSERT_EQ(top()->requirements.size(), 2u);
    EXPECT_EQ(top()->requirements[0]->Numer, 1);
    EXPECT_EQ(top()->requirements[1]->Numer, 3);
    EXPECT_EQ(top()->requirements[1]->stage, assessment()->stage);
    EXPECT_FALSE(tab.requirementsOkButton()->isEnabled());

    // Typed but not confirmed: kept on "Tak" when another node is chosen.
    tab.requirementsEdit()->setPlainText(QStringLiteral("nowe"));
    // Typed but not confirmed, the text is offered when another node is chosen. "Tak" replaces the
    // two stored requirements with the single "nowe".
    messages.answers = {MessageResult::Yes};
    selectNode(top()->children[0].get());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Czy zachować zmiany w wymaganiach-oczekiwaniach?"));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Pytanie"));
    EXPECT_EQ(top()->requirements.size(), 1u);
    EXPECT_EQ(FromWin1250(top()->requirements[0]->text), QStringLiteral("nowe"));
    EXPECT_TRUE(tab.requirementsEdit()->toPlainText().isEmpty()) << "the child has none";

    // Before saving: Anuluj stops, Nie drops.
    tab.requirementsEdit()->setPlainText(QStringLiteral("x"));
    messages.answers = {MessageResult::Cancel};
    EXPECT_FALSE(tab.confirmPendingRequirements());
    EXPECT_EQ(messages.shown.last().buttons, MessageButtons::YesNoCancel);
    messages.answers = {MessageResult::No};
    EXPECT_TRUE(tab.confirmPendingRequirements());
    EXPECT_TRUE(top()->children[0]->requirements.empty());
    EXPECT_TRUE(tab.confirmPendingRequirements()) << "nothing left to ask";
}

TEST_F(GradingTabTest, ElementsAreAddedRenamedMovedAndDeletedThroughTheDispatch)
{
    doc.setCurrentAssessment(assessment());
    selectNode(top());
    focusTree();
    EXPECT_EQ(dispatch.state(), (EditCommandState{true, true, true, true}));

    // Adding appends a child to the current element, makes it current and opens its name for
    // typing.
    dispatch.add();
    TOcenaElementSch *added = top()->children.back().get();
    EXPECT_EQ(doc.currentElement(), added);
    EXPECT_TRUE(tab.schemeTree()->isRenaming()) << "its name is open for typing";
    auto *editor = tab.schemeTree()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Pisanie"));
    // Stores the text of the open editor as the element's name.
    tab.commitOpenEditor();
    EXPECT_EQ(added->name, w("Pisanie"));
    // The editor had the focus, so the tree gets it back before the move commands.
    tab.schemeTree()->setFocus();
    focusTree();

    dispatch.moveUp();
    EXPECT_EQ(top()->children[0].get(), added);
    EXPECT_EQ(doc.currentElement(), added);
    dispatch.moveUp();
    EXPECT_EQ(top()->children[0].get(), added) << "the first stays first";

    // The delete question defaults to No; answering No keeps both children, answering Yes removes
    // the new one.
    messages.answers = {MessageResult::No};
    dispatch.remove();
    EXPECT_EQ(messages.shown.last().text,
        QStringLiteral("Czy na pewno usunąć element schematu \"Pisanie\" wraz ze wszystkimi elementami podrzędnymi?"));
    EXPECT_EQ(messages.shown.last().defaultButton, MessageResult::No);
    EXPECT_EQ(top()->children.size(), 2u);
    messages.answers = {MessageResult::Yes};
    dispatch.remove();
    EXPECT_EQ(top()->children.size(), 1u);

    // The root can only be added to.
    selectNode(nullptr);
    // On the root the dispatch allows adding only, and renaming fails.
    EXPECT_EQ(dispatch.state(), (EditCommandState{true, false, false, true}));
    EXPECT_FALSE(tab.schemeTree()->renameCurrent());
}

TEST_F(GradingTabTest, ExpressionsAreAddedEditedAndDeletedWithTheirTicksRenumbered)
{
    doc.setCurrentAssessment(assessment());
    doc.setCurrentStudent(zosia());
    TOcenaElementSch *behaviour = assessment()->elements[1].get(); // no scale, no expressions
    selectNode(behaviour);
    EXPECT_TRUE(tab.addExpressionButton()->isEnabled());

    // An element without a scale asks for one first; refused, it gets neither a scale nor an
    // expression.
    scaleAnswer = false;
    tab.addExpressionButton()->click();
    EXPECT_EQ(scaleQuestions, 1) << "an element without a scale asks for one first";
    EXPECT_EQ(behaviour->scale, NoScale);
    EXPECT_TRUE(behaviour->expressions.empty());

    scaleAnswer = true;
    // The chooser's last scale is number 5, named "punktowa". The dialog receives the assessment's
    // stage, "klasa II".
    tab.addExpressionButton()->click();
    EXPECT_EQ(behaviour->scale, 5);
    EXPECT_EQ(FromWin1250(behaviour->scaleName), QStringLiteral("punktowa"));
    ASSERT_EQ(behaviour->expressions.size(), 1u);
    EXPECT_EQ(editedStage, QStringLiteral("klasa II")) << "the stage is fixed";
    EXPECT_EQ(behaviour->expressions[0]->stage, assessment()->stage);
    EXPECT_EQ(tab.expressionModel()->rowCount(), 1);
    EXPECT_EQ(tab.expressionModel()->index(0).data().toString(), QStringLiteral("Uczennica śpiewa."));

    // Deleting the second of four expressions turns ticks 0, 1, 3 into 0, 2.
    selectNode(top());
    top()->expressions.push_back(makeExpression(4, 0, "$M tańczy"));
    FindAssignment(*top(), *zosia())->ticks.clear();
    // Sentences 0, 1 and 3 of four are ticked. Deleting sentence 1 drops its tick and shifts 3
    // down to 2, leaving 0 and 2.
    doc.setTicks(top(), zosia(), {true, true, false, true});
    ExpressionListView *list = tab.expressionList();
    list->setFocus();
    dispatch.setFocusedControl(EditControl::ExpressionList);
    list->setCurrentIndex(tab.expressionModel()->index(1));
    EXPECT_EQ(dispatch.state(), (EditCommandState{true, true, true, false}));
    messages.answers = {MessageResult::Yes};
    dispatch.remove();
    EXPECT_TRUE(messages.shown.last().text.startsWith(
        QStringLiteral("Czy na pewno usunąć wyrażenie oceniające poniższej treści?\r\n$M pisze")));
    std::vector<std::int32_t> ticks(FindAssignment(*top(), *zosia())->ticks.begin(),
        FindAssignment(*top(), *zosia())->ticks.end());
    EXPECT_EQ(ticks, (std::vector<std::int32_t>{0, 2}));

    // Editing changes the text shown; Cancel changes nothing.
    list->setCurrentIndex(tab.expressionModel()->index(0));
    // A refused dialog leaves the text as it was.
    expressionAnswer = false;
    dispatch.edit();
    EXPECT_EQ(FromWin1250(top()->expressions[0]->text), QStringLiteral("$M czyta płynnie"));
    expressionAnswer = true;
    dispatch.edit();
    // The dialog receives the scale of the edited element, scale 2 of the assessment.
    EXPECT_EQ(editedScale, assessment()->findScale(2));
    EXPECT_NE(editedScale, nullptr);
    EXPECT_EQ(tab.expressionModel()->index(0).data().toString(), QStringLiteral("Uczennica śpiewa."));

    // Without scales the assessment can take no new expression.
    assessment()->scales.reset();
    tab.addExpressionButton()->click();
    EXPECT_EQ(messages.texts().last(), NoSchemeForExpressionText());
    EXPECT_EQ(top()->expressions.size(), 3u);
}

TEST_F(GradingTabTest, LongSentencesTakeSeveralLinesInTheCheckList)
{
    doc.setCurrentAssessment(assessment());
    doc.setCurrentStudent(zosia());
    top()->expressions[0]->text = w("$M czyta płynnie i ze zrozumieniem krótkie teksty, chętnie odpowiada na pytania "
                                    "do tekstu, opowiada o przeczytanej lekturze własnymi słowami i poprawnie "
                                    "wskazuje w tekście fragmenty na zadany temat.");
    // The document is told about the changed text so the list can measure the row again.
    doc.expressionEdited(top(), 0);
    selectNode(top());
    window.resize(700, 600);
    QApplication::processEvents();
    ExpressionListView *list = tab.expressionList();
    const QRect first = list->visualRect(tab.expressionModel()->index(0));
    const QRect third = list->visualRect(tab.expressionModel()->index(2));
    // The long first sentence wraps, so its row is at least twice as tall as the third row, with 2
    // pixels of slack. Its right edge stays inside the viewport instead of running past it.
    EXPECT_GE(first.height(), 2 * third.height() - 2);
    EXPECT_LE(first.right(), list->viewport()->width());
}
