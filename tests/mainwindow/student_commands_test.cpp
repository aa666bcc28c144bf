/*
 * Tests the student commands and the student tree on a small class adopted into a document.
 * Dialogs are driven by ModalScript steps that run in order on the modal dialogs as they open, so
 * adding, editing, declension, group data and deletion run through without a person. The checks
 * cover the numbering and sorting of new students, cancelling that leaves the saved bytes
 * unchanged, a tree that follows the document's current student, and the tree's menu, sorting and
 * selection. The configuration is reset before and after each test, so a sort criterion stored by
 * one test does not carry into the next.
 */
#include "ClassFixture.h"
#include "MessageRecorder.h"
#include "TempEnv.h"
#include "MainWindowTestSupport.h"
#include "WidgetTestApp.h"

#include "core/Config.h"
#include "core/TConfig.h"
#include "group/GroupOperations.h"
#include "mainwindow/students/DeclensionForm.h"
#include "mainwindow/students/GroupDataForm.h"
#include "mainwindow/students/StudentCommands.h"
#include "mainwindow/students/StudentDataForm.h"
#include "mainwindow/students/StudentTree.h"
#include "mainwindow/students/models/StudentTreeModel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include "mainwindow/students/BirthDateField.h"
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace werdana;
using namespace class_fixture;

namespace {

class StudentCommandsTest : public ::testing::Test
{
protected:
    // First, so that the application exists before any widget member.
    MainWindowEnv env;

    StudentCommandsTest()
    {
        TestApp();
        // Default configuration values, with the config file closed, so each test starts from the
        // same sort criterion.
        Cfg() = ConfigVariables();
        MainConfig().Close();
        // A fixed path gives the document a file name without writing to it; the cancel test
        // relies on it starting unmodified.
        document.adopt(SmallClass(), QStringLiteral("/tmp/klasa.wdn"));
        commands.attach(&tree);
        // Fixes the date the first add dialog starts with, which the first test expects as the
        // first recorded date.
        TDaneUczniaWDN::SetLastBirthDate(QDate(2016, 1, 1));
    }
    ~StudentCommandsTest() override
    {
        Cfg() = ConfigVariables();
        MainConfig().Close();
    }

    static TDaneUczniaWDN *studentDialog(QWidget *w)
    {
        // Uses EXPECT rather than ASSERT because googletest's ASSERT needs a function returning
        // void; a wrong dialog yields nullptr.
        auto *d = qobject_cast<TDaneUczniaWDN *>(w);
        EXPECT_NE(d, nullptr);
        return d;
    }
    // Gives nullptr when the field's control is not a line edit.
    static QLineEdit *edit(TDaneUczniaWDN *d, PersonalField f) { return qobject_cast<QLineEdit *>(d->fieldControl(f)); }

    // A step that types a child and presses the button.
    static ModalScript::Step typeChild(const QString &surname, const QString &firstName, QDate born,
        QPushButton *(TDaneUczniaWDN::*button)() const, QList<QDate> *startDates = nullptr)
    {
        // Captures by value because the step runs later, after typeChild has returned; startDates
        // must stay alive until the script has run.
        return [=](QWidget *w) {
            TDaneUczniaWDN *d = studentDialog(w);
            // Records the date the dialog opened with, before anything is typed.
            if (startDates)
                startDates->append(d->birthDateEdit()->date());
            edit(d, PdNazwisko)->setText(surname);
            edit(d, PdImie)->setText(firstName);
            d->sexBox()->setCurrentIndex(SexMale);
            // Place of birth is an editable combo box, so its edit text is set rather than a line
            // edit's.
            qobject_cast<QComboBox *>(d->fieldControl(PdMiejsceUrodzenia))->setEditText(QStringLiteral("Kraków"));
            d->birthDateEdit()->setDate(born);
            (d->*button)()->click();
        };
    }

    QStringList treeNames() const
    {
        QStringList out;
        const StudentTreeModel *m = tree.studentModel();
        // Only the group node's children, in the tree's current sort order.
        for (int i = 0; i < m->rowCount(m->groupIndex()); ++i)
            out << m->index(i, 0, m->groupIndex()).data().toString();
        return out;
    }

    MessageRecorder messages;
    GroupDocument document;
    StudentTree tree{document};
    // Both are made from document before the constructor body adopts the class.
    StudentCommands commands{document, &tree};
    ModalScript script;
};

TEST_F(StudentCommandsTest, AddAnotherThreeTimesThenCancelAddsThree)
{
    QList<QDate> startDates;
    script.then(typeChild(QStringLiteral("Bąk"), QStringLiteral("Igor"), QDate(2015, 3, 1),
        &TDaneUczniaWDN::addAnotherButton, &startDates));
    script.then(typeChild(QStringLiteral("Cichy"), QStringLiteral("Adam"), QDate(2015, 4, 2),
        &TDaneUczniaWDN::addAnotherButton, &startDates));
    script.then(typeChild(QStringLiteral("Dudek"), QStringLiteral("Ola"), QDate(2015, 5, 3),
        &TDaneUczniaWDN::addAnotherButton, &startDates));
    // The fourth dialog records its start date and is cancelled, which ends the adding.
    script.then([&](QWidget *w) {
        startDates.append(studentDialog(w)->birthDateEdit()->date());
        static_cast<QDialog *>(w)->reject();
    });
    EXPECT_EQ(commands.addStudent(), 3);
    // Each new dialog starts with the last birth date entered: 2016-01-01 from the constructor,
    // then the dates of the three students added.
    EXPECT_EQ(startDates, QList<QDate>({QDate(2016, 1, 1), QDate(2015, 3, 1), QDate(2015, 4, 2), QDate(2015, 5, 3)}));

    TWerdana &group = *document.group();
    // The small class's three students plus the three added; their numbers continue at 4 to 6.
    ASSERT_EQ(group.students.size(), 6u);
    EXPECT_EQ(group.students[3]->Numer, 4);
    EXPECT_EQ(group.students[5]->Numer, 6);
    // The fifth student's date is stored as the text "2015-04-02".
    EXPECT_EQ(group.students[4]->pd(PdDataUrodzenia), "2015-04-02");
    EXPECT_TRUE(document.modified());
    // The tree has the three, sorted, and the last one added is current.
    EXPECT_EQ(treeNames(), QStringList({QStringLiteral("Adamska Ewa"), QStringLiteral("Bąk Igor"),
                               QStringLiteral("Cichy Adam"), QStringLiteral("Dudek Ola"), QStringLiteral("Kowalski Jan"),
                               QStringLiteral("Nowak Zofia")}));
    // The last one added, students[5], becomes current in both the document and the tree.
    EXPECT_EQ(document.currentStudent(), group.students[5].get());
    EXPECT_EQ(tree.currentIndex().data().toString(), QStringLiteral("Dudek Ola"));
}

TEST_F(StudentCommandsTest, CancelLeavesTheGroupUntouched)
{
    // The group's saved bytes before any dialog, compared at the end to prove nothing changed.
    const std::string before = SaveGroupToBytes(*document.group());
    // Adding, cancelled.
    script.then([](QWidget *w) {
        TDaneUczniaWDN *d = studentDialog(w);
        edit(d, PdNazwisko)->setText(QStringLiteral("Nikt"));
        d->reject();
    });
    EXPECT_EQ(commands.addStudent(), 0);

    // Editing, every field changed, cancelled.
    document.setCurrentStudent(document.group()->students[1].get());
    script.then([](QWidget *w) {
        TDaneUczniaWDN *d = studentDialog(w);
        for (int f = 0; f < PersonalDataCount; ++f)
            if (auto *e = qobject_cast<QLineEdit *>(d->fieldControl(PersonalField(f))); e && !e->isReadOnly())
                e->setText(QStringLiteral("1"));
        d->sexBox()->setCurrentIndex(SexFemale);
        d->reject();
    });
    EXPECT_FALSE(commands.editStudent());

    // Group data, cancelled.
    script.then([](QWidget *w) {
        auto *d = qobject_cast<TDaneGrupy *>(w);
        ASSERT_NE(d, nullptr);
        d->nameEdit()->setText(QStringLiteral("Inna"));
        d->reject();
    });
    EXPECT_FALSE(commands.editGroupData());

    EXPECT_EQ(SaveGroupToBytes(*document.group()), before);
    EXPECT_FALSE(document.modified());
    // No pending steps means every dialog really opened and was cancelled.
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(StudentCommandsTest, EditingRenamesAndResortsTheNode)
{
    TUczen *nowak = document.group()->students[0].get();
    // Making the tree node current makes the same student current in the document.
    tree.setCurrentIndex(tree.studentModel()->indexOf(nowak));
    EXPECT_EQ(document.currentStudent(), nowak);
    script.then([](QWidget *w) {
        TDaneUczniaWDN *d = studentDialog(w);
        edit(d, PdNazwisko)->setText(QStringLiteral("Abacka"));
        d->okButton()->click();
    });
    // The tree's edit action (the menu's default, and the double click).
    tree.editAction()->trigger();
    EXPECT_TRUE(document.modified());
    // The new surname sorts first, and the edited node stays current.
    EXPECT_EQ(treeNames().first(), QStringLiteral("Abacka Zofia"));
    EXPECT_EQ(tree.currentIndex().data().toString(), QStringLiteral("Abacka Zofia"));
    EXPECT_EQ(document.currentStudent(), nowak);
}

TEST_F(StudentCommandsTest, DeclensionEditedThenCancelledStillCounts)
{
    TUczen *kowalski = document.group()->students[1].get();
    document.setCurrentStudent(kowalski);
    // The first step opens the declension dialog from inside the student dialog. The second
    // accepts a changed form. The third then cancels the student dialog underneath.
    script.then([](QWidget *w) { studentDialog(w)->declensionButton()->click(); });
    script.then([](QWidget *w) {
        auto *form = qobject_cast<TPrzypadkiForm *>(w);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->caseEdit(0)->text(), QStringLiteral("Jan")) << "the first name offered";
        form->caseEdit(1)->setText(QStringLiteral("Jana"));
        form->accept();
    });
    script.then([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    // The student dialog is still open under the declension dialog: the
    // third step runs when it is the active modal window again.
    EXPECT_FALSE(commands.editStudent());
    ASSERT_EQ(kowalski->nameForms.size(), 6u);
    EXPECT_EQ(kowalski->nameForms[1]->Tekst, "Jana");
    // Cancelling the student dialog does not undo the accepted declension, so the document must
    // still be marked modified.
    EXPECT_TRUE(document.modified()) << "the new forms must not be lost without the save question";
}

TEST_F(StudentCommandsTest, DeletingAsksThenRemovesTheStudentWithItsTicks)
{
    TWerdana &group = *document.group();
    TUczen *kowalski = group.students[1].get();
    tree.setCurrentIndex(tree.studentModel()->indexOf(kowalski));

    // No is answered first, so nothing is removed; Yes follows through the tree's own action.
    messages.answers = {MessageResult::No};
    EXPECT_FALSE(commands.deleteStudent());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Czy na pewno usunąć dane ucznia Jan Kowalski ?"));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Ostrzeżenie"));
    // The warning defaults to No.
    EXPECT_EQ(messages.shown[0].defaultButton, MessageResult::No);
    EXPECT_EQ(group.students.size(), 3u);

    messages.answers = {MessageResult::Yes};
    tree.deleteAction()->trigger();
    EXPECT_EQ(group.students.size(), 2u);
    EXPECT_EQ(document.currentStudent(), nullptr);
    // With no student left current, the group node becomes current, and deleting is disabled
    // there.
    EXPECT_TRUE(tree.isGroupNodeCurrent());
    EXPECT_FALSE(tree.deleteAction()->isEnabled());
    EXPECT_EQ(treeNames(), QStringList({QStringLiteral("Adamska Ewa"), QStringLiteral("Nowak Zofia")}));
    const auto &assignments = group.assessments[0]->elements[0]->assignments;
    ASSERT_EQ(assignments.size(), 1u);
    // One assignment is left under the first element, and it refers to student 1; the deleted
    // student's ticks went with it.
    EXPECT_EQ(assignments[0]->student, 1);
    EXPECT_TRUE(document.modified());
}

TEST_F(StudentCommandsTest, GroupNodeEditsTheGroupData)
{
    tree.setCurrentIndex(tree.studentModel()->groupIndex());
    // The group node allows adding and editing, but not deleting.
    EXPECT_TRUE(tree.canAdd());
    EXPECT_TRUE(tree.canEdit());
    EXPECT_FALSE(tree.canDelete());
    script.then([](QWidget *w) {
        auto *d = qobject_cast<TDaneGrupy *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Dane grupy"));
        EXPECT_EQ(d->nameEdit()->text(), QStringLiteral("Klasa 2b"));
        EXPECT_EQ(d->assessorEdit()->text(), QStringLiteral("Anna Wiśniewska"));
        d->nameEdit()->setText(QStringLiteral("Klasa 3b"));
        d->assessorEdit()->setText(QStringLiteral("Anna Nowak"));
        d->accept();
    });
    tree.editAction()->trigger();
    EXPECT_EQ(document.group()->name, "Klasa 3b");
    EXPECT_EQ(document.group()->assessor, "Anna Nowak");
    EXPECT_EQ(tree.studentModel()->groupIndex().data().toString(), QStringLiteral("Klasa 3b"));
    EXPECT_TRUE(document.modified());
}

TEST_F(StudentCommandsTest, TreeSelectionAndMenu)
{
    // The tree must be shown and active for the mouse events below to reach it.
    ASSERT_TRUE(ShowActive(tree));
    EXPECT_EQ(tree.objectName(), QStringLiteral("DrzewoUczniow"));
    EXPECT_EQ(tree.menu()->objectName(), QStringLiteral("MenuUcznia"));
    EXPECT_EQ(tree.menu()->defaultAction(), tree.editAction());
    EXPECT_TRUE(tree.isGroupNodeCurrent());

    // A right click selects the node under the mouse.
    const QModelIndex kowalski = tree.studentModel()->index(1, 0, tree.studentModel()->groupIndex());
    // A right press moves the current node to the one under the mouse and enables deleting.
    QTest::mousePress(tree.viewport(), Qt::RightButton, {}, tree.visualRect(kowalski).center());
    EXPECT_EQ(document.currentStudent(), document.group()->students[1].get());
    EXPECT_TRUE(tree.deleteAction()->isEnabled());

    // The tree follows the document's current student.
    document.setCurrentStudent(document.group()->students[2].get());
    EXPECT_EQ(tree.currentIndex().data().toString(), QStringLiteral("Adamska Ewa"));

    // It never collapses.
    tree.collapse(tree.studentModel()->groupIndex());
    // Collapsing the group node is undone, so it stays expanded.
    EXPECT_TRUE(tree.isExpanded(tree.studentModel()->groupIndex()));

    // The sort items store the criterion and re-sort.
    tree.sortByNumberAction()->trigger();
    // Sorting by number stores criterion 1 and sorting by name stores 0, and each re-sorts the
    // tree at once.
    EXPECT_EQ(Cfg().kryteriumSortowania, 1);
    EXPECT_TRUE(tree.sortByNumberAction()->isChecked());
    EXPECT_EQ(treeNames().first(), QStringLiteral("Kowalski Jan"));
    tree.sortByNameAction()->trigger();
    EXPECT_EQ(Cfg().kryteriumSortowania, 0);
    EXPECT_EQ(treeNames().first(), QStringLiteral("Adamska Ewa"));

    // A double click runs the edit action.
    script.then([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    const QModelIndex adamska = tree.studentModel()->index(0, 0, tree.studentModel()->groupIndex());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(adamska).center());
    // A click first makes the node current; the double click then opens the edit dialog, which the
    // queued step cancels.
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(adamska).center());
    // No pending step proves the double click opened a dialog.
    EXPECT_EQ(script.pending(), 0);

    // Closing the group leaves an empty tree with nothing to run.
    document.close();
    EXPECT_EQ(tree.studentModel()->rowCount(), 0);
    EXPECT_FALSE(tree.addAction()->isEnabled());
    // After closing, the tree has no rows, and adding and editing are disabled.
    EXPECT_FALSE(tree.editAction()->isEnabled());
}

} // namespace
