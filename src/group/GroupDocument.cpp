/*
 * Holds the open group together with its file path, the current student, assessment and element,
 * and the undo history. Most undoable edits apply the change to the group first, then push a
 * command built with the state it replaced, then emit the signal the views follow; a command's
 * first redo is skipped when the change is already in place. Edits that cannot be undone go
 * through changed(), which marks the group modified and clears the history. The modified flag
 * combines those outside changes with the stack's clean state. A certificate baseline keeps a
 * snapshot of the student and assessment on view, so a later certificate edit can be pushed with
 * its before state.
 */
#include "group/GroupDocument.h"

#include "core/Config.h"
#include "core/Errors.h"
#include "core/Support.h"
#include "group/CertificateFill.h"
#include "group/CertificateValues.h"
#include "group/GroupOperations.h"
#include "core/Win1250.h"

#include <QFileInfo>
#include <QUndoStack>

#include <algorithm>

namespace werdana {

namespace {

// Gives the class name of the library's own errors and "Exception" for any other exception; load
// and saveAs put it into the log line in front of the message.
QString errorClassName(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const WerdanaError *>(&error))
        return QString::fromLatin1(own->className());
    return QStringLiteral("Exception");
}

// Finds an entry by its address, not by its contents, and returns -1 when the list does not hold
// it.
template <class T>
int IndexOfPointer(const TList<T> &list, const T *item)
{
    const auto found = std::find_if(list.begin(), list.end(), [item](const auto &e) { return e.get() == item; });
    return found == list.end() ? -1 : int(found - list.begin());
}

} // namespace

// The limit read from the configuration is clamped by setHistoryLimit before it reaches the stack.
// indexChanged fires on every push, undo and redo, and cleanChanged fires when the clean point is
// set or crossed; updateModified emits only on a real change, so getting both signals does no
// harm.
GroupDocument::GroupDocument(QObject *parent) : QObject(parent), m_history(new QUndoStack(this))
{
    setHistoryLimit(Cfg().liczbaKrokowCofania);
    m_history->setUndoLimit(m_historyLimit);
    connect(m_history, &QUndoStack::cleanChanged, this, &GroupDocument::updateModified);
    connect(m_history, &QUndoStack::indexChanged, this, &GroupDocument::updateModified);
}

GroupDocument::~GroupDocument()
{
    // The history clears itself as it goes, announcing its new state; those
    // who listen would ask a document that is no longer whole.
    m_history->blockSignals(true);
    // Deleting the stack here removes it from this object's children, so QObject's own teardown
    // does not delete it a second time.
    delete m_history;
}

QString GroupDocument::fileName() const
{
    // A group that has never been saved has no path and so an empty name.
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).fileName();
}

void GroupDocument::newGroup(const std::string &name)
{
    auto group = NewGroup();
    group->name = name;
    // A new group gets no path and starts out unmodified, until its first change.
    adopt(std::move(group), QString(), false);
}

void GroupDocument::adopt(std::unique_ptr<TWerdana> group, const QString &path, bool modified)
{
    // The selection and the history are cleared while the old group still exists, so commands
    // being destroyed and the views never point into a group that is already freed.
    resetSelection();
    startHistory();
    m_group = std::move(group);
    setPath(path);
    if (m_group) {
        // The assessment remembered in the file becomes current.
        m_currentAssessment = m_group->findAssessment(m_group->currentAssessment);
        if (!m_currentAssessment && !m_group->assessments.empty())
            m_currentAssessment = m_group->assessments.front().get();
    }
    m_changedOutsideHistory = modified;
    // This sets m_modified to the opposite of what updateModified will find, so modifiedChanged is
    // always emitted. With a group and modified false, m_modified becomes true, the cleared stack
    // is clean, the result is false and it is emitted; with no group the result is false as well.
    m_modified = !(m_group && modified); // force the signal below
    updateModified();
    // The selection is empty at this point, so the baseline becomes an empty snapshot.
    refreshCertificateBaseline();
    emit groupReset();
    emit currentStudentChanged(nullptr);
    emit currentAssessmentChanged(m_currentAssessment);
    emit currentElementChanged(nullptr);
}

bool GroupDocument::load(const QString &path, QString *errorText)
{
    std::unique_ptr<TWerdana> group;
    try {
        // When reading fails, the group already open stays as it is: only the log and the generic
        // error text change.
        group = LoadGroupFile(path);
    } catch (const std::exception &error) {
        Log(LogLevel::Error, errorClassName(error) + QStringLiteral(": ") + QString::fromUtf8(error.what()));
        if (errorText)
            *errorText = GroupReadErrorText();
        return false;
    }
    adopt(std::move(group), path, false);
    return true;
}

// With remember false a copy is written: the path and the modified state stay as they are. A
// missing group or an empty path returns false without setting errorText.
bool GroupDocument::saveAs(const QString &path, bool remember, QString *errorText)
{
    if (!m_group || path.isEmpty())
        return false;
    try {
        SaveGroupFile(*m_group, path);
    } catch (const std::exception &error) {
        Log(LogLevel::Error, errorClassName(error) + QStringLiteral(": ") + QString::fromUtf8(error.what()));
        if (errorText)
            *errorText = GroupWriteErrorText();
        return false;
    }
    if (remember) {
        setPath(path);
        setModified(false);
    }
    return true;
}

void GroupDocument::close()
{
    if (!m_group)
        return;
    // The selection signals go out while the group still exists, so listeners let go of their
    // pointers before the objects behind them are destroyed.
    resetSelection();
    emit currentStudentChanged(nullptr);
    emit currentAssessmentChanged(nullptr);
    emit currentElementChanged(nullptr);
    startHistory();
    m_group.reset();
    setPath(QString());
    // With no group, updateModified always finds the document unmodified.
    updateModified();
    refreshCertificateBaseline();
    emit groupReset();
}

void GroupDocument::setHistoryLimit(int steps)
{
    // Only the stored value changes; the stack takes it on the next startHistory, because Qt
    // accepts a new undo limit only while the stack is empty.
    m_historyLimit = std::clamp(steps, 1, 10000);
}

void GroupDocument::setModified(bool modified)
{
    // Marking the document modified goes through changed() and so clears the history as well.
    if (modified) {
        changed();
        return;
    }
    m_changedOutsideHistory = false;
    // Marking the current step as clean means that undoing or redoing away from it shows the
    // document as modified again.
    m_history->setClean();
    updateModified();
}

void GroupDocument::updateModified()
{
    // No group is never modified.
    const bool modified = m_group && (m_changedOutsideHistory || !m_history->isClean());
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
}

void GroupDocument::startHistory()
{
    m_changedOutsideHistory = false;
    m_history->clear();
    // The limit is set after clear because QUndoStack ignores a new undo limit while it holds
    // commands.
    m_history->setUndoLimit(m_historyLimit);
}

void GroupDocument::push(QUndoCommand *command)
{
    // push runs the command's first redo, which already-applied commands skip.
    m_history->push(command);
    updateModified();
}

void GroupDocument::setPath(const QString &path)
{
    // pathChanged is emitted only when the path actually differs.
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged(m_path);
}

void GroupDocument::resetSelection()
{
    // Only the pointers are cleared; the callers emit the signals once everything else is in
    // place.
    m_currentStudent = nullptr;
    m_currentAssessment = nullptr;
    m_currentElement = nullptr;
}

void GroupDocument::changed()
{
    // An edit made outside the history may invalidate what the commands hold, so the whole history
    // goes. The baseline is taken again so that the next certificate edit compares against the
    // state now shown.
    if (!m_group)
        return;
    m_changedOutsideHistory = true;
    m_history->clear();
    updateModified();
    refreshCertificateBaseline();
}

void GroupDocument::refreshCertificateBaseline()
{
    // The baseline is the certificate state of the current student in the current assessment; when
    // either one is missing it is an empty snapshot, and certificateValuesEdited then treats any
    // edit as not undoable.
    CertificateBaseline &b = m_certificateBaseline;
    b.student = m_group ? m_currentStudent : nullptr;
    b.assessment = m_group ? m_currentAssessment : nullptr;
    if (b.student && b.assessment)
        b.snapshot = SnapshotCertificate(*b.student, *b.assessment);
    else
        b.snapshot = CertificateSnapshot();
}

// The baseline is refreshed only when the restored pair is the one on view, so the next edit there
// starts from what is shown now.
void GroupDocument::certificateRestored(TUczen *student, TOcena *assessment)
{
    emit certificateValuesChanged(student, assessment);
    if (student == m_certificateBaseline.student && assessment == m_certificateBaseline.assessment)
        refreshCertificateBaseline();
}

// --- Selection ---------------------------------------------------------------

TPrzypisanieOcen *GroupDocument::currentAssignment() const
{
    // Returns null when no student or no element is current, or when the student has no assignment
    // in that element.
    if (!m_currentStudent || !m_currentElement)
        return nullptr;
    return FindAssignment(*m_currentElement, *m_currentStudent);
}

void GroupDocument::setCurrentStudent(TUczen *student)
{
    if (student == m_currentStudent)
        return;
    m_currentStudent = student;
    // The baseline follows the selection, so a certificate edit is always compared with the state
    // of the newly chosen student.
    refreshCertificateBaseline();
    emit currentStudentChanged(student);
}

void GroupDocument::setCurrentAssessment(TOcena *assessment)
{
    if (assessment == m_currentAssessment)
        return;
    m_currentAssessment = assessment;
    // The group remembers the number of the current assessment, so the file stores it; a null
    // assessment leaves the stored number unchanged.
    if (m_group && assessment)
        m_group->currentAssessment = assessment->Numer;
    // An element that does not belong to the new assessment cannot stay current.
    if (m_currentElement && (!assessment || !ContainsElement(*assessment, m_currentElement)))
        setCurrentElement(nullptr);
    refreshCertificateBaseline();
    emit currentAssessmentChanged(assessment);
}

void GroupDocument::setCurrentElement(TOcenaElementSch *element)
{
    if (element == m_currentElement)
        return;
    m_currentElement = element;
    emit currentElementChanged(element);
}

// --- Group data ----------------------------------------------------------------

void GroupDocument::groupDataEdited(const GroupData &before)
{
    if (!m_group)
        return;
    // The dialog has already written its data into the group, and before is what it replaced.
    // Equal data makes no step.
    GroupData after = TakeGroupData(*m_group);
    if (after == before)
        return;
    push(new ReplaceCommand<GroupData>(*this, QStringLiteral("zmiana danych grupy"), before, std::move(after),
        [this](const GroupData &data) {
            PutGroupData(*m_group, data);
            emit groupDataChanged();
        }));
    // The command's put emits when it is undone or redone; this emit covers the first application,
    // whose redo is skipped.
    emit groupDataChanged();
}

void GroupDocument::groupDataEdited()
{
    // Without the earlier data nothing can be restored, so this edit is not undoable and clears
    // the history.
    changed();
    emit groupDataChanged();
}

// --- Students ------------------------------------------------------------------

TUczen *GroupDocument::addStudent(std::unique_ptr<TUczen> student)
{
    if (!m_group || !student)
        return nullptr;
    TUczen *added = student.get();
    // The student is appended before the command is made, so the command finds it in the list and
    // records its index.
    m_group->students.push_back(std::move(student));
    push(new ListEntryCommand<TUczen>(*this, QStringLiteral("dodanie ucznia %1").arg(StudentCaption(*added)),
        m_group->students, added, true, studentHooks()));
    emit studentAdded(added);
    return added;
}

ListEntryCommand<TUczen>::Hooks GroupDocument::studentHooks()
{
    return {
        [this](TUczen &student) { emit studentAdded(&student); },
        [this](TUczen &student) {
            // The current student is cleared before the record leaves the list, so nothing
            // selected points to a student that has left; setCurrentStudent also refreshes the
            // baseline.
            emit studentAboutToBeRemoved(&student);
            if (m_currentStudent == &student)
                setCurrentStudent(nullptr);
        },
        [this] { emit studentRemoved(); },
    };
}

void GroupDocument::studentEdited(TUczen *student, const StudentData &before)
{
    if (!m_group || !student)
        return;
    StudentData after = TakeStudentData(*student);
    if (after == before)
        return;
    push(new ReplaceCommand<StudentData>(*this, QStringLiteral("zmiana danych ucznia %1").arg(StudentCaption(*student)),
        before, std::move(after), [this, student](const StudentData &data) {
            PutStudentData(*student, data);
            emit studentChanged(student);
        }));
    emit studentChanged(student);
}

void GroupDocument::studentEdited(TUczen *student)
{
    changed();
    emit studentChanged(student);
}

void GroupDocument::removeStudent(TUczen *student)
{
    // Only a student of this group is removed; the command does the removing on its first redo.
    if (!m_group || !student
        || std::none_of(m_group->students.begin(), m_group->students.end(),
            [student](const auto &s) { return s.get() == student; }))
        return;
    push(new RemoveStudentCommand(*this, student));
}

void GroupDocument::studentsTakenOver(std::size_t first)
{
    // The taken-over students must already be appended, and first is the index of the first of
    // them: a group of 10 that takes over 3 passes 10 while its list holds 13. An index at or past
    // the end makes no step.
    if (!m_group || first >= m_group->students.size())
        return;
    push(new AppendedStudentsCommand(*this, QStringLiteral("dołączenie uczniów z innej grupy"), first));
    emit studentsReset();
}

void GroupDocument::studentsAdded()
{
    // Not undoable: the history is cleared.
    changed();
    emit studentsReset();
}

// --- Assessments -----------------------------------------------------------------

TOcena *GroupDocument::addAssessment(std::unique_ptr<TSchematOceniania> scheme, const std::string &schemeFileName,
    const std::string &name, std::int32_t stage, const std::string &stageName)
{
    if (!m_group)
        return nullptr;
    // The scheme file name is kept from before AddAssessment, which may change it, so that undo
    // and redo can each put back their own value.
    const std::string schemeBefore = m_group->schemeFileName;
    TOcena *added = AddAssessment(*m_group, std::move(scheme), schemeFileName, name, stage, stageName);
    push(new ListEntryCommand<TOcena>(*this, QStringLiteral("dodanie oceny %1").arg(added->displayName()),
        m_group->assessments, added, true, assessmentHooks(schemeBefore, m_group->schemeFileName)));
    emit assessmentAdded(added);
    return added;
}

ListEntryCommand<TOcena>::Hooks GroupDocument::assessmentHooks(
    const std::string &schemeBefore, const std::string &schemeAfter)
{
    return {
        [this, schemeAfter](TOcena &assessment) {
            // Putting the assessment back also puts back the scheme name it brought, and makes it
            // current when no assessment is current.
            m_group->schemeFileName = schemeAfter;
            emit assessmentAdded(&assessment);
            if (!m_currentAssessment)
                setCurrentAssessment(&assessment);
        },
        [this](TOcena &assessment) {
            emit assessmentAboutToBeRemoved(&assessment);
            // The current assessment is cleared before the record leaves, and setCurrentAssessment
            // also clears a current element that belongs to it.
            if (m_currentAssessment == &assessment)
                setCurrentAssessment(nullptr);
        },
        [this, schemeBefore] {
            m_group->schemeFileName = schemeBefore;
            emit assessmentRemoved();
        },
    };
}

void GroupDocument::assessmentEdited(TOcena *assessment, const AssessmentData &before)
{
    if (!m_group || !assessment)
        return;
    // The same pattern as groupDataEdited: the dialog has already written the data, and only a
    // real difference makes a step.
    AssessmentData after = TakeAssessmentData(*assessment);
    if (after == before)
        return;
    push(new ReplaceCommand<AssessmentData>(*this,
        QStringLiteral("zmiana danych oceny %1").arg(assessment->displayName()), before, std::move(after),
        [this, assessment](const AssessmentData &data) {
            PutAssessmentData(*assessment, data);
            emit assessmentChanged(assessment);
        }));
    emit assessmentChanged(assessment);
}

void GroupDocument::assessmentEdited(TOcena *assessment)
{
    changed();
    emit assessmentChanged(assessment);
}

void GroupDocument::assessmentAppended(TOcena *assessment)
{
    // Not undoable: the history is cleared.
    if (!m_group || !assessment)
        return;
    changed();
    emit assessmentAdded(assessment);
}

void GroupDocument::removeAssessment(TOcena *assessment)
{
    if (!m_group || !assessment || IndexOfPointer(m_group->assessments, assessment) < 0)
        return;
    // Removing an assessment leaves the scheme file name alone, so both hooks put back the same
    // value.
    const std::string scheme = m_group->schemeFileName;
    push(new ListEntryCommand<TOcena>(*this, QStringLiteral("usunięcie oceny %1").arg(assessment->displayName()),
        m_group->assessments, assessment, false, assessmentHooks(scheme, scheme)));
}

// --- Elements ----------------------------------------------------------------------

TOcenaElementSch *GroupDocument::addElement(TOcena *assessment, TOcenaElementSch *parent)
{
    if (!assessment)
        return nullptr;
    // AddElement returns null when it does not add anything. The command gets the list that
    // actually holds the new element, the top level or a parent's children.
    TOcenaElementSch *added = AddElement(*assessment, parent);
    if (!added)
        return nullptr;
    push(new ListEntryCommand<TOcenaElementSch>(*this, QStringLiteral("dodanie elementu schematu"),
        *OwningList(*assessment, added), added, true, elementHooks(assessment)));
    emit elementsReset(assessment);
    return added;
}

ListEntryCommand<TOcenaElementSch>::Hooks GroupDocument::elementHooks(TOcena *assessment)
{
    return {
        [this, assessment](TOcenaElementSch &) { emit elementsReset(assessment); },
        [this, assessment](TOcenaElementSch &element) { elementLeaving(assessment, &element); },
        [this, assessment] { emit elementsReset(assessment); },
    };
}

// The loop walks from the current element up through its parents. With C under B under A and A
// leaving, it visits C, B and A, finds A, and clears the selection.
void GroupDocument::elementLeaving(TOcena *assessment, TOcenaElementSch *element)
{
    // The current element may lie under the one leaving.
    for (const TOcenaElementSch *e = m_currentElement; e; e = ParentElement(*assessment, e)) {
        if (e == element) {
            setCurrentElement(nullptr);
            return;
        }
    }
}

void GroupDocument::removeElement(TOcena *assessment, TOcenaElementSch *element)
{
    // OwningList is null when the element is not part of this assessment, and then nothing is
    // removed.
    TList<TOcenaElementSch> *list = assessment && element ? OwningList(*assessment, element) : nullptr;
    if (!list)
        return;
    push(new ListEntryCommand<TOcenaElementSch>(*this,
        QStringLiteral("usunięcie elementu schematu %1").arg(FromWin1250(element->name)), *list, element, false,
        elementHooks(assessment)));
}

namespace {

MoveElementCommand::Place placeOf(TOcena &assessment, TOcenaElementSch *element)
{
    TList<TOcenaElementSch> *list = OwningList(assessment, element);
    // The number is kept along with the list and the index because moving renumbers the element
    // according to its new list.
    return {list, list ? IndexOfPointer(*list, element) : -1, element->Numer};
}

} // namespace

bool GroupDocument::moveElement(TOcena *assessment, TOcenaElementSch *element, TOcenaElementSch *newParent)
{
    if (!assessment || !element)
        return false;
    // The place is taken before the move and again after it; MoveElement has already moved the
    // element, so the command's first redo is skipped.
    const MoveElementCommand::Place before = placeOf(*assessment, element);
    if (!MoveElement(*assessment, element, newParent))
        return false;
    push(new MoveElementCommand(*this, assessment, element, before, placeOf(*assessment, element)));
    emit elementsReset(assessment);
    return true;
}

bool GroupDocument::moveElementBy(TOcena *assessment, TOcenaElementSch *element, int delta)
{
    if (!assessment || !element)
        return false;
    const MoveElementCommand::Place before = placeOf(*assessment, element);
    if (!MoveElementBy(*assessment, element, delta))
        return false;
    push(new MoveElementCommand(*this, assessment, element, before, placeOf(*assessment, element)));
    emit elementsReset(assessment);
    return true;
}

void GroupDocument::elementEdited(TOcenaElementSch *element)
{
    changed();
    emit elementChanged(element);
}

void GroupDocument::renameElement(TOcenaElementSch *element, const std::string &name)
{
    if (!element || element->name == name)
        return;
    // The command is built while element->name still holds the old value, which becomes the before
    // value; the new name is written only afterwards.
    push(new ReplaceCommand<std::string>(*this, QStringLiteral("zmiana nazwy elementu schematu"), element->name, name,
        [this, element](const std::string &value) {
            element->name = value;
            emit elementChanged(element);
        }));
    element->name = name;
    emit elementChanged(element);
}

namespace {

// Each requirement is copied into a new record, so the element and the command never share one;
// put copies again, so the stored value is never handed over to the element.
TList<TWymaganieOczek> copyRequirements(const TList<TWymaganieOczek> &requirements)
{
    TList<TWymaganieOczek> copy;
    for (const auto &requirement : requirements)
        copy.push_back(std::make_unique<TWymaganieOczek>(*requirement));
    return copy;
}

// Comparing the serialised lists compares them by content.
std::string requirementBytes(const TList<TWymaganieOczek> &requirements)
{
    TOutputStream stream;
    WriteList(requirements, stream);
    return stream.take();
}

} // namespace

void GroupDocument::setRequirements(TOcena *assessment, TOcenaElementSch *element, const std::vector<std::string> &lines)
{
    if (!assessment || !element)
        return;
    TList<TWymaganieOczek> before = copyRequirements(element->requirements);
    // SetRequirements works from the text lines and the assessment's stage.
    SetRequirements(*element, lines, assessment->stage);
    // Equal contents make no step.
    if (requirementBytes(before) == requirementBytes(element->requirements))
        return;
    push(new ReplaceCommand<TList<TWymaganieOczek>>(*this, QStringLiteral("zmiana wymagań elementu schematu"),
        std::move(before), copyRequirements(element->requirements), [this, element](const TList<TWymaganieOczek> &value) {
            element->requirements = copyRequirements(value);
            emit elementChanged(element);
        }));
    emit elementChanged(element);
}

void GroupDocument::setElementScale(TOcenaElementSch *element, const TSkalaOcen &scale)
{
    if (!element || !m_group)
        return;
    // The scale and its name are taken before and after SetElementScale; a step is pushed even
    // when they are equal.
    ElementScaleCommand::Scale before{element->scale, element->scaleName};
    SetElementScale(*element, scale);
    ElementScaleCommand::Scale after{element->scale, element->scaleName};
    push(new ElementScaleCommand(*this, element, std::move(before), std::move(after)));
    emit elementChanged(element);
}

void GroupDocument::setSectionLinks(TOcena *assessment, const std::vector<std::string> &sections)
{
    if (!assessment || !m_group)
        return;
    std::vector<std::string> before;
    for (const auto &element : assessment->elements)
        before.push_back(element->section);
    // The same put serves the first application and every undo and redo. It writes sections by
    // element position, gives an empty section to positions past the end of the list, and emits
    // only for elements whose section differs.
    const auto put = [this, assessment](const std::vector<std::string> &sections) {
        for (std::size_t i = 0; i < assessment->elements.size(); ++i) {
            TOcenaElementSch &element = *assessment->elements[i];
            const std::string section = i < sections.size() ? sections[i] : std::string();
            if (element.section != section) {
                element.section = section;
                emit elementChanged(&element);
            }
        }
    };
    put(sections);
    std::vector<std::string> after;
    for (const auto &element : assessment->elements)
        after.push_back(element->section);
    // A step even when nothing changed: the user confirmed the links.
    push(new ReplaceCommand<std::vector<std::string>>(
        *this, QStringLiteral("przypisanie sekcji świadectwa"), std::move(before), std::move(after), put));
}

// --- Expressions ---------------------------------------------------------------------

TWyrazenieOcen *GroupDocument::addExpression(TOcenaElementSch *element, std::unique_ptr<TWyrazenieOcen> expression)
{
    if (!element || !expression)
        return nullptr;
    TWyrazenieOcen *added = expression.get();
    // The expression is appended before the command is made, so the command finds its index.
    element->expressions.push_back(std::move(expression));
    push(new ListEntryCommand<TWyrazenieOcen>(*this,
        QStringLiteral("dodanie wyrażenia oceniającego %1").arg(FromWin1250(added->text)), element->expressions, added,
        true, expressionHooks(element)));
    emit expressionsChanged(element);
    return added;
}

ListEntryCommand<TWyrazenieOcen>::Hooks GroupDocument::expressionHooks(TOcenaElementSch *element)
{
    return {
        [this, element](TWyrazenieOcen &) { emit expressionsChanged(element); },
        nullptr,
        [this, element] { emit expressionsChanged(element); },
    };
}

bool GroupDocument::editExpression(TOcenaElementSch *element, int index, const TWyrazenieOcen &edited)
{
    if (!m_group || !element || index < 0 || std::size_t(index) >= element->expressions.size())
        return false;
    TWyrazenieOcen &expression = *element->expressions[std::size_t(index)];
    // The command copies the expression as its before value while it still holds the old text; the
    // edit is assigned only afterwards. Its put finds the expression by position, not by address.
    push(new ReplaceCommand<TWyrazenieOcen>(*this,
        QStringLiteral("zmiana wyrażenia oceniającego %1").arg(FromWin1250(edited.text)), expression, edited,
        [this, element, index](const TWyrazenieOcen &value) {
            *element->expressions[std::size_t(index)] = value;
            emit expressionsChanged(element);
        }));
    expression = edited;
    emit expressionsChanged(element);
    return true;
}

void GroupDocument::expressionEdited(TOcenaElementSch *element, int index)
{
    // The index is checked before the history is cleared and the views are told.
    if (!element || index < 0 || std::size_t(index) >= element->expressions.size())
        return;
    changed();
    emit expressionsChanged(element);
}

bool GroupDocument::removeExpression(TOcenaElementSch *element, int index)
{
    if (!m_group || !element || index < 0 || std::size_t(index) >= element->expressions.size())
        return false;
    // The command takes the expression out and renumbers the ticks on its first redo.
    push(new RemoveExpressionCommand(*this, element, index));
    return true;
}

// --- Assessing -------------------------------------------------------------------------

bool GroupDocument::setTicks(TOcenaElementSch *element, TUczen *student, const std::vector<bool> &ticked)
{
    if (!m_group || !element || !student)
        return false;
    // The snapshots are taken by student number. When SetTicks reports no change, nothing is
    // pushed.
    AssignmentSnapshot before = SnapshotAssignment(*element, student->Numer);
    if (!SetTicks(*element, *student, ticked))
        return false;
    AssignmentSnapshot after = SnapshotAssignment(*element, student->Numer);
    // A missing assignment counts as no ticks. Going from 2 ticks to 3, or staying at the same
    // count, gives the "zaznaczenie" caption; going from 3 to 2 gives "odznaczenie".
    const auto tickCount = [](const AssignmentSnapshot &s) { return s.assignment ? s.assignment->ticks.size() : 0; };
    const QString text = tickCount(after) >= tickCount(before) ? QStringLiteral("zaznaczenie wyrażenia")
                                                                : QStringLiteral("odznaczenie wyrażenia");
    push(new AssignmentsCommand(*this, text, element, student, {std::move(before)}, {std::move(after)}));
    emit ticksChanged(element, student);
    return true;
}

namespace {

QString stateCaption(bool assessed, bool everyone)
{
    QString text = assessed ? QStringLiteral("ocenianie elementu") : QStringLiteral("wyłączenie elementu z oceniania");
    if (everyone)
        text += QStringLiteral(" u wszystkich uczniów");
    return text;
}

} // namespace

bool GroupDocument::setState(TOcenaElementSch *element, TUczen *student, bool assessed)
{
    if (!m_group || !element || !student)
        return false;
    AssignmentSnapshot before = SnapshotAssignment(*element, student->Numer);
    if (!SetState(*element, *student, assessed))
        return false;
    AssignmentSnapshot after = SnapshotAssignment(*element, student->Numer);
    push(new AssignmentsCommand(
        *this, stateCaption(assessed, false), element, student, {std::move(before)}, {std::move(after)}));
    emit ticksChanged(element, student);
    return true;
}

bool GroupDocument::setStateForAll(TOcenaElementSch *element, bool assessed)
{
    if (!m_group || !element)
        return false;
    std::vector<AssignmentSnapshot> before, after;
    // Only students whose state SetState actually changed are recorded, and before and after stay
    // paired by position.
    for (const auto &student : m_group->students) {
        AssignmentSnapshot was = SnapshotAssignment(*element, student->Numer);
        if (!SetState(*element, *student, assessed))
            continue;
        before.push_back(std::move(was));
        after.push_back(SnapshotAssignment(*element, student->Numer));
    }
    // When no student changed, nothing is pushed.
    if (before.empty())
        return false;
    push(new AssignmentsCommand(
        *this, stateCaption(assessed, true), element, nullptr, std::move(before), std::move(after)));
    emit ticksChanged(element, nullptr);
    return true;
}

// --- Certificate values ------------------------------------------------------------------

void GroupDocument::certificateValuesEdited(TUczen *student, TOcena *assessment)
{
    CertificateBaseline &b = m_certificateBaseline;
    // Only the student and assessment on view have a known state to undo to;
    // any other edit (a whole class, an import) cannot be undone yet.
    if (!m_group || !student || !assessment || student != b.student || assessment != b.assessment) {
        changed();
        emit certificateValuesChanged(student, assessment);
        return;
    }
    // The edit is already in the student and assessment, so this snapshot is the after state and
    // the baseline is the before state.
    CertificateSnapshot after = SnapshotCertificate(*student, *assessment);
    if (after.bytes() != b.snapshot.bytes()) {
        CertificateSnapshot before = std::move(b.snapshot);
        // The after snapshot moves into the command, so the new baseline is a separate snapshot of
        // the same state.
        b.snapshot = SnapshotCertificate(*student, *assessment);
        push(new CertificateCommand(*this, QStringLiteral("zmiana pól świadectwa ucznia %1").arg(StudentCaption(*student)),
            student, assessment, std::move(before), std::move(after)));
    }
    // Views are told even when the bytes are equal and no step was made.
    emit certificateValuesChanged(student, assessment);
}

int GroupDocument::fillCertificateFields(TUczen *student, TOcena *assessment, bool useNameForms)
{
    // Without a group, student or assessment the fill still runs, but no step is recorded.
    if (!m_group || !student || !assessment)
        return FillFields(student, assessment, FillMode::Write, useNameForms);
    CertificateSnapshot before = SnapshotCertificate(*student, *assessment);
    const int sentences = FillFields(student, assessment, FillMode::Write, useNameForms);
    // A negative count returns without a step.
    if (sentences < 0)
        return sentences;
    certificateEdited(student, assessment, std::move(before),
        QStringLiteral("wypełnienie pól Werdana ucznia %1").arg(StudentCaption(*student)));
    return sentences;
}

void GroupDocument::certificateEdited(TUczen *student, TOcena *assessment, CertificateSnapshot before, const QString &text)
{
    if (!m_group || !student || !assessment)
        return;
    // The caller took the before state; the after state is taken now, and certificateRestored
    // emits the change and refreshes the baseline when this pair is on view.
    push(new CertificateCommand(
        *this, text, student, assessment, std::move(before), SnapshotCertificate(*student, *assessment)));
    certificateRestored(student, assessment);
}

} // namespace werdana
