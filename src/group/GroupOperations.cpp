/*
 * Provides the edits of a group's model (students, assessments, element trees, expressions, ticks
 * and state) as plain functions, plus scheme export and upgrades applied after loading. The
 * helpers in the anonymous namespace walk the element tree recursively and identify objects by
 * pointer identity. Students, assessments, elements and expressions get their Numer from NextNumer
 * over their own list, and assignments refer to students by that Numer, not by pointer. Functions
 * such as AddStudent and AddExpression only build an object; per GroupDocument's own comments, it
 * appends them itself.
 */
#include "GroupOperations.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"

#include <QFileInfo>

#include <algorithm>

namespace werdana {

namespace {

// Linear search by identity, not by value; -1 when the item is not in this list, even if it sits
// deeper in the tree.
template <class T>
int IndexOfPointer(const TList<T> &list, const T *item)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

// Pre-order traversal: each element is visited before its children, across the whole subtree.
void ForEachElement(TList<TOcenaElementSch> &elements, const std::function<void(TOcenaElementSch &)> &visit)
{
    for (auto &element : elements) {
        visit(*element);
        ForEachElement(element->children, visit);
    }
}

// Returns the list that directly holds the element (top level or some element's children),
// searching depth-first; null when it is nowhere in the tree.
TList<TOcenaElementSch> *FindOwningList(TList<TOcenaElementSch> &list, const TOcenaElementSch *element)
{
    if (IndexOfPointer(list, element) >= 0)
        return &list;
    for (auto &child : list)
        if (TList<TOcenaElementSch> *found = FindOwningList(child->children, element))
            return found;
    return nullptr;
}

// The found flag tells a top-level element (null parent, found true) from an element that is not
// in the tree (null, found false).
TOcenaElementSch *FindParent(
    const TList<TOcenaElementSch> &list, TOcenaElementSch *parent, const TOcenaElementSch *element, bool &found)
{
    for (const auto &child : list) {
        if (child.get() == element) {
            found = true;
            return parent;
        }
        TOcenaElementSch *p = FindParent(child->children, child.get(), element, found);
        if (found)
            return p;
    }
    return nullptr;
}

// The root itself counts as within, so moving an element under itself is caught as well as moving
// it under a descendant.
bool IsWithin(const TOcenaElementSch &root, const TOcenaElementSch *element)
{
    if (&root == element)
        return true;
    for (const auto &child : root.children)
        if (IsWithin(*child, element))
            return true;
    return false;
}

// Moves the items of a stage out of a scheme list into the assessment's list;
// the others stay in the scheme.
template <class T>
void MoveItemsOfStage(TList<T> &from, TList<T> &to, std::int32_t stage)
{
    // Items are moved, not copied, so the scheme's element loses the items of the stage, and the
    // rest keep their relative order.
    TList<T> kept;
    for (auto &item : from) {
        if (BelongsToStage(item->stage, stage))
            to.push_back(std::move(item));
        else
            kept.push_back(std::move(item));
    }
    from = std::move(kept);
}

// Consumes the source scheme's items of the stage, so a scheme can yield an assessment for a given
// stage only once. scaleName stays empty when the scheme has no scale with the element's scale
// number.
std::unique_ptr<TOcenaElementSch> CopySchemeElementForStage(
    TElementSch &source, const TSchematOceniania &scheme, std::int32_t stage)
{
    auto element = std::make_unique<TOcenaElementSch>();
    element->Numer = source.Numer;
    element->name = source.name;
    element->scale = source.scale;
    if (const TSkalaOcen *scale = scheme.findScale(source.scale))
        element->scaleName = scale->name;
    MoveItemsOfStage(source.requirements, element->requirements, stage);
    MoveItemsOfStage(source.expressions, element->expressions, stage);
    for (auto &child : source.children)
        element->children.push_back(CopySchemeElementForStage(*child, scheme, stage));
    return element;
}

// Clones expressions, requirements and children so the assessment stays intact. Section, scaleName
// and assignments are not carried into the scheme element.
std::unique_ptr<TElementSch> ElementToScheme(const TOcenaElementSch &source)
{
    auto element = std::make_unique<TElementSch>();
    element->Numer = source.Numer;
    element->name = source.name;
    element->scale = source.scale;
    for (const auto &e : source.expressions)
        element->expressions.push_back(e->clone());
    for (const auto &r : source.requirements)
        element->requirements.push_back(r->clone());
    for (const auto &child : source.children)
        element->children.push_back(ElementToScheme(*child));
    return element;
}

// The returned reference is valid only until element.assignments changes again.
TPrzypisanieOcen &AppendAssignment(TOcenaElementSch &element, std::int32_t numer, std::int32_t student)
{
    auto assignment = std::make_unique<TPrzypisanieOcen>();
    assignment->Numer = numer;
    assignment->student = student;
    element.assignments.push_back(std::move(assignment));
    return *element.assignments.back();
}

} // namespace

// --- Students ---------------------------------------------------------------

std::unique_ptr<TUczen> AddStudent(const TWerdana &group)
{
    // The student is numbered but not appended; the caller must put it into group.students, or a
    // second call yields the same Numer.
    auto student = std::make_unique<TUczen>();
    student->Numer = NextNumer(group.students);
    return student;
}

void RemoveStudent(TWerdana &group, const TUczen *student)
{
    // A student not in the group (including null) changes nothing; the pointer is dereferenced
    // only after it was found.
    const int index = IndexOfPointer(group.students, student);
    if (index < 0)
        return;
    const std::int32_t numer = student->Numer;
    for (auto &assessment : group.assessments) {
        // Assignments are matched by the student's Numer, so they are dropped from every element
        // at every depth of every assessment before the student goes.
        ForEachElement(assessment->elements, [numer](TOcenaElementSch &element) {
            std::erase_if(element.assignments, [numer](const auto &a) { return a->student == numer; });
        });
    }
    group.students.erase(group.students.begin() + index);
}

int TakeStudentsFromGroup(TWerdana &group, TWerdana &other, const std::function<bool(const TUczen &)> &chosen)
{
    int taken = 0;
    // Walks backwards so erasing from other does not shift entries not yet visited. As a result,
    // chosen students A, B, C of other arrive in group as C, B, A, each numbered after the
    // previous one.
    for (std::size_t i = other.students.size(); i-- > 0;) {
        if (!chosen(*other.students[i]))
            continue;
        std::unique_ptr<TUczen> student = std::move(other.students[i]);
        other.students.erase(other.students.begin() + std::ptrdiff_t(i));
        // Certificate data and text formats are cleared, and the student is renumbered so its
        // Numer is unique in the receiving group.
        student->certificateData.clear();
        student->textFormats.clear();
        student->Numer = NextNumer(group.students);
        group.students.push_back(std::move(student));
        ++taken;
    }
    return taken;
}

// --- Assessments ------------------------------------------------------------

std::string DefaultSectionForElement(const std::string &elementName)
{
    // Names are compared after decoding from Windows-1250; any other name yields an empty string,
    // which leaves the element without a section link.
    const QString name = FromWin1250(elementName);
    if (name == QStringLiteral("Kompetencje oddziaływań wychowawczych"))
        return "zachowanie";
    if (name == QStringLiteral("Kompetencje edukacji") || name == QStringLiteral("Kompetencje oddziaływań edukacyjnych"))
        return "obow_edukacyjne";
    return {};
}

std::unique_ptr<TOcena> NewAssessment(
    const TWerdana &group, const std::string &name, std::int32_t stage, const std::string &stageName)
{
    auto assessment = std::make_unique<TOcena>();
    assessment->Numer = NextNumer(group.assessments);
    assessment->name = name;
    assessment->stage = stage;
    assessment->stageName = stageName;
    // The scale list is allocated even when empty, whereas ApplyLoadUpgrades creates one only for
    // assessments where hasScales is false.
    SetSchoolDefaults(assessment->values);
    assessment->scales = std::make_unique<TList<TSkalaOcen>>();
    return assessment;
}

TOcena *AddAssessment(TWerdana &group, std::unique_ptr<TSchematOceniania> scheme, const std::string &schemeFileName,
    const std::string &name, std::int32_t stage, const std::string &stageName)
{
    std::unique_ptr<TOcena> assessment = NewAssessment(group, name, stage, stageName);
    // Without a scheme the assessment starts with no elements and no scales. The group's scheme
    // file name is still overwritten with schemeFileName.
    if (scheme) {
        CopyScales(*assessment->scales, scheme->scales);
        for (auto &source : scheme->elements) {
            auto element = CopySchemeElementForStage(*source, *scheme, stage);
            element->section = DefaultSectionForElement(element->name);
            assessment->elements.push_back(std::move(element));
        }
    }
    group.assessments.push_back(std::move(assessment));
    group.schemeFileName = schemeFileName;
    // The returned pointer stays valid while the assessment remains in the list, since the list
    // owns it through unique_ptr.
    return group.assessments.back().get();
}

void RemoveAssessment(TWerdana &group, const TOcena *assessment)
{
    const int index = IndexOfPointer(group.assessments, assessment);
    if (index >= 0)
        group.assessments.erase(group.assessments.begin() + index);
}

// --- Elements ---------------------------------------------------------------

TList<TOcenaElementSch> *OwningList(TOcena &assessment, const TOcenaElementSch *element)
{
    // A null element yields null without searching.
    return element ? FindOwningList(assessment.elements, element) : nullptr;
}

TOcenaElementSch *ParentElement(const TOcena &assessment, const TOcenaElementSch *element)
{
    bool found = false;
    return FindParent(assessment.elements, nullptr, element, found);
}

bool ContainsElement(const TOcena &assessment, const TOcenaElementSch *element)
{
    bool found = false;
    FindParent(assessment.elements, nullptr, element, found);
    return found;
}

bool CanAddElement(const TOcena &assessment, const TOcenaElementSch *parent)
{
    // parent null stands for the top level of the assessment.
    return ChildDepthAllowed(assessment.elements, parent);
}

TOcenaElementSch *AddElement(TOcena &assessment, TOcenaElementSch *parent)
{
    if (!CanAddElement(assessment, parent))
        return nullptr;
    TList<TOcenaElementSch> &list = parent ? parent->children : assessment.elements;
    auto element = std::make_unique<TOcenaElementSch>();
    // Numer comes from the sibling list, so element numbers are unique among siblings only.
    element->Numer = NextNumer(list);
    element->name = ToWin1250(QStringLiteral("Podaj nazwę elementu schematu"));
    list.push_back(std::move(element));
    return list.back().get();
}

void RemoveElement(TOcena &assessment, const TOcenaElementSch *element)
{
    // The element is erased with its whole subtree and all their assignments; an element not in
    // the tree changes nothing.
    if (TList<TOcenaElementSch> *list = OwningList(assessment, element))
        list->erase(list->begin() + IndexOfPointer(*list, element));
}

MoveCheck CheckMoveElement(const TOcena &assessment, const TOcenaElementSch *element, const TOcenaElementSch *newParent)
{
    // The checks run in order, so an element missing from the tree reports NotFound even when the
    // move would also be too deep. A null newParent means the top level.
    if (!element || !ContainsElement(assessment, element) || (newParent && !ContainsElement(assessment, newParent)))
        return MoveCheck::NotFound;
    // Into itself or its own subtree the element would be cut off the tree.
    if (newParent && IsWithin(*element, newParent))
        return MoveCheck::IntoItself;
    if (!MoveDepthAllowed(assessment.elements, *element, newParent))
        return MoveCheck::TooDeep;
    return MoveCheck::Allowed;
}

bool MoveElement(TOcena &assessment, TOcenaElementSch *element, TOcenaElementSch *newParent)
{
    if (CheckMoveElement(assessment, element, newParent) != MoveCheck::Allowed)
        return false;
    // The check above guarantees the element is in the tree, so from is not null here.
    TList<TOcenaElementSch> *from = OwningList(assessment, element);
    const int index = IndexOfPointer(*from, element);
    std::unique_ptr<TOcenaElementSch> moved = std::move((*from)[std::size_t(index)]);
    from->erase(from->begin() + index);
    TList<TOcenaElementSch> &to = newParent ? newParent->children : assessment.elements;
    // The moved element is appended at the end of its new list and renumbered for that list, even
    // when it stays under the same parent.
    moved->Numer = NextNumer(to);
    to.push_back(std::move(moved));
    return true;
}

bool MoveElementBy(TOcena &assessment, TOcenaElementSch *element, int delta)
{
    TList<TOcenaElementSch> *list = OwningList(assessment, element);
    // Only single steps are allowed; any other delta, or an element not in the tree, returns
    // false.
    if (!list || (delta != -1 && delta != 1))
        return false;
    const int index = IndexOfPointer(*list, element);
    const int target = index + delta;
    // Moving the first element up (index 0, delta -1 gives target -1) or the last one down fails,
    // leaving the list unchanged.
    if (target < 0 || target >= int(list->size()))
        return false;
    // Swapping the pointers reorders the elements but each keeps its Numer.
    std::swap((*list)[std::size_t(index)], (*list)[std::size_t(target)]);
    return true;
}

void SetElementScale(TOcenaElementSch &element, const TSkalaOcen &scale)
{
    element.scale = scale.Numer;
    element.scaleName = scale.name;
}

void SetRequirements(TOcenaElementSch &element, const std::vector<std::string> &lines, std::int32_t stage)
{
    element.requirements.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        auto requirement = std::make_unique<TWymaganieOczek>();
        // Numer is the line's position, counting skipped empty lines too: lines {"a", "", "b"}
        // give requirements numbered 1 and 3.
        requirement->Numer = std::int32_t(i + 1);
        requirement->stage = stage;
        requirement->text = lines[i];
        element.requirements.push_back(std::move(requirement));
    }
}

// --- Expressions ------------------------------------------------------------

QString NoSchemeForExpressionText()
{
    return QStringLiteral("Nie można dodać wyrażenia oceniającego, ponieważ nie jest dostępny schemat oceniania "
                          "skojarzony z plikiem grupy.");
}

TSkalaOcen *ElementScale(const TOcena &assessment, const TOcenaElementSch &element)
{
    return assessment.findScale(element.scale);
}

std::unique_ptr<TWyrazenieOcen> AddExpression(const TOcena &assessment, const TOcenaElementSch &element)
{
    // Without scales there is no expression to build; null is returned and the expression is not
    // appended.
    if (!assessment.hasScales())
        return nullptr;
    auto expression = std::make_unique<TWyrazenieOcen>();
    expression->Numer = NextNumer(element.expressions);
    expression->stage = assessment.stage;
    // A grade of -1 marks the expression as not yet graded on a scale value.
    expression->grade = -1;
    expression->reserved = false;
    return expression;
}

bool RemoveExpression(TOcenaElementSch &element, int index)
{
    if (index < 0 || std::size_t(index) >= element.expressions.size())
        return false;
    element.expressions.erase(element.expressions.begin() + index);
    // Ticks hold expression positions (0-based, as SetTicks stores them), so every position after
    // the removed one shifts down. For ticks {0, 2, 3} and index 2, the walk from the back turns 3
    // into 2, erases 2 and keeps 0, giving {0, 2}.
    for (auto &assignment : element.assignments) {
        TNumberList &ticks = assignment->ticks;
        // Iterates backwards so erasing a tick does not skip the next one.
        for (std::size_t t = ticks.size(); t-- > 0;) {
            if (ticks[t] == index)
                ticks.erase(ticks.begin() + std::ptrdiff_t(t));
            else if (ticks[t] > index)
                --ticks[t];
        }
    }
    return true;
}

// --- Assessing --------------------------------------------------------------

TPrzypisanieOcen *FindAssignment(const TOcenaElementSch &element, std::int32_t studentNumer)
{
    // Returns the first assignment with that student Numer.
    for (const auto &assignment : element.assignments)
        if (assignment->student == studentNumer)
            return assignment.get();
    return nullptr;
}

bool SetTicks(TOcenaElementSch &element, const TUczen &student, const std::vector<bool> &ticked)
{
    bool changed = false;
    TPrzypisanieOcen *assignment = FindAssignment(element, student);
    if (!assignment) {
        // A missing assignment is created and counted as a change even when no expression gets
        // ticked.
        assignment = &AppendAssignment(element, NextNumer(element.assignments), student.Numer);
        changed = true;
    }
    TNumberList &ticks = assignment->ticks;
    // Only positions of existing expressions are compared; a missing entry in ticked counts as not
    // ticked. New ticks go to the end, so with three expressions, ticks {2} and ticked {true,
    // false, true}, the result is {2, 0}.
    for (std::size_t i = 0; i < element.expressions.size(); ++i) {
        const std::int32_t position = static_cast<std::int32_t>(i);
        const bool wanted = i < ticked.size() && ticked[i];
        const int at = IndexOfNumer(ticks, position);
        if (wanted && at < 0) {
            ticks.push_back(position);
            changed = true;
        } else if (!wanted && at >= 0) {
            ticks.erase(ticks.begin() + at);
            changed = true;
        }
    }
    return changed;
}

bool SetState(TOcenaElementSch &element, const TUczen &student, bool assessed)
{
    bool changed = false;
    TPrzypisanieOcen *assignment = FindAssignment(element, student);
    if (!assignment) {
        assignment = &AppendAssignment(element, 0, student.Numer);
        changed = true;
    }
    // true only when the assignment was created or its state value actually differs.
    const std::int32_t state = assessed ? StateAssessed : StateNotAssessed;
    if (assignment->state != state) {
        assignment->state = state;
        changed = true;
    }
    return changed;
}

// --- Export and upgrades ----------------------------------------------------

void CopyScales(TList<TSkalaOcen> &target, const TList<TSkalaOcen> &scales)
{
    // Appends clones without clearing target, so calling it twice doubles the scales.
    for (const auto &scale : scales)
        target.push_back(scale->clone());
}

std::unique_ptr<TSchematOceniania> AssessmentToScheme(const TOcena &assessment, const QString &fileName)
{
    // An assessment without scales cannot be exported; null is returned.
    if (!assessment.hasScales())
        return nullptr;
    auto scheme = std::make_unique<TSchematOceniania>();
    scheme->stages.push_back(std::make_unique<TEtapKsztal>(assessment.stage, assessment.stageName));
    CopyScales(scheme->scales, *assessment.scales);
    for (const auto &element : assessment.elements)
        scheme->elements.push_back(ElementToScheme(*element));
    // The scheme is named after the file's complete base name: "plans/b.tar.gz" gives "b.tar".
    scheme->name = ToWin1250(QFileInfo(fileName).completeBaseName());
    return scheme;
}

bool GroupNeedsScheme(const TWerdana &group)
{
    // false for a group without assessments.
    return std::any_of(group.assessments.begin(), group.assessments.end(),
        [](const auto &assessment) { return !assessment->hasScales(); });
}

QString MissingSchemeWarningText()
{
    return QStringLiteral(
        "Nie można otworzyć schematu oceniania.\r\nNie będzie możliwe dodawanie nowych wyrażeń oceniających, "
        "obliczanie statystyk, ani eksport schematu oceniania.\r\nPo zapisaniu pliku zostanie utracona "
        "możliwość dołączenia skojarzonego schematu!");
}

bool ApplyLoadUpgrades(TWerdana &group, const TSchematOceniania *scheme)
{
    bool changed = false;
    for (auto &assessment : group.assessments) {
        // School defaults are filled into empty value lists whether or not a scheme is given. This
        // counts as a change only if SetSchoolDefaults actually added values.
        if (assessment->values.empty()) {
            SetSchoolDefaults(assessment->values);
            changed = changed || !assessment->values.empty();
        }
    }
    if (!scheme)
        return changed;
    for (auto &assessment : group.assessments) {
        if (assessment->hasScales())
            continue;
        // Assessments lacking scales get a copy of the scheme's scales, and the group is reported
        // as changed so the upgrade gets saved.
        assessment->scales = std::make_unique<TList<TSkalaOcen>>();
        CopyScales(*assessment->scales, scheme->scales);
        changed = true;
    }
    return changed;
}

} // namespace werdana
