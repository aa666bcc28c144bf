#include "group/GroupDocument.h"

#include "core/Errors.h"
#include "core/Support.h"
#include "group/CertificateFill.h"
#include "group/GroupOperations.h"

#include <QFileInfo>

namespace werdana {

namespace {

QString errorClassName(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const WerdanaError *>(&error))
        return QString::fromLatin1(own->className());
    return QStringLiteral("Exception");
}

} // namespace

GroupDocument::GroupDocument(QObject *parent) : QObject(parent) {}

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
    m_group = std::move(group);
    setPath(path);
    if (m_group) {
        // The assessment remembered in the file becomes current.
        m_currentAssessment = m_group->findAssessment(m_group->currentAssessment);
        if (!m_currentAssessment && !m_group->assessments.empty())
            m_currentAssessment = m_group->assessments.front().get();
    }
    m_modified = !modified; // force the signal below
    setModified(m_group && modified);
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
    m_group.reset();
    setPath(QString());
    setModified(false);
    emit groupReset();
}

void GroupDocument::setModified(bool modified)
{
    modified = modified && m_group;
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(m_modified);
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
    setModified(true);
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
    if (!m_group || !student)
        return;
    emit studentAboutToBeRemoved(student);
    if (m_currentStudent == student)
        setCurrentStudent(nullptr);
    RemoveStudent(*m_group, student);
    changed();
    emit studentRemoved();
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
    if (!element)
        return;
    SetElementScale(*element, scale);
    elementEdited(element);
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
    if (!element || !student || !SetTicks(*element, *student, ticked))
        return false;
    changed();
    emit ticksChanged(element, student);
    return true;
}

bool GroupDocument::setState(TOcenaElementSch *element, TUczen *student, bool assessed)
{
    if (!element || !student || !SetState(*element, *student, assessed))
        return false;
    changed();
    emit ticksChanged(element, student);
    return true;
}

bool GroupDocument::setStateForAll(TOcenaElementSch *element, bool assessed)
{
    if (!m_group || !element)
        return false;
    bool any = false;
    for (const auto &student : m_group->students)
        any = SetState(*element, *student, assessed) || any;
    if (!any)
        return false;
    changed();
    emit ticksChanged(element, nullptr);
    return true;
}

// --- Certificate values ------------------------------------------------------------------

void GroupDocument::certificateValuesEdited(TUczen *student, TOcena *assessment)
{
    changed();
    emit certificateValuesChanged(student, assessment);
}

int GroupDocument::fillCertificateFields(TUczen *student, TOcena *assessment, bool useNameForms)
{
    const int sentences = FillFields(student, assessment, FillMode::Write, useNameForms);
    if (sentences < 0)
        return sentences;
    certificateValuesEdited(student, assessment);
    return sentences;
}

} // namespace werdana
