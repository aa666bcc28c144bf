#pragma once

// Changes the editor makes to an open scheme: new records with their numbers
// and default texts, deletion, moving within a list and the drops of the
// two trees. Each returns whether the scheme changed, so the caller knows
// when to mark it modified.

#include "schemes/Scheme.h"

#include <QString>

#include <algorithm>
#include <memory>

namespace werdana {

// Default texts of new records, edited in place right after the addition.
QString NewSchemeName();
QString NewStageName();
QString NewScaleName();
QString NewGradeName();
QString NewElementName();
QString NewRequirementText();

// The number of the last record plus 1, or 1 for an empty list (stages and
// scales are numbered this way; other records take NextNumer).
template <class T>
std::int32_t NumerAfterLast(const TList<T> &list)
{
    return list.empty() ? 1 : list.back()->Numer + 1;
}

std::unique_ptr<TSchematOceniania> NewScheme();
TEtapKsztal &AddStage(TSchematOceniania &scheme);
TSkalaOcen &AddScale(TSchematOceniania &scheme);
TSerialString &AddGrade(TSkalaOcen &scale);
TElementSch &AddElement(TList<TElementSch> &siblings);
TWymaganieOczek &AddRequirement(TElementSch &element, std::int32_t stage);
// A numbered expression of the element, not yet in its list: it joins the
// list only when the expression dialog is confirmed.
std::unique_ptr<TWyrazenieOcen> NewExpression(const TElementSch &element, std::int32_t stage);

template <class T>
int IndexOf(const TList<T> &list, const T *item)
{
    const auto it = std::find_if(list.begin(), list.end(), [item](const auto &p) { return p.get() == item; });
    return it == list.end() ? -1 : int(it - list.begin());
}

template <class T>
bool RemoveFromList(TList<T> &list, const T *item)
{
    const int i = IndexOf(list, item);
    if (i < 0)
        return false;
    list.erase(list.begin() + i);
    return true;
}

// Moves the item one place up (delta -1) or down (+1); an item already first
// or last stays where it is.
template <class T>
bool MoveInList(TList<T> &list, const T *item, int delta)
{
    const int from = IndexOf(list, item);
    const int to = from + delta;
    if (from < 0 || to < 0 || to >= int(list.size()))
        return false;
    std::swap(list[std::size_t(from)], list[std::size_t(to)]);
    return true;
}

// Moves `moved` to just before `target` in the same list.
template <class T>
bool MoveBefore(TList<T> &list, const T *moved, const T *target)
{
    const int from = IndexOf(list, moved);
    int to = IndexOf(list, target);
    if (from < 0 || to < 0 || from == to || from + 1 == to)
        return false;
    std::unique_ptr<T> item = std::move(list[std::size_t(from)]);
    list.erase(list.begin() + from);
    if (from < to)
        --to;
    list.insert(list.begin() + to, std::move(item));
    return true;
}

// Moves `moved` to just after `target` in the same list.
template <class T>
bool MoveAfter(TList<T> &list, const T *moved, const T *target)
{
    const int from = IndexOf(list, moved);
    int to = IndexOf(list, target);
    if (from < 0 || to < 0 || from == to || to + 1 == from)
        return false;
    std::unique_ptr<T> item = std::move(list[std::size_t(from)]);
    list.erase(list.begin() + from);
    if (from < to)
        --to;
    list.insert(list.begin() + to + 1, std::move(item));
    return true;
}

// Where an element sits in the scheme: its sibling list, its parent (null at
// the top level) and its index.
struct ElementPlace
{
    TList<TElementSch> *siblings = nullptr;
    TElementSch *parent = nullptr;
    int index = -1;
    explicit operator bool() const { return siblings != nullptr; }
};

ElementPlace FindElementPlace(TSchematOceniania &scheme, const TElementSch *element);

// True when candidate is the element itself or one of its descendants.
bool IsSelfOrDescendant(const TElementSch &element, const TElementSch *candidate);

// An element may be dropped on another element (target) or on the elements
// heading (target null), but never onto itself or its own descendants.
bool CanDropElement(const TElementSch &moved, const TElementSch *target);

// Whether a new child of parent (a top-level element for null), or the
// moved element with its subtree under target, keeps within the nesting the
// scheme reader accepts (MaxElementDepth).
bool ChildElementAllowed(const TSchematOceniania &scheme, const TElementSch *parent);
bool DropElementDepthAllowed(const TSchematOceniania &scheme, const TElementSch &moved, const TElementSch *target);

// Makes the element the target's last child (the last top-level element for
// a null target) with NextNumer of its new siblings. Refused drops (into
// itself, or past the nesting limit) return false and change nothing.
bool DropElement(TSchematOceniania &scheme, TElementSch *moved, TElementSch *target);

// Makes the grade the last grade of `to`, which may be its own scale.
bool DropGrade(TSkalaOcen &from, const TSerialString *grade, TSkalaOcen &to);

} // namespace werdana
