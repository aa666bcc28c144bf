/*
 * Undo and redo of group edits, built on QUndoCommand. Snapshot helpers copy assignments,
 * certificate data and plain field sets by value. Each command keeps a before state and an after
 * state, or the objects it took out of the tree. apply(forward) moves the tree to one of those
 * states and emits the document's signals so that views refresh. Commands built with
 * alreadyApplied set skip their first redo, because their edit was already made before they were
 * pushed; the two removal commands do their work in that first redo.
 */
#include "group/GroupCommands.h"

#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"

#include <algorithm>
#include <functional>

namespace werdana {

namespace {

// Returns the position of the first assignment belonging to that student, or -1 when the student
// has none in this element.
int assignmentIndex(const TOcenaElementSch &element, std::int32_t student)
{
    for (std::size_t i = 0; i < element.assignments.size(); ++i)
        if (element.assignments[i]->student == student)
            return int(i);
    return -1;
}

// A TList holds unique pointers and cannot be copied as it is, so each item is cloned through the
// given function into a new list in the same order.
template <class T>
TList<T> copyList(const TList<T> &list, const std::function<std::unique_ptr<T>(const T &)> &copy)
{
    TList<T> result;
    result.reserve(list.size());
    for (const auto &item : list)
        result.push_back(copy(*item));
    return result;
}

TList<TOcenaWypPola> copyValues(const TList<TOcenaWypPola> &values)
{
    return copyList<TOcenaWypPola>(values, [](const TOcenaWypPola &v) { return std::make_unique<TOcenaWypPola>(v); });
}

// The nested values list is cloned too, so the copy shares no records with the original.
TList<TUczenWypDok> copyData(const TList<TUczenWypDok> &data)
{
    return copyList<TUczenWypDok>(data, [](const TUczenWypDok &d) {
        auto copy = std::make_unique<TUczenWypDok>();
        copy->assessment = d.assessment;
        copy->values = copyValues(d.values);
        return copy;
    });
}

TList<TDokFormatWrapper> copyFormats(const TList<TDokFormatWrapper> &formats)
{
    return copyList<TDokFormatWrapper>(
        formats, [](const TDokFormatWrapper &f) { return std::make_unique<TDokFormatWrapper>(f); });
}

// Pre-order: an element is visited before its children, and all its children before its next
// sibling.
void forEachElement(TList<TOcenaElementSch> &elements, const std::function<void(TOcenaElementSch &)> &visit)
{
    for (auto &element : elements) {
        visit(*element);
        forEachElement(element->children, visit);
    }
}

} // namespace

// --- Snapshots ------------------------------------------------------------------

AssignmentSnapshot SnapshotAssignment(const TOcenaElementSch &element, std::int32_t student)
{
    // A student with no assignment gives index -1 and an empty assignment, which RestoreAssignment
    // reads as "remove".
    AssignmentSnapshot snapshot;
    snapshot.student = student;
    snapshot.index = assignmentIndex(element, student);
    if (snapshot.index >= 0)
        snapshot.assignment = *element.assignments[std::size_t(snapshot.index)];
    return snapshot;
}

// An empty snapshot removes the student's assignment, if one exists. Otherwise an existing record
// is taken out, overwritten and reused, or a new one is made. It is then inserted at the
// snapshot's index, clamped to the list: index 5 in a list of 3 lands at 3, and a negative index
// lands at 0.
void RestoreAssignment(TOcenaElementSch &element, const AssignmentSnapshot &snapshot)
{
    auto &list = element.assignments;
    const int at = assignmentIndex(element, snapshot.student);
    if (!snapshot.assignment) {
        if (at >= 0)
            list.erase(list.begin() + at);
        return;
    }
    std::unique_ptr<TPrzypisanieOcen> record;
    if (at >= 0) {
        record = std::move(list[std::size_t(at)]);
        list.erase(list.begin() + at);
        *record = *snapshot.assignment;
    } else {
        record = std::make_unique<TPrzypisanieOcen>(*snapshot.assignment);
    }
    const std::size_t index = std::min(std::size_t(std::max(snapshot.index, 0)), list.size());
    list.insert(list.begin() + std::ptrdiff_t(index), std::move(record));
}

std::string CertificateSnapshot::bytes() const
{
    TOutputStream stream;
    WriteList(data, stream);
    WriteList(formats, stream);
    WriteList(classValues, stream);
    return stream.take();
}

// Covers the student's certificate data and formats for every assessment, but the class values of
// this assessment only.
CertificateSnapshot SnapshotCertificate(const TUczen &student, const TOcena &assessment)
{
    CertificateSnapshot snapshot;
    snapshot.data = copyData(student.certificateData);
    snapshot.formats = copyFormats(student.textFormats);
    snapshot.classValues = copyValues(assessment.values);
    return snapshot;
}

// Copies again instead of moving, so the snapshot stays intact for any later undo or redo.
void RestoreCertificate(TUczen &student, TOcena &assessment, const CertificateSnapshot &snapshot)
{
    student.certificateData = copyData(snapshot.data);
    student.textFormats = copyFormats(snapshot.formats);
    assessment.values = copyValues(snapshot.classValues);
}

StudentData TakeStudentData(const TUczen &student)
{
    StudentData data;
    data.personal = student.personal;
    data.sex = student.sex;
    data.voivodeship = student.voivodeship;
    data.annotation = student.annotation;
    for (const auto &form : student.nameForms)
        data.nameForms.push_back(form->Tekst);
    return data;
}

// The name forms are rebuilt as new records, so their count follows data.nameForms. Numer,
// certificate data and formats are left untouched.
void PutStudentData(TUczen &student, const StudentData &data)
{
    student.personal = data.personal;
    student.sex = data.sex;
    student.voivodeship = data.voivodeship;
    student.annotation = data.annotation;
    student.nameForms.clear();
    for (const std::string &form : data.nameForms)
        student.nameForms.push_back(std::make_unique<TSerialString>(form));
}

GroupData TakeGroupData(const TWerdana &group)
{
    return {group.name, group.assessor};
}

void PutGroupData(TWerdana &group, const GroupData &data)
{
    group.name = data.name;
    group.assessor = data.assessor;
}

AssessmentData TakeAssessmentData(const TOcena &assessment)
{
    return {assessment.name, assessment.stage, assessment.stageName};
}

void PutAssessmentData(TOcena &assessment, const AssessmentData &data)
{
    assessment.name = data.name;
    assessment.stage = data.stage;
    assessment.stageName = data.stageName;
}

// Trimmed, so a student with only a surname gets no trailing space.
QString StudentCaption(const TUczen &student)
{
    return FromWin1250(student.pd(PdNazwisko) + ' ' + student.pd(PdImie)).trimmed();
}

// --- Commands -------------------------------------------------------------------

GroupCommand::GroupCommand(GroupDocument &document, const QString &text, bool alreadyApplied)
    : QUndoCommand(text), m_document(document), m_skipRedo(alreadyApplied)
{
}

// QUndoStack::push calls redo at once. For a command whose edit is already made, that first call
// only clears the flag; every later redo applies the after state.
void GroupCommand::redo()
{
    if (m_skipRedo) {
        m_skipRedo = false;
        return;
    }
    apply(true);
}

AssignmentsCommand::AssignmentsCommand(GroupDocument &document, const QString &text, TOcenaElementSch *element,
    TUczen *student, std::vector<AssignmentSnapshot> before, std::vector<AssignmentSnapshot> after)
    : GroupCommand(document, text, true), m_element(element), m_student(student), m_before(std::move(before)),
      m_after(std::move(after))
{
}

// Replays every snapshot of one side in order, then reports that this student's ticks in this
// element have changed.
void AssignmentsCommand::apply(bool forward)
{
    for (const AssignmentSnapshot &snapshot : forward ? m_after : m_before)
        RestoreAssignment(*m_element, snapshot);
    emit m_document.ticksChanged(m_element, m_student);
}

ElementScaleCommand::ElementScaleCommand(GroupDocument &document, TOcenaElementSch *element, Scale before, Scale after)
    : GroupCommand(document, QStringLiteral("wybór skali ocen"), true), m_element(element), m_before(std::move(before)),
      m_after(std::move(after))
{
}

void ElementScaleCommand::apply(bool forward)
{
    const Scale &scale = forward ? m_after : m_before;
    m_element->scale = scale.numer;
    m_element->scaleName = scale.name;
    emit m_document.elementChanged(m_element);
}

CertificateCommand::CertificateCommand(GroupDocument &document, const QString &text, TUczen *student,
    TOcena *assessment, CertificateSnapshot before, CertificateSnapshot after)
    : GroupCommand(document, text, true), m_student(student), m_assessment(assessment), m_before(std::move(before)),
      m_after(std::move(after))
{
}

void CertificateCommand::apply(bool forward)
{
    RestoreCertificate(*m_student, *m_assessment, forward ? m_after : m_before);
    m_document.certificateRestored(m_student, m_assessment);
}

MoveElementCommand::MoveElementCommand(
    GroupDocument &document, TOcena *assessment, TOcenaElementSch *element, Place before, Place after)
    : GroupCommand(document, QStringLiteral("przeniesienie elementu schematu %1").arg(FromWin1250(element->name)), true),
      m_assessment(assessment), m_element(element), m_before(before), m_after(after)
{
}

// Undo runs the same move with the two places swapped. The element is found by pointer in the
// source list; if it is not there, nothing changes and no signal is sent. The moved element takes
// the target's Numer and is inserted at the target index, clamped to the list's size.
void MoveElementCommand::apply(bool forward)
{
    const Place &from = forward ? m_before : m_after;
    const Place &to = forward ? m_after : m_before;
    auto &source = *from.list;
    const auto found
        = std::find_if(source.begin(), source.end(), [this](const auto &e) { return e.get() == m_element; });
    if (found == source.end())
        return;
    std::unique_ptr<TOcenaElementSch> moved = std::move(*found);
    source.erase(found);
    moved->Numer = to.numer;
    auto &target = *to.list;
    const std::size_t at = std::min(std::size_t(std::max(to.index, 0)), target.size());
    target.insert(target.begin() + std::ptrdiff_t(at), std::move(moved));
    emit m_document.elementsReset(m_assessment);
}

// The first redo performs the removal. index must be a valid position when the command is built,
// because the text and the kept copy read it directly.
RemoveExpressionCommand::RemoveExpressionCommand(GroupDocument &document, TOcenaElementSch *element, int index)
    : GroupCommand(document,
          QStringLiteral("usunięcie wyrażenia oceniającego %1")
              .arg(FromWin1250(element->expressions[std::size_t(index)]->text)),
          false),
      m_element(element), m_index(index), m_expression(*element->expressions[std::size_t(index)])
{
}

// Each assignment's ticks are saved in list order before the removal. Undo reinserts the kept
// expression at its old position, clamped to the list. It then pairs the saved ticks with the
// assignments by position, so it relies on the assignments still being in the same order.
void RemoveExpressionCommand::apply(bool forward)
{
    auto &assignments = m_element->assignments;
    if (forward) {
        m_ticks.clear();
        for (const auto &assignment : assignments)
            m_ticks.push_back(assignment->ticks);
        RemoveExpression(*m_element, m_index);
    } else {
        auto &list = m_element->expressions;
        const std::size_t at = std::min(std::size_t(m_index), list.size());
        list.insert(list.begin() + std::ptrdiff_t(at), std::make_unique<TWyrazenieOcen>(m_expression));
        for (std::size_t i = 0; i < assignments.size() && i < m_ticks.size(); ++i)
            assignments[i]->ticks = m_ticks[i];
    }
    emit m_document.expressionsChanged(m_element);
    emit m_document.ticksChanged(m_element, nullptr);
}

AppendedStudentsCommand::AppendedStudentsCommand(GroupDocument &document, const QString &text, std::size_t first)
    : GroupCommand(document, text, true), m_first(first)
{
}

// Undo moves every student from m_first to the end into m_out, first clearing the current student
// if it is among them. Redo appends them back in the same order. If the list has no entry at
// m_first, nothing moves, but the signal is still sent.
void AppendedStudentsCommand::apply(bool forward)
{
    auto &students = m_document.group()->students;
    if (forward) {
        for (auto &student : m_out)
            students.push_back(std::move(student));
        m_out.clear();
    } else if (m_first < students.size()) {
        const auto first = students.begin() + std::ptrdiff_t(m_first);
        if (std::any_of(first, students.end(), [this](const auto &s) { return s.get() == m_document.currentStudent(); }))
            m_document.setCurrentStudent(nullptr);
        m_out.assign(std::make_move_iterator(first), std::make_move_iterator(students.end()));
        students.erase(first, students.end());
    }
    emit m_document.studentsReset();
}

RemoveStudentCommand::RemoveStudentCommand(GroupDocument &document, TUczen *student)
    : GroupCommand(document, QStringLiteral("usunięcie ucznia %1").arg(StudentCaption(*student)), false),
      m_student(student)
{
}

RemoveStudentCommand::~RemoveStudentCommand() = default;

void RemoveStudentCommand::apply(bool forward)
{
    if (forward)
        remove();
    else
        putBack();
}

// Does nothing, and sends no signal, if the student is already gone. Every assignment of the
// student is taken out of every element, together with its place in the original list. original
// also counts the removed entries: for [A(s), B, C(s)], A is kept at 0 and C at 2, so reinserting
// them in that order rebuilds the list.
void RemoveStudentCommand::remove()
{
    TWerdana &group = *m_document.group();
    auto &students = group.students;
    const auto found
        = std::find_if(students.begin(), students.end(), [this](const auto &s) { return s.get() == m_student; });
    if (found == students.end())
        return;
    emit m_document.studentAboutToBeRemoved(m_student);
    if (m_document.currentStudent() == m_student)
        m_document.setCurrentStudent(nullptr);

    const std::int32_t numer = m_student->Numer;
    m_assignments.clear();
    for (auto &assessment : group.assessments) {
        forEachElement(assessment->elements, [&](TOcenaElementSch &element) {
            auto &list = element.assignments;
            int original = 0;
            for (auto it = list.begin(); it != list.end(); ++original) {
                if ((*it)->student != numer) {
                    ++it;
                    continue;
                }
                m_assignments.push_back({&element, original, std::move(*it)});
                it = list.erase(it);
            }
        });
    }
    m_index = int(found - students.begin());
    m_removed = std::move(*found);
    students.erase(found);
    emit m_document.studentRemoved();
}

// Does nothing if remove found no student. The student is put back at its old place, clamped to
// the list, before its assignments are restored. The reset signal is sent before the student
// becomes current again.
void RemoveStudentCommand::putBack()
{
    if (!m_removed)
        return;
    auto &students = m_document.group()->students;
    const std::size_t index = std::min(std::size_t(m_index), students.size());
    students.insert(students.begin() + std::ptrdiff_t(index), std::move(m_removed));
    // Recorded in ascending order of their original places, element by
    // element, so inserting them in that order restores every place.
    for (RemovedAssignment &removed : m_assignments) {
        auto &list = removed.element->assignments;
        const std::size_t at = std::min(std::size_t(removed.index), list.size());
        list.insert(list.begin() + std::ptrdiff_t(at), std::move(removed.assignment));
    }
    m_assignments.clear();
    emit m_document.studentsReset();
    m_document.setCurrentStudent(m_student);
}

} // namespace werdana
