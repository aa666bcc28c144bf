/*
 * Drives the main window through undo and redo of group changes. It checks that the Cofnij and
 * Ponow actions carry the step's description, that the grading, student and assessment views show
 * the group as it was after each step, and that the modified flag turns false again when undo
 * reaches the state the group was opened in. Each test builds its own environment, message
 * recorder and shown window, then adopts richGroup into the window's document before acting. Steps
 * are made either by input events on the widgets or by calling the document's operations directly,
 * and the results are read back through the views' models.
 */
#include "MainWindowTestSupport.h"
#include "WidgetTestApp.h"
#include "group_fixture.h"

#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/grading/AssessmentPanel.h"
#include "mainwindow/grading/ExpressionListView.h"
#include "mainwindow/grading/GradingTab.h"
#include "mainwindow/grading/SchemeTreeView.h"
#include "mainwindow/grading/models/ExpressionListModel.h"
#include "mainwindow/grading/models/GradingIcons.h"
#include "mainwindow/grading/models/SchemeTreeModel.h"
#include "mainwindow/students/StudentTree.h"
#include "mainwindow/summary/SummaryTab.h"

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace werdana;
using namespace group_fixture;

// A click on the first expression ticks it for the current student and element, and the scheme
// tree shows this as ImageTicked; Ctrl+Z with focus in the list takes the tick back and
// Ctrl+Shift+Z puts it back.
TEST(UndoRedoWindow, ATickUndoneWithCtrlZLeavesTheViewAndTypingComesFirst)
{
    MainWindowEnv e;
    MessageRecorder messages;
    MainWindow window;
    window.resize(1100, 760);
    ShowActive(window);
    GroupDocument &doc = window.document();
    doc.adopt(richGroup(), QString());
    TUczen *zosia = doc.group()->students[0].get();
    TOcenaElementSch *reading = doc.currentAssessment()->elements[0]->children[0].get();
    // The current student and the current element must both be set before the click, since the
    // tick is recorded for this pair.
    doc.setCurrentStudent(zosia);
    window.tabs()->setCurrentIndex(MainWindow::TabOceny);
    GradingTab &tab = window.gradingTab();
    // Choosing reading in the scheme tree is what makes it the document's current element, checked
    // once the pending events are processed.
    tab.schemeTree()->setCurrentIndex(tab.schemeModel()->indexOf(reading));
    QApplication::processEvents();
    ASSERT_EQ(doc.currentElement(), reading);
    QAction *undo = window.actions().Cofnij;
    QAction *redo = window.actions().Ponow;
    // Nothing has been done yet, so undo is disabled and its text carries no step name.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Cofnij"));

    ExpressionListView *list = tab.expressionList();
    const QModelIndex sentence = tab.expressionModel()->index(0);
    const auto image = [&] { return tab.schemeModel()->indexOf(reading).data(SchemeTreeModel::ImageRole).toInt(); };
    // The click lands 8 pixels right and 8 pixels down from the sentence row's top-left corner,
    // inside the row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(sentence).topLeft() + QPoint(8, 8));
    ASSERT_EQ(image(), ImageTicked);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), QStringLiteral("&Cofnij: zaznaczenie wyrażenia"));
    // Pictures for a person to look at, when WERDANA_SHOT_DIR names a folder.
    if (const QString folder = qEnvironmentVariable("WERDANA_SHOT_DIR"); !folder.isEmpty()) {
        window.grab().save(folder + QStringLiteral("/cofnij_pasek.png"));
        if (auto *menu = window.findChild<QMenu *>(QStringLiteral("MenuEdycja"))) {
            menu->popup(window.mapToGlobal(QPoint(40, 20)));
            QApplication::processEvents();
            menu->grab().save(folder + QStringLiteral("/cofnij_menu.png"));
            menu->hide();
        }
    }

    // Focus is put in the list so the key clicks are delivered there.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    // Undoing the only tick removes the whole assignment, not just the tick inside it.
    EXPECT_EQ(FindAssignment(*reading, *zosia), nullptr) << "the tick made the assignment";
    EXPECT_EQ(image(), ImageNotTicked);
    EXPECT_EQ(sentence.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(doc.modified()) << "back where the group was opened";
    EXPECT_EQ(redo->text(), QStringLiteral("P&onów: zaznaczenie wyrażenia"));

    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(image(), ImageTicked);
    EXPECT_EQ(sentence.data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // In a text box "Cofnij" takes back the typing first, then the group's step.
    QPlainTextEdit *box = tab.requirementsEdit();
    ASSERT_FALSE(box->isReadOnly());
    const QString typed = box->toPlainText();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("x"));
    // The first trigger takes back only the typed x and leaves the tick; the second reaches the
    // group's step and removes the tick.
    undo->trigger();
    EXPECT_EQ(box->toPlainText(), typed);
    EXPECT_EQ(image(), ImageTicked);
    undo->trigger();
    EXPECT_EQ(image(), ImageNotTicked);
}

// Steps that take rows out of the views and put them back: each view shows
// the group as it was, with the same records.
TEST(UndoRedoWindow, StructuralStepsUndoneGiveTheViewsTheirRowsBack)
{
    MainWindowEnv e;
    MessageRecorder messages;
    MainWindow window;
    window.resize(1100, 760);
    ShowActive(window);
    GroupDocument &doc = window.document();
    doc.adopt(richGroup(), QString());
    window.tabs()->setCurrentIndex(MainWindow::TabOceny);
    GradingTab &tab = window.gradingTab();
    TOcena *annual = doc.currentAssessment();
    TOcenaElementSch *top = annual->elements[0].get();
    TOcenaElementSch *reading = top->children[0].get();
    QAction *undo = window.actions().Cofnij;
    QAction *redo = window.actions().Ponow;
    QAbstractItemModel *students = window.studentTree().model();
    // Counts the students as the children of the student tree's first top-level row, the group.
    const auto studentRows = [&] { return students->rowCount(students->index(0, 0)); };
    const int classSize = studentRows();

    // Adding a student and undoing it must return the student tree to its earlier row count.
    auto added = AddStudent(*doc.group());
    added->pd(PdNazwisko) = w("Wiśniewski");
    added->pd(PdImie) = w("Adam");
    doc.addStudent(std::move(added));
    EXPECT_EQ(studentRows(), classSize + 1);
    EXPECT_EQ(undo->text(), QStringLiteral("&Cofnij: dodanie ucznia Wiśniewski Adam"));
    undo->trigger();
    EXPECT_EQ(studentRows(), classSize);

    tab.schemeTree()->setCurrentIndex(tab.schemeModel()->indexOf(reading));
    ASSERT_EQ(doc.currentElement(), reading);
    // Removing the top element takes reading, the current element, with it, so its index becomes
    // invalid; undo must put reading back under the same top.
    doc.removeElement(annual, top);
    EXPECT_FALSE(tab.schemeModel()->indexOf(reading).isValid());
    EXPECT_EQ(undo->text(), QStringLiteral("&Cofnij: usunięcie elementu schematu Kompetencje edukacji"));
    undo->trigger();
    EXPECT_EQ(tab.schemeModel()->indexOf(reading).parent(), tab.schemeModel()->indexOf(top));

    QAbstractItemModel *assessments = window.assessmentPanel().list()->model();
    // The rich group has two assessments. Removing the first leaves one row in the assessment
    // panel; undo puts it back first with its name, and redo removes it again.
    doc.removeAssessment(doc.group()->assessments[0].get());
    EXPECT_EQ(assessments->rowCount(), 1);
    undo->trigger();
    ASSERT_EQ(assessments->rowCount(), 2);
    EXPECT_EQ(assessments->index(0, 0).data().toString(), QStringLiteral("Ocena śródroczna (klasa II)"));
    redo->trigger();
    EXPECT_EQ(assessments->rowCount(), 1);
}

// Text typed into the summary memo becomes a single undo step only when focus leaves the memo;
// undo restores the earlier text and clears the modified flag.
TEST(UndoRedoWindow, SummaryTextTypedIsOneStepAndUndoShowsTheTextBefore)
{
    MainWindowEnv e;
    MessageRecorder messages;
    MainWindow window;
    window.resize(1100, 760);
    ShowActive(window);
    GroupDocument &doc = window.document();
    doc.adopt(richGroup(), QString());
    TUczen *jan = doc.group()->students[1].get();
    doc.setCurrentStudent(jan);
    window.tabs()->setCurrentIndex(MainWindow::TabSwiadectwo); // the rest of the start first
    window.tabs()->setCurrentIndex(MainWindow::TabZestawienie);
    QApplication::processEvents();
    QPlainTextEdit *memo = window.summaryTab().memo();
    ASSERT_TRUE(memo->isEnabled());
    const QString before = memo->toPlainText();

    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("Jan czyta"));
    window.tabs()->setFocus(); // leaving the memo stores its text
    QApplication::processEvents();
    // The step's description names the student with the surname first.
    EXPECT_EQ(window.actions().Cofnij->text(), QStringLiteral("&Cofnij: zmiana treści raportu ucznia Nowak Jan"));
    EXPECT_TRUE(doc.modified());

    window.actions().Cofnij->trigger();
    EXPECT_EQ(memo->toPlainText(), before);
    EXPECT_FALSE(doc.modified());
    window.actions().Ponow->trigger();
    EXPECT_EQ(memo->toPlainText(), before + QStringLiteral("Jan czyta"));
}
