#pragma once

// The open group of the main program: at most one TWerdana with its file
// path, its modified flag and the window's current selection (student,
// assessment, element). Every change of the group goes through this object,
// which signals what changed; the views listen instead of reaching into each
// other. QtCore only, so that tests and tools can drive it without a window.

#include "group/Group.h"
#include "group/GroupCommands.h"

#include <QObject>
#include <QString>

class QUndoStack;

#include <memory>
#include <string>
#include <vector>

namespace werdana {

class GroupDocument : public QObject
{
    Q_OBJECT

public:
    explicit GroupDocument(QObject *parent = nullptr);
    ~GroupDocument() override;

    bool isOpen() const { return m_group != nullptr; }
    TWerdana *group() const { return m_group.get(); }
    // Empty for a group that was never saved.
    QString path() const { return m_path; }
    // The file name without folder; empty without a path.
    QString fileName() const;
    // Unsaved changes: a change the history cannot undo, or the history away
    // from the point of the last save.
    bool modified() const { return m_modified; }

    // The undo history of the open group. Opening, creating, adopting or
    // closing a group starts it anew; a change made outside it (one that has
    // no command yet) clears it, so nothing older can be undone wrongly.
    QUndoStack *history() const { return m_history; }
    // The most steps the history keeps (1 to 10000); takes effect when the
    // history next starts anew.
    void setHistoryLimit(int steps);

    // --- Lifecycle (no questions asked: the window asks before calling) ----

    // A new empty group with that name (Windows-1250), never saved, clean.
    void newGroup(const std::string &name);
    // Takes a group read elsewhere (a group file, an SOU import).
    void adopt(std::unique_ptr<TWerdana> group, const QString &path, bool modified = false);
    // Reads a group file and adopts it. On a damaged or unreadable file the
    // document is left as it was and the error (already logged) is returned
    // in errorText; true on success.
    bool load(const QString &path, QString *errorText = nullptr);
    // Writes the group to path, the previous file set aside first. With
    // remember the path becomes the group's path and the group is clean; a
    // failure keeps path and modified flag and returns false with the
    // user's message in errorText.
    bool saveAs(const QString &path, bool remember = true, QString *errorText = nullptr);
    bool save(QString *errorText = nullptr) { return saveAs(m_path, true, errorText); }
    // Drops the group and the selection.
    void close();

    // true: a change made outside the history (it clears the history);
    // false: the group as it is now counts as saved.
    void setModified(bool modified = true);

    // --- Current selection ---------------------------------------------------

    TUczen *currentStudent() const { return m_currentStudent; }
    TOcena *currentAssessment() const { return m_currentAssessment; }
    TOcenaElementSch *currentElement() const { return m_currentElement; }
    // The current student's assignment in the current element, if any.
    TPrzypisanieOcen *currentAssignment() const;

    void setCurrentStudent(TUczen *student);
    // Also remembers the assessment in the group (currentAssessment), which
    // is stored in the file; clears the current element when it belongs to
    // another assessment.
    void setCurrentAssessment(TOcena *assessment);
    void setCurrentElement(TOcenaElementSch *element);

    // --- Group data ----------------------------------------------------------

    // Call after the group's own data (name, assessor) were edited in place;
    // before is what they were (TakeGroupData), to undo to. Without it the
    // edit cannot be undone and clears the history.
    void groupDataEdited(const GroupData &before);
    void groupDataEdited();

    // --- Students -------------------------------------------------------------

    // Appends a student made with AddStudent; returns it.
    TUczen *addStudent(std::unique_ptr<TUczen> student);
    // Call after a student's data were edited in place; before as taken by
    // TakeStudentData when the edit began. Without it the history clears.
    void studentEdited(TUczen *student, const StudentData &before);
    void studentEdited(TUczen *student);
    // Removes the student with every assignment of it.
    void removeStudent(TUczen *student);
    // Call after students were taken over from another group, appended
    // from index first on: one step to undo.
    void studentsTakenOver(std::size_t first);
    // Call after students came from elsewhere with other changes (an
    // import): the history clears.
    void studentsAdded();

    // --- Assessments ----------------------------------------------------------

    TOcena *addAssessment(std::unique_ptr<TSchematOceniania> scheme, const std::string &schemeFileName,
        const std::string &name, std::int32_t stage, const std::string &stageName);
    // Call after the assessment's own data were edited in place; before as
    // taken by TakeAssessmentData. Without it the history clears.
    void assessmentEdited(TOcena *assessment, const AssessmentData &before);
    void assessmentEdited(TOcena *assessment);
    // Call after an assessment made elsewhere (an import) was appended to
    // the group.
    void assessmentAppended(TOcena *assessment);
    void removeAssessment(TOcena *assessment);

    // --- Elements ---------------------------------------------------------------

    // Null, changing nothing, when the new element would be nested deeper
    // than the readers accept (CanAddElement).
    TOcenaElementSch *addElement(TOcena *assessment, TOcenaElementSch *parent);
    void removeElement(TOcena *assessment, TOcenaElementSch *element);
    bool moveElement(TOcena *assessment, TOcenaElementSch *element, TOcenaElementSch *newParent);
    bool moveElementBy(TOcena *assessment, TOcenaElementSch *element, int delta);
    // Call after an element's name, requirements, scale or expressions were
    // edited in place.
    void elementEdited(TOcenaElementSch *element);
    void renameElement(TOcenaElementSch *element, const std::string &name);
    // Replaces the requirements with the non-empty lines (Windows-1250), each
    // numbered by its line (from 1) and given the assessment's stage.
    void setRequirements(TOcena *assessment, TOcenaElementSch *element, const std::vector<std::string> &lines);
    void setElementScale(TOcenaElementSch *element, const TSkalaOcen &scale);
    // Sets the certificate sections of the assessment's top-level elements,
    // in their order (missing entries clear the link). Marks the group
    // modified even when nothing changed: the user confirmed the links.
    void setSectionLinks(TOcena *assessment, const std::vector<std::string> &sections);

    // --- Expressions -------------------------------------------------------------

    // Appends an expression made with AddExpression (and confirmed).
    TWyrazenieOcen *addExpression(TOcenaElementSch *element, std::unique_ptr<TWyrazenieOcen> expression);
    // Replaces expression `index` of the element with edited.
    bool editExpression(TOcenaElementSch *element, int index, const TWyrazenieOcen &edited);
    // Call after expression `index` of the element was edited in place (the
    // history clears: there is no known state to undo to).
    void expressionEdited(TOcenaElementSch *element, int index);
    // Removes expression `index`, renumbering every assignment's ticks.
    bool removeExpression(TOcenaElementSch *element, int index);

    // --- Assessing ---------------------------------------------------------------

    bool setTicks(TOcenaElementSch *element, TUczen *student, const std::vector<bool> &ticked);
    bool setState(TOcenaElementSch *element, TUczen *student, bool assessed);
    // The same for every student of the group; one ticksChanged(element,
    // nullptr) when anything changed.
    bool setStateForAll(TOcenaElementSch *element, bool assessed);

    // --- Certificate values -------------------------------------------------------

    // Call after a student's certificate values or text formats for the
    // assessment changed (student null: the assessment's class values; both
    // null: any student's in any assessment, as after an import).
    void certificateValuesEdited(TUczen *student, TOcena *assessment);
    // Call after a student's certificate data in the assessment were changed
    // in place (not through the certificate views), before as taken by
    // SnapshotCertificate when the change began; text captions the step.
    void certificateEdited(TUczen *student, TOcena *assessment, CertificateSnapshot before, const QString &text);
    // Composes and stores the five descriptive fields of the student from the
    // ticks of the assessment (FillFields); returns the number of
    // sentences. Throws WerdanaError, storing nothing, on a tick outside its
    // element's expressions.
    int fillCertificateFields(TUczen *student, TOcena *assessment, bool useNameForms);

signals:
    // A group was opened, created or adopted; or closed (isOpen() false).
    void groupReset();
    void modifiedChanged(bool modified);
    void pathChanged(const QString &path);
    void groupDataChanged();

    void studentAdded(werdana::TUczen *student);
    void studentChanged(werdana::TUczen *student);
    void studentAboutToBeRemoved(werdana::TUczen *student);
    void studentRemoved();
    // Several students came at once (import, transfer).
    void studentsReset();

    void assessmentAdded(werdana::TOcena *assessment);
    void assessmentChanged(werdana::TOcena *assessment);
    void assessmentAboutToBeRemoved(werdana::TOcena *assessment);
    void assessmentRemoved();

    // The element tree of the assessment changed shape (add, remove, move).
    void elementsReset(werdana::TOcena *assessment);
    void elementChanged(werdana::TOcenaElementSch *element);
    // Expressions were added, edited, removed (ticks renumbered) or reordered.
    void expressionsChanged(werdana::TOcenaElementSch *element);
    // A student's ticks or state in the element changed; student null: any
    // student's may have.
    void ticksChanged(werdana::TOcenaElementSch *element, werdana::TUczen *student);
    void certificateValuesChanged(werdana::TUczen *student, werdana::TOcena *assessment);

    void currentStudentChanged(werdana::TUczen *student);
    void currentAssessmentChanged(werdana::TOcena *assessment);
    void currentElementChanged(werdana::TOcenaElementSch *element);

public:
    // For the history's commands: after a student's certificate data were put
    // back.
    void certificateRestored(TUczen *student, TOcena *assessment);

private:
    void setPath(const QString &path);
    void resetSelection();
    // A change that has no command: the history cannot undo it.
    void changed();
    void startHistory();
    void updateModified();
    void push(QUndoCommand *command);
    // How the views hear of a student, an assessment, an element or an
    // expression put into the group or taken out of it by the history.
    ListEntryCommand<TUczen>::Hooks studentHooks();
    ListEntryCommand<TOcena>::Hooks assessmentHooks(const std::string &schemeBefore, const std::string &schemeAfter);
    ListEntryCommand<TOcenaElementSch>::Hooks elementHooks(TOcena *assessment);
    ListEntryCommand<TWyrazenieOcen>::Hooks expressionHooks(TOcenaElementSch *element);
    // Before an element that is or holds the current one leaves the tree.
    void elementLeaving(TOcena *assessment, TOcenaElementSch *element);
    // What the certificate views show now, to undo the next edit of it to.
    void refreshCertificateBaseline();

    std::unique_ptr<TWerdana> m_group;
    QString m_path;
    bool m_modified = false;
    bool m_changedOutsideHistory = false;
    QUndoStack *m_history;
    int m_historyLimit = 200;
    struct CertificateBaseline
    {
        TUczen *student = nullptr;
        TOcena *assessment = nullptr;
        CertificateSnapshot snapshot;
    } m_certificateBaseline;
    TUczen *m_currentStudent = nullptr;
    TOcena *m_currentAssessment = nullptr;
    TOcenaElementSch *m_currentElement = nullptr;
};

} // namespace werdana
