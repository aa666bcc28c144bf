/*
 * Runs the student and group commands against the GroupDocument. Each command reads the current
 * student or group from the document and runs a dialog on it. The change then goes back through a
 * document call: addStudent, studentEdited, removeStudent or groupDataEdited, which receive the
 * state from before the edit where one is kept. attach connects a tree's actions to these slots.
 */
#include "mainwindow/students/StudentCommands.h"

#include "mainwindow/students/GroupDataForm.h"
#include "mainwindow/students/StudentDataForm.h"
#include "mainwindow/students/StudentTree.h"

#include "core/Messages.h"
#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"

#include <QAction>

namespace werdana {

StudentCommands::StudentCommands(GroupDocument &document, QWidget *dialogParent, QObject *parent)
    : QObject(parent), m_document(document), m_dialogParent(dialogParent)
{
}

void StudentCommands::attach(StudentTree *tree)
{
    connect(tree->addAction(), &QAction::triggered, this, &StudentCommands::addStudent);
    connect(tree->editAction(), &QAction::triggered, this, &StudentCommands::editCurrent);
    connect(tree->deleteAction(), &QAction::triggered, this, &StudentCommands::deleteStudent);
}

int StudentCommands::addStudent()
{
    // Each pass makes one student and shows the dialog in add mode, so one call can add several:
    // for example, "Dodaj kolejnego ucznia" followed by OK gives two passes and returns 2.
    int added = 0;
    for (;;) {
        // A missing group ends the loop with the count reached so far.
        TWerdana *group = m_document.group();
        if (!group)
            return added;
        // The new student is held here and reaches the document only after the dialog is
        // confirmed.
        std::unique_ptr<TUczen> student = AddStudent(*group);
        bool nameFormsChanged = false;
        const auto result = TDaneUczniaWDN::Run(m_dialogParent, *student, true, *group, &nameFormsChanged);
        if (result == TDaneUczniaWDN::Cancelled)
            return added; // the new student goes with its name forms
        // The document takes ownership and returns the appended student, which then becomes
        // current.
        TUczen *appended = m_document.addStudent(std::move(student));
        m_document.setCurrentStudent(appended);
        ++added;
        if (result != TDaneUczniaWDN::ConfirmedAddAnother)
            return added;
    }
}

bool StudentCommands::editStudent()
{
    TUczen *student = m_document.currentStudent();
    TWerdana *group = m_document.group();
    if (!student || !group)
        return false;
    // The snapshot is taken before the dialog because the dialog writes straight into the student.
    const StudentData before = TakeStudentData(*student);
    bool nameFormsChanged = false;
    const auto result = TDaneUczniaWDN::Run(m_dialogParent, *student, false, *group, &nameFormsChanged);
    // The name forms are changed at once even when the data are cancelled;
    // the group then differs from its file all the same.
    if (result != TDaneUczniaWDN::Cancelled || nameFormsChanged)
        m_document.studentEdited(student, before);
    // The return value reflects only the data dialog, so cancelled data with changed name forms
    // report an edit to the document yet return false.
    return result != TDaneUczniaWDN::Cancelled;
}

bool StudentCommands::editCurrent()
{
    if (!m_document.isOpen())
        return false;
    // With no current student, which is the case on the group node, editing means the group data.
    return m_document.currentStudent() ? editStudent() : editGroupData();
}

bool StudentCommands::deleteStudent()
{
    TUczen *student = m_document.currentStudent();
    if (!student || !m_document.isOpen())
        return false;
    const QString question = QStringLiteral("Czy na pewno usunąć dane ucznia ") + FromWin1250(student->pd(PdImie)) +
        QLatin1Char(' ') + FromWin1250(student->pd(PdNazwisko)) + QStringLiteral(" ?");
    // No is the default button, so a stray Enter does not delete the student.
    if (ShowMessage(question, QStringLiteral("Ostrzeżenie"), MessageKind::Warning, MessageButtons::YesNo,
            MessageResult::No) != MessageResult::Yes)
        return false;
    m_document.removeStudent(student);
    return true;
}

bool StudentCommands::editGroupData()
{
    TWerdana *group = m_document.group();
    if (!group)
        return false;
    // The snapshot is taken before Run because the dialog writes into the group on OK.
    const GroupData before = TakeGroupData(*group);
    if (!TDaneGrupy::Run(m_dialogParent, *group))
        return false;
    m_document.groupDataEdited(before);
    return true;
}

} // namespace werdana
