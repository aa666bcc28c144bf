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

#include <algorithm>
#include <array>
#include <functional>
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

// What the student's dialog edits: everything of a student but its
// certificate data.
struct StudentData
{
    std::array<std::string, PersonalDataCount> personal;
    std::int32_t sex = SexUnknown;
    std::int32_t voivodeship = VoivodeshipUnknown;
    bool annotation = false;
    std::vector<std::string> nameForms;

    bool operator==(const StudentData &) const = default;
};

StudentData TakeStudentData(const TUczen &student);
void PutStudentData(TUczen &student, const StudentData &data);

// What the group's data dialog edits.
struct GroupData
{
    std::string name;
    std::string assessor;

    bool operator==(const GroupData &) const = default;
};

GroupData TakeGroupData(const TWerdana &group);
void PutGroupData(TWerdana &group, const GroupData &data);

// An assessment's own data (not its elements or values).
struct AssessmentData
{
    std::string name;
    std::int32_t stage = AssessmentNoStage;
    std::string stageName;

    bool operator==(const AssessmentData &) const = default;
};

AssessmentData TakeAssessmentData(const TOcena &assessment);
void PutAssessmentData(TOcena &assessment, const AssessmentData &data);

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

// A part of the group replaced wholesale: put puts either value in place
// and tells the views. The document has put the new value in already.
template <class Value>
class ReplaceCommand : public GroupCommand
{
public:
    using Put = std::function<void(const Value &)>;

    ReplaceCommand(GroupDocument &document, const QString &text, Value before, Value after, Put put)
        : GroupCommand(document, text, true), m_before(std::move(before)), m_after(std::move(after)),
          m_put(std::move(put))
    {
    }

protected:
    void apply(bool forward) override { m_put(forward ? m_after : m_before); }

private:
    Value m_before;
    Value m_after;
    Put m_put;
};

// One record put into a list or taken out of it. While it is out the command
// keeps the record itself, not a copy, so that older steps referring to it
// stay sound when it comes back to its place.
template <class T>
class ListEntryCommand : public GroupCommand
{
public:
    struct Hooks
    {
        std::function<void(T &)> entered; // after it was put in
        std::function<void(T &)> leaving; // before it is taken out
        std::function<void()> left;       // after it was taken out
    };

    // inserted: the document has put the entry in the list already, and the
    // step is that insertion; otherwise the step takes it out, on the first
    // redo.
    ListEntryCommand(GroupDocument &document, const QString &text, TList<T> &list, T *entry, bool inserted, Hooks hooks)
        : GroupCommand(document, text, inserted), m_list(list), m_entry(entry), m_inserts(inserted),
          m_hooks(std::move(hooks))
    {
        m_index = indexInList();
    }

protected:
    void apply(bool forward) override
    {
        if (forward == m_inserts)
            putIn();
        else
            takeOut();
    }

private:
    int indexInList() const
    {
        const auto found = std::find_if(m_list.begin(), m_list.end(), [this](const auto &e) { return e.get() == m_entry; });
        return found == m_list.end() ? -1 : int(found - m_list.begin());
    }

    void takeOut()
    {
        const int index = indexInList();
        if (index < 0)
            return;
        if (m_hooks.leaving)
            m_hooks.leaving(*m_entry);
        m_index = index;
        m_out = std::move(m_list[std::size_t(index)]);
        m_list.erase(m_list.begin() + index);
        if (m_hooks.left)
            m_hooks.left();
    }

    void putIn()
    {
        if (!m_out)
            return;
        const std::size_t at = std::min(std::size_t(std::max(m_index, 0)), m_list.size());
        m_list.insert(m_list.begin() + std::ptrdiff_t(at), std::move(m_out));
        if (m_hooks.entered)
            m_hooks.entered(*m_entry);
    }

    TList<T> &m_list;
    T *m_entry;
    bool m_inserts;
    Hooks m_hooks;
    int m_index = -1;
    std::unique_ptr<T> m_out;
};

// An element moved to another place: another parent, or one place up or
// down among its siblings. The element keeps its identity; its number is
// the one of the list it is in.
class MoveElementCommand : public GroupCommand
{
public:
    struct Place
    {
        TList<TOcenaElementSch> *list = nullptr;
        int index = -1;
        std::int32_t numer = 0;
    };

    MoveElementCommand(GroupDocument &document, TOcena *assessment, TOcenaElementSch *element, Place before, Place after);

protected:
    void apply(bool forward) override;

private:
    TOcena *m_assessment;
    TOcenaElementSch *m_element;
    Place m_before;
    Place m_after;
};

// An expression removed from an element, with every tick renumbered; undo
// puts the expression and the very ticks back.
class RemoveExpressionCommand : public GroupCommand
{
public:
    RemoveExpressionCommand(GroupDocument &document, TOcenaElementSch *element, int index);

protected:
    void apply(bool forward) override;

private:
    TOcenaElementSch *m_element;
    int m_index;
    TWyrazenieOcen m_expression;
    std::vector<TNumberList> m_ticks; // of every assignment, in order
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

// Students appended at once (taken over from another group) from index
// first on: undo takes them all out again, keeping the records.
class AppendedStudentsCommand : public GroupCommand
{
public:
    AppendedStudentsCommand(GroupDocument &document, const QString &text, std::size_t first);

protected:
    void apply(bool forward) override;

private:
    std::size_t m_first;
    TList<TUczen> m_out;
};

// "Kowalski Jan": how the captions name a student.
QString StudentCaption(const TUczen &student);

} // namespace werdana
