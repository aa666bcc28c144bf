#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace werdana {

class GroupDocument;
class StudentTree;

// The student and group-data commands of the main window, run on the
// document: adding students (again and again while the dialog ends with
// "Dodaj kolejnego ucznia"), editing the current student, deleting it after
// a question, and the group data dialog. Every change goes through the
// document, whose signals bring the tree and the other views up to date.
class StudentCommands : public QObject
{
    Q_OBJECT

public:
    // dialogParent owns the dialogs (the main window).
    StudentCommands(GroupDocument &document, QWidget *dialogParent, QObject *parent = nullptr);

    // Runs the tree's add, edit and delete actions through these commands
    // (the tree's double click runs its edit action).
    void attach(StudentTree *tree);

public slots:
    // Adds students; returns how many were added.
    int addStudent();
    // Edits the current student; true when the data were confirmed.
    bool editStudent();
    // The student table's edit: the current student, or the group data on
    // the group node (no current student).
    bool editCurrent();
    // Deletes the current student after the question; true when deleted.
    bool deleteStudent();
    // "Dane grupy"; true when confirmed. Also the step after New group and
    // after opening an SOU file.
    bool editGroupData();

private:
    GroupDocument &m_document;
    QPointer<QWidget> m_dialogParent;
};

} // namespace werdana
