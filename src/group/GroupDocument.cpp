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

QString errorClassName(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const WerdanaError *>(&error))
        return QString::fromLatin1(own->className());
    return QStringLiteral("Exception");
}

} // namespace

GroupDocument::GroupDocument(QObject *parent) : QObject(parent), m_history(new QUndoStack(this))
{
    setHistoryLimit(Cfg().liczbaKrokowCofania);
    m_history->setUndoLimit(m_historyLimit);
    connect(m_history, &QUndoStack::cleanChanged, this, &GroupDocument::updateModified);
    connect(m_history, &QUndoStack::indexChanged, this, &GroupDocument::updateModified);
}

GroupDocument::~GroupDocument() = default;

QString GroupDocument::fileName() const
{
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).fileName();
}

void GroupDocument::newGroup(const std::string &name)
{
    auto group = NewGroup();
    group->name = name;
    adopt(std::move(group), QString(), false);
}

void GroupDocument::adopt(std::unique_ptr<TWerdana> group, const QString &path, bool modified)
{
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
    m_modified = !(m_group && modified); // force the signal below
    updateModified();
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
    resetSelection();
    emit currentStudentChanged(nullptr);
    emit currentAssessmentChanged(nullptr);
    emit currentElementChanged(nullptr);
    startHistory();
    m_group.reset();
    setPath(QString());
    updateModified();
    refreshCertificateBaseline();
    emit groupReset();
}

void GroupDocument::setHistoryLimit(int steps)
{
    m_historyLimit = std::clamp(steps, 1, 10000);
}

void GroupDocument::setModified(bool modified)
{
    if (modified) {
        changed();
        return;
    }
    m_changedOutsideHistory = false;
    m_history->setClean();
    updateModified();
}

void GroupDocument::updateModified()
{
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
    m_history->setUndoLimit(m_historyLimit);
}

void GroupDocument::push(QUndoCommand *command)
{
    m_history->push(command);
    updateModified();
}

void GroupDocument::setPath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged(m_path);
}

void GroupDocument::resetSelection()
{
    m_currentStudent = nullptr;
    m_currentAssessment = nullptr;
    m_currentElement = nullptr;
}

void GroupDocument::changed()
{
    if (!m_group)
        return;
    m_changedOutsideHistory = true;
    m_history->clear();
    updateModified();
    refreshCertificateBaseline();
}

void GroupDocument::refreshCertificateBaseline()
{
    CertificateBaseline &b = m_certificateBaseline;
    b.student = m_group ? m_currentStudent : nullptr;
    b.assessment = m_group ? m_currentAssessment : nullptr;
    if (b.student && b.assessment)
        b.snapshot = SnapshotCertificate(*b.student, *b.assessment);
    else
        b.snapshot = CertificateSnapshot();
}

void GroupDocument::certificateRestored(TUczen *student, TOcena *assessment)
{
    emit certificateValuesChanged(student, assessment);
    if (student == m_certificateBaseline.student && assessment == m_certificateBaseline.assessment)
        refreshCertificateBaseline();
}

// --- Selection ---------------------------------------------------------------

TPrzypisanieOcen *GroupDocument::currentAssignment() const
{
    if (!m_currentStudent || !m_currentElement)
        return nullptr;
    return FindAssignment(*m_currentElement, *m_currentStudent);
}

void GroupDocument::setCurrentStudent(TUczen *student)
{
    if (student == m_currentStudent)
        return;
    m_currentStudent = student;
    refreshCertificateBaseline();
    emit currentStudentChanged(student);
}

void GroupDocument::setCurrentAssessment(TOcena *assessment)
{
    if (assessment == m_currentAssessment)
        return;
    m_currentAssessment = assessment;
    if (m_group && assessment)
        m_group->currentAssessment = assessment->Numer;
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

void GroupDocument::groupDataEdited()
{
    changed();
    emit groupDataChanged();
}

// --- Students ------------------------------------------------------------------

TUczen *GroupDocument::addStudent(std::unique_ptr<TUczen> student)
{
    if (!m_group || !student)
        return nullptr;
    TUczen *added = student.get();
    m_group->students.push_back(std::move(student));
    changed();
    emit studentAdded(added);
    return added;
}

void GroupDocument::studentEdited(TUczen *student)
{
    changed();
    emit studentChanged(student);
}

void GroupDocument::removeStudent(TUczen *student)
{
    if (!m_group || !student
        || std::none_of(m_group->students.begin(), m_group->students.end(),
            [student](const auto &s) { return s.get() == student; }))
        return;
    push(new RemoveStudentCommand(*this, student));
}

void GroupDocument::studentsAdded()
{
    changed();
    emit studentsReset();
}

// --- Assessments -----------------------------------------------------------------

TOcena *GroupDocument::addAssessment(std::unique_ptr<TSchematOceniania> scheme, const std::string &schemeFileName,
    const std::string &name, std::int32_t stage, const std::string &stageName)
{
    if (!m_group)
        return nullptr;
    TOcena *added = AddAssessment(*m_group, std::move(scheme), schemeFileName, name, stage, stageName);
    changed();
    emit assessmentAdded(added);
    return added;
}

void GroupDocument::assessmentEdited(TOcena *assessment)
{
    changed();
    emit assessmentChanged(assessment);
}

void GroupDocument::assessmentAppended(TOcena *assessment)
{
    if (!m_group || !assessment)
        return;
    changed();
    emit assessmentAdded(assessment);
}

void GroupDocument::removeAssessment(TOcena *assessment)
{
    if (!m_group || !assessment)
        return;
    emit assessmentAboutToBeRemoved(assessment);
    if (m_currentAssessment == assessment)
        setCurrentAssessment(nullptr);
    RemoveAssessment(*m_group, assessment);
    changed();
    emit assessmentRemoved();
}

// --- Elements ----------------------------------------------------------------------

TOcenaElementSch *GroupDocument::addElement(TOcena *assessment, TOcenaElementSch *parent)
{
    if (!assessment)
        return nullptr;
    TOcenaElementSch *added = AddElement(*assessment, parent);
    if (!added)
        return nullptr;
    changed();
    emit elementsReset(assessment);
    return added;
}

void GroupDocument::removeElement(TOcena *assessment, TOcenaElementSch *element)
{
    if (!assessment || !element)
        return;
    // The current element may lie under the one removed.
    const bool currentGoes = m_currentElement && [&] {
        for (const TOcenaElementSch *e = m_currentElement; e; e = ParentElement(*assessment, e))
            if (e == element)
                return true;
        return false;
    }();
    if (currentGoes)
        setCurrentElement(nullptr);
    RemoveElement(*assessment, element);
    changed();
    emit elementsReset(assessment);
}

bool GroupDocument::moveElement(TOcena *assessment, TOcenaElementSch *element, TOcenaElementSch *newParent)
{
    if (!assessment || !element || !MoveElement(*assessment, element, newParent))
        return false;
    changed();
    emit elementsReset(assessment);
    return true;
}

bool GroupDocument::moveElementBy(TOcena *assessment, TOcenaElementSch *element, int delta)
{
    if (!assessment || !element || !MoveElementBy(*assessment, element, delta))
        return false;
    changed();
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
    element->name = name;
    elementEdited(element);
}

void GroupDocument::setRequirements(TOcena *assessment, TOcenaElementSch *element, const std::vector<std::string> &lines)
{
    if (!assessment || !element)
        return;
    SetRequirements(*element, lines, assessment->stage);
    elementEdited(element);
}

void GroupDocument::setElementScale(TOcenaElementSch *element, const TSkalaOcen &scale)
{
    if (!element || !m_group)
        return;
    ElementScaleCommand::Scale before{element->scale, element->scaleName};
    SetElementScale(*element, scale);
    ElementScaleCommand::Scale after{element->scale, element->scaleName};
    push(new ElementScaleCommand(*this, element, std::move(before), std::move(after)));
    emit elementChanged(element);
}

void GroupDocument::setSectionLinks(TOcena *assessment, const std::vector<std::string> &sections)
{
    if (!assessment)
        return;
    for (std::size_t i = 0; i < assessment->elements.size(); ++i) {
        TOcenaElementSch &element = *assessment->elements[i];
        const std::string section = i < sections.size() ? sections[i] : std::string();
        if (element.section != section) {
            element.section = section;
            emit elementChanged(&element);
        }
    }
    changed();
}

// --- Expressions ---------------------------------------------------------------------

TWyrazenieOcen *GroupDocument::addExpression(TOcenaElementSch *element, std::unique_ptr<TWyrazenieOcen> expression)
{
    if (!element || !expression)
        return nullptr;
    element->expressions.push_back(std::move(expression));
    changed();
    emit expressionsChanged(element);
    return element->expressions.back().get();
}

void GroupDocument::expressionEdited(TOcenaElementSch *element, int index)
{
    if (!element || index < 0 || std::size_t(index) >= element->expressions.size())
        return;
    changed();
    emit expressionsChanged(element);
}

bool GroupDocument::removeExpression(TOcenaElementSch *element, int index)
{
    if (!element || !RemoveExpression(*element, index))
        return false;
    changed();
    emit expressionsChanged(element);
    emit ticksChanged(element, nullptr);
    return true;
}

// --- Assessing -------------------------------------------------------------------------

bool GroupDocument::setTicks(TOcenaElementSch *element, TUczen *student, const std::vector<bool> &ticked)
{
    if (!m_group || !element || !student)
        return false;
    AssignmentSnapshot before = SnapshotAssignment(*element, student->Numer);
    if (!SetTicks(*element, *student, ticked))
        return false;
    AssignmentSnapshot after = SnapshotAssignment(*element, student->Numer);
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
    for (const auto &student : m_group->students) {
        AssignmentSnapshot was = SnapshotAssignment(*element, student->Numer);
        if (!SetState(*element, *student, assessed))
            continue;
        before.push_back(std::move(was));
        after.push_back(SnapshotAssignment(*element, student->Numer));
    }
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
    CertificateSnapshot after = SnapshotCertificate(*student, *assessment);
    if (after.bytes() != b.snapshot.bytes()) {
        CertificateSnapshot before = std::move(b.snapshot);
        b.snapshot = SnapshotCertificate(*student, *assessment);
        push(new CertificateCommand(*this, QStringLiteral("zmiana pól świadectwa ucznia %1").arg(StudentCaption(*student)),
            student, assessment, std::move(before), std::move(after)));
    }
    emit certificateValuesChanged(student, assessment);
}

int GroupDocument::fillCertificateFields(TUczen *student, TOcena *assessment, bool useNameForms)
{
    if (!m_group || !student || !assessment)
        return FillFields(student, assessment, FillMode::Write, useNameForms);
    CertificateSnapshot before = SnapshotCertificate(*student, *assessment);
    const int sentences = FillFields(student, assessment, FillMode::Write, useNameForms);
    if (sentences < 0)
        return sentences;
    push(new CertificateCommand(*this, QStringLiteral("wypełnienie pól Werdana ucznia %1").arg(StudentCaption(*student)),
        student, assessment, std::move(before), SnapshotCertificate(*student, *assessment)));
    emit certificateValuesChanged(student, assessment);
    if (student == m_certificateBaseline.student && assessment == m_certificateBaseline.assessment)
        refreshCertificateBaseline();
    return sentences;
}

} // namespace werdana
