#pragma once

// The operations that change an open group. The caller (the main window)
// keeps the modified flag: every operation that changes the tree, or reports
// a change, makes the group modified.

#include "group/Group.h"
#include "schemes/ElementDepth.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace werdana {

// --- Students ---------------------------------------------------------------

// A new, not yet appended student numbered after the group's students, with
// every text empty and sex and voivodeship not given. The caller appends it
// to group.students once its data is confirmed.
std::unique_ptr<TUczen> AddStudent(const TWerdana &group);

// Removes and destroys the student and every assignment of the student in
// every assessment, at every depth. A student not in the group is ignored.
void RemoveStudent(TWerdana &group, const TUczen *student);

// Moves the chosen students of other (read with LoadGroupStudents) into the
// group, from the last to the first: each loses its certificate data and
// text formats and is renumbered after the group's students. Returns how
// many were taken.
int TakeStudentsFromGroup(TWerdana &group, TWerdana &other, const std::function<bool(const TUczen &)> &chosen);

// --- Assessments ------------------------------------------------------------

// The certificate section a top-level element of that name feeds by default,
// or empty.
std::string DefaultSectionForElement(const std::string &elementName);

// A new assessment for the group, not yet appended: the next free number, no
// elements, an empty scale list and the school's default certificate values.
std::unique_ptr<TOcena> NewAssessment(
    const TWerdana &group, const std::string &name, std::int32_t stage, const std::string &stageName);

// Builds an assessment from the scheme for one stage, appends it and records
// the scheme file's name (without folder) in the group. The scheme is used
// up: its requirements and expressions of the stage are moved out of it.
TOcena *AddAssessment(TWerdana &group, std::unique_ptr<TSchematOceniania> scheme, const std::string &schemeFileName,
    const std::string &name, std::int32_t stage, const std::string &stageName);

// Removes and destroys the assessment; students' certificate data and text
// formats carrying its number stay.
void RemoveAssessment(TWerdana &group, const TOcena *assessment);

// --- Elements ---------------------------------------------------------------

// The list that holds the element (the assessment's top level or some
// element's children), or nullptr when it is not in the assessment.
TList<TOcenaElementSch> *OwningList(TOcena &assessment, const TOcenaElementSch *element);
// The element's parent, or nullptr at the top level (or when not found).
TOcenaElementSch *ParentElement(const TOcena &assessment, const TOcenaElementSch *element);
// Finds any element of the assessment by identity.
bool ContainsElement(const TOcena &assessment, const TOcenaElementSch *element);

// Whether a new child of parent (top level for null) would keep within the
// nesting the readers accept (MaxElementDepth).
bool CanAddElement(const TOcena &assessment, const TOcenaElementSch *parent);

// Appends a new element, named "Podaj nazwę elementu schematu" with no
// scale, to the parent's children or to the top level when parent is null.
// Returns null, changing nothing, when the new element would be nested past
// MaxElementDepth.
TOcenaElementSch *AddElement(TOcena &assessment, TOcenaElementSch *parent);

// Removes and destroys the element with everything under it.
void RemoveElement(TOcena &assessment, const TOcenaElementSch *element);

// Whether MoveElement would take the element there: not into itself or its
// own subtree, and not so deep that its subtree passes MaxElementDepth.
enum class MoveCheck { Allowed, IntoItself, TooDeep, NotFound };
MoveCheck CheckMoveElement(const TOcena &assessment, const TOcenaElementSch *element, const TOcenaElementSch *newParent);

// Moves the element to the end of newParent's children (the top level when
// null), renumbered for that list. Refuses (returns false) any move that
// CheckMoveElement does not allow.
bool MoveElement(TOcena &assessment, TOcenaElementSch *element, TOcenaElementSch *newParent);

// Moves the element one place up (-1) or down (+1) among its siblings; false
// when it is already at that end.
bool MoveElementBy(TOcena &assessment, TOcenaElementSch *element, int delta);

void SetElementScale(TOcenaElementSch &element, const TSkalaOcen &scale);

// Replaces the element's requirements: line k (from 1) becomes requirement
// number k of the stage, unless it is empty (empty lines still count).
void SetRequirements(TOcenaElementSch &element, const std::vector<std::string> &lines, std::int32_t stage);

// --- Expressions ------------------------------------------------------------

// "Nie można dodać wyrażenia oceniającego, ponieważ nie jest dostępny schemat
// oceniania skojarzony z plikiem grupy." (caption "Informacja")
QString NoSchemeForExpressionText();

// The element's scale, found among the assessment's scales, or nullptr.
TSkalaOcen *ElementScale(const TOcena &assessment, const TOcenaElementSch &element);

// A new, not yet appended expression for the element (numbered after its
// expressions, the assessment's stage, grade -1), or nullptr when the
// assessment has no scale list. The caller gives the element a scale first
// when ElementScale is null, and appends the expression on OK.
std::unique_ptr<TWyrazenieOcen> AddExpression(const TOcena &assessment, const TOcenaElementSch &element);

// Removes expression i and renumbers the ticks of every assignment of the
// element. An index out of range changes nothing (returns false).
bool RemoveExpression(TOcenaElementSch &element, int index);

// --- Assessing --------------------------------------------------------------

TPrzypisanieOcen *FindAssignment(const TOcenaElementSch &element, std::int32_t studentNumer);
inline TPrzypisanieOcen *FindAssignment(const TOcenaElementSch &element, const TUczen &student)
{
    return FindAssignment(element, student.Numer);
}

// ticked[i] tells whether expression i is ticked. Creates the student's
// assignment when missing; new ticks go to the end. True when anything
// changed.
bool SetTicks(TOcenaElementSch &element, const TUczen &student, const std::vector<bool> &ticked);

// Sets the state to assessed (1) or not subject to assessment (4), creating
// the assignment when missing. True when anything changed.
bool SetState(TOcenaElementSch &element, const TUczen &student, bool assessed);

// --- Export and upgrades ----------------------------------------------------

// Appends a copy of each scale, keeping numbers, names, reserved values and
// grade names.
void CopyScales(TList<TSkalaOcen> &target, const TList<TSkalaOcen> &scales);

// A scheme rebuilt from the assessment, named after fileName without folder
// and last extension; nullptr when the assessment has no scale list.
std::unique_ptr<TSchematOceniania> AssessmentToScheme(const TOcena &assessment, const QString &fileName);

// True when some assessment has no scale list, so a scheme is needed.
bool GroupNeedsScheme(const TWerdana &group);

// "Nie można otworzyć schematu oceniania.\r\n..." (caption "Ostrzeżenie"),
// shown when a needed scheme was not found.
QString MissingSchemeWarningText();

// The upgrades of a group just read: school defaults for every assessment
// without class-level values; then, when scheme is given, a copy of its
// scales for every assessment without a scale list. Returns true when
// anything changed.
bool ApplyLoadUpgrades(TWerdana &group, const TSchematOceniania *scheme);

} // namespace werdana
