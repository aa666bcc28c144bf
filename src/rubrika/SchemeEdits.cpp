/*
 * Implements the scheme edits. Record constructors fill in a number and a default text passed
 * through ToWin1250. Stages and scales are numbered after the last record; elements, requirements
 * and expressions take NextNumer. The element search walks the nested element tree. The drops move
 * owned pointers between lists and return false when nothing moved, so callers mark the document
 * modified only on a real change.
 */
#include "SchemeEdits.h"

#include "core/Win1250.h"
#include "schemes/ElementDepth.h"

namespace werdana {

QString NewSchemeName() { return QStringLiteral("Podaj nazwę schematu oceniania"); }
QString NewStageName() { return QStringLiteral("Podaj nazwę etapu kształcenia"); }
QString NewScaleName() { return QStringLiteral("Podaj nazwę skali ocen"); }
QString NewGradeName() { return QStringLiteral("Podaj nazwę oceny"); }
QString NewElementName() { return QStringLiteral("Podaj nazwę elementu schematu"); }
QString NewRequirementText() { return QStringLiteral("Podaj treść wymagania-oczekiwania"); }

std::unique_ptr<TSchematOceniania> NewScheme()
{
    auto scheme = std::make_unique<TSchematOceniania>();
    scheme->name = ToWin1250(NewSchemeName());
    return scheme;
}

TEtapKsztal &AddStage(TSchematOceniania &scheme)
{
    // Stages numbered 1 and 4 give 5 to the new one; an empty list gives 1.
    const std::int32_t numer = NumerAfterLast(scheme.stages);
    scheme.stages.push_back(std::make_unique<TEtapKsztal>(numer, ToWin1250(NewStageName())));
    return *scheme.stages.back();
}

TSkalaOcen &AddScale(TSchematOceniania &scheme)
{
    auto scale = std::make_unique<TSkalaOcen>();
    scale->Numer = NumerAfterLast(scheme.scales);
    scale->name = ToWin1250(NewScaleName());
    scheme.scales.push_back(std::move(scale));
    return *scheme.scales.back();
}

TSerialString &AddGrade(TSkalaOcen &scale)
{
    scale.grades.push_back(std::make_unique<TSerialString>(ToWin1250(NewGradeName())));
    return *scale.grades.back();
}

TElementSch &AddElement(TList<TElementSch> &siblings)
{
    auto element = std::make_unique<TElementSch>();
    element->Numer = NextNumer(siblings);
    element->name = ToWin1250(NewElementName());
    siblings.push_back(std::move(element));
    return *siblings.back();
}

TWymaganieOczek &AddRequirement(TElementSch &element, std::int32_t stage)
{
    auto requirement = std::make_unique<TWymaganieOczek>();
    requirement->Numer = NextNumer(element.requirements);
    requirement->stage = stage;
    requirement->text = ToWin1250(NewRequirementText());
    element.requirements.push_back(std::move(requirement));
    return *element.requirements.back();
}

// The number is taken from the element's current expressions, and the expression is not added to
// them.
std::unique_ptr<TWyrazenieOcen> NewExpression(const TElementSch &element, std::int32_t stage)
{
    auto expression = std::make_unique<TWyrazenieOcen>();
    expression->Numer = NextNumer(element.expressions);
    expression->stage = stage;
    return expression;
}

namespace {

// Depth-first in list order: each item is checked before its children. Returns the first match
// with its sibling list, its parent (null at the top level) and its index; returns an empty place
// when the element is absent.
ElementPlace findIn(TList<TElementSch> &list, TElementSch *parent, const TElementSch *element)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == element)
            return {&list, parent, int(i)};
        if (ElementPlace place = findIn(list[i]->children, list[i].get(), element))
            return place;
    }
    return {};
}

} // namespace

ElementPlace FindElementPlace(TSchematOceniania &scheme, const TElementSch *element)
{
    return findIn(scheme.elements, nullptr, element);
}

bool IsSelfOrDescendant(const TElementSch &element, const TElementSch *candidate)
{
    if (&element == candidate)
        return true;
    for (const auto &child : element.children)
        if (IsSelfOrDescendant(*child, candidate))
            return true;
    return false;
}

bool CanDropElement(const TElementSch &moved, const TElementSch *target)
{
    // A null target stands for the elements heading and always passes this check.
    return !target || !IsSelfOrDescendant(moved, target);
}

bool ChildElementAllowed(const TSchematOceniania &scheme, const TElementSch *parent)
{
    return ChildDepthAllowed(scheme.elements, parent);
}

bool DropElementDepthAllowed(const TSchematOceniania &scheme, const TElementSch &moved, const TElementSch *target)
{
    return MoveDepthAllowed(scheme.elements, moved, target);
}

bool DropElement(TSchematOceniania &scheme, TElementSch *moved, TElementSch *target)
{
    // All refusals happen before anything is detached, so a refused drop leaves the scheme
    // untouched.
    if (!moved || !CanDropElement(*moved, target) || !DropElementDepthAllowed(scheme, *moved, target))
        return false;
    const ElementPlace from = FindElementPlace(scheme, moved);
    if (!from)
        return false;
    TList<TElementSch> *into = &scheme.elements;
    if (target) {
        // A target not found in this scheme is refused before the element is taken out of its
        // list.
        if (!FindElementPlace(scheme, target))
            return false;
        into = &target->children;
    }
    std::unique_ptr<TElementSch> element = std::move((*from.siblings)[std::size_t(from.index)]);
    from.siblings->erase(from.siblings->begin() + from.index);
    const std::int32_t oldNumer = element->Numer;
    // The new number is taken after the removal, from the siblings the element joins.
    element->Numer = NextNumer(*into);
    into->push_back(std::move(element));
    // An element that was already last among the siblings it is dropped into counts as unchanged
    // only if its number also stayed the same; for example, last element 3 dropped on its own
    // parent reports no change if NextNumer gives 3 again.
    const bool stayedLast = from.siblings == into && from.index == int(into->size()) - 1;
    return !stayedLast || into->back()->Numer != oldNumer;
}

bool DropGrade(TSkalaOcen &from, const TSerialString *grade, TSkalaOcen &to)
{
    const int index = IndexOf(from.grades, grade);
    if (index < 0)
        return false;
    // Dropping a scale's last grade on its own scale would leave it in place, so this is no
    // change; any other grade of the same scale moves to the end.
    if (&from == &to && index == int(from.grades.size()) - 1)
        return false;
    std::unique_ptr<TSerialString> moved = std::move(from.grades[std::size_t(index)]);
    from.grades.erase(from.grades.begin() + index);
    to.grades.push_back(std::move(moved));
    return true;
}

} // namespace werdana
