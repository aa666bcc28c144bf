#pragma once

// The undoable changes of an open group. Each command holds what the change
// replaced and what it put in its place, and applies either through the
// group document, signalling as the change itself does, so the views follow
// an undo exactly as they followed the change.
//
// Commands keep pointers to the group's students, assessments and elements.
// That is sound because every change that could destroy one of them either
// is itself a command that keeps the object alive (a removed student) or
// clears the history.

#include "group/Group.h"

#include <QString>
#include <QUndoCommand>

#include <memory>
#include <optional>
#include <vector>

namespace werdana {

class GroupDocument;

// --- Snapshots --------------------------------------------------------------

// One student's assignment in one element, or its absence, and its place.
struct AssignmentSnapshot
{
    std::int32_t student = -1;
    int index = -1;
    std::optional<TPrzypisanieOcen> assignment;
};

AssignmentSnapshot SnapshotAssignment(const TOcenaElementSch &element, std::int32_t student);
// Puts the assignment back as it was, keeping the existing record (and its
// address) when there is one.
void RestoreAssignment(TOcenaElementSch &element, const AssignmentSnapshot &snapshot);

// Everything a certificate edit of one student in one assessment may touch:
// the student's certificate data and text formats (all assessments: the
// lists are small) and the assessment's class values.
struct CertificateSnapshot
{
    TList<TUczenWypDok> data;
    TList<TDokFormatWrapper> formats;
    TList<TOcenaWypPola> classValues;

    // The snapshot as the group file would store it, for comparing.
    std::string bytes() const;
};

CertificateSnapshot SnapshotCertificate(const TUczen &student, const TOcena &assessment);
void RestoreCertificate(TUczen &student, TOcena &assessment, const CertificateSnapshot &snapshot);

// --- Commands ---------------------------------------------------------------

// The first redo, run by QUndoStack::push, is skipped when the document has
// applied the change already.
class GroupCommand : public QUndoCommand
{
public:
    GroupCommand(GroupDocument &document, const QString &text, bool alreadyApplied);

    void undo() final { apply(false); }
    void redo() final;

protected:
    virtual void apply(bool forward) = 0;

    GroupDocument &m_document;

private:
    bool m_skipRedo;
};

// Ticks and assessed states of one element: one student's, or (student null)
// every student's.
class AssignmentsCommand : public GroupCommand
{
public:
    AssignmentsCommand(GroupDocument &document, const QString &text, TOcenaElementSch *element, TUczen *student,
        std::vector<AssignmentSnapshot> before, std::vector<AssignmentSnapshot> after);

protected:
    void apply(bool forward) override;

private:
    TOcenaElementSch *m_element;
    TUczen *m_student;
    std::vector<AssignmentSnapshot> m_before;
    std::vector<AssignmentSnapshot> m_after;
};

// The scale of an element.
class ElementScaleCommand : public GroupCommand
{
public:
    struct Scale
    {
        std::int32_t numer = NoScale;
        std::string name;
    };

    ElementScaleCommand(GroupDocument &document, TOcenaElementSch *element, Scale before, Scale after);

protected:
    void apply(bool forward) override;

private:
    TOcenaElementSch *m_element;
    Scale m_before;
    Scale m_after;
};

// A student's certificate data in one assessment (typed, filled, cleared,
// text formats).
class CertificateCommand : public GroupCommand
{
public:
    CertificateCommand(GroupDocument &document, const QString &text, TUczen *student, TOcena *assessment,
        CertificateSnapshot before, CertificateSnapshot after);

protected:
    void apply(bool forward) override;

private:
    TUczen *m_student;
    TOcena *m_assessment;
    CertificateSnapshot m_before;
    CertificateSnapshot m_after;
};

// Removes a student with every assignment of it. The removed records are
// kept, not copied, so that undo puts back the very same student (earlier
// commands refer to it) in its place.
class RemoveStudentCommand : public GroupCommand
{
public:
    RemoveStudentCommand(GroupDocument &document, TUczen *student);
    ~RemoveStudentCommand() override;

protected:
    void apply(bool forward) override;

private:
    struct RemovedAssignment
    {
        TOcenaElementSch *element;
        int index;
        std::unique_ptr<TPrzypisanieOcen> assignment;
    };

    void remove();
    void putBack();

    TUczen *m_student;
    int m_index = -1;
    std::unique_ptr<TUczen> m_removed;
    std::vector<RemovedAssignment> m_assignments;
};

// "Kowalski Jan": how the captions name a student.
QString StudentCaption(const TUczen &student);

} // namespace werdana
