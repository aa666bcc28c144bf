#pragma once

// How deep scheme elements may nest. The group and scheme readers refuse
// elements nested deeper than MaxElementDepth (a top-level element is at
// depth 1), so every edit that adds or moves an element keeps within it:
// a file the program writes must always read back.

#include "core/SerialObject.h"
#include "core/SerialStream.h"

#include <QString>

#include <algorithm>

namespace werdana {

constexpr int MaxElementDepth = TInputStream::MaxNestingDepth;

// Levels from the element down to its deepest descendant: 1 for an element
// without children.
template <class Element>
int SubtreeHeight(const Element &element)
{
    int below = 0;
    for (const auto &child : element.children)
        below = std::max(below, SubtreeHeight(*child));
    return below + 1;
}

// Depth of the element in the tree whose top level is `top` (1 for a
// top-level element), or 0 when it is not in the tree.
template <class Element>
int ElementDepth(const TList<Element> &top, const Element *element, int depthOfTop = 1)
{
    for (const auto &item : top) {
        if (item.get() == element)
            return depthOfTop;
        if (const int found = ElementDepth(item->children, element, depthOfTop + 1))
            return found;
    }
    return 0;
}

// Whether a new child of parent (a new top-level element for null) keeps
// within the limit.
template <class Element>
bool ChildDepthAllowed(const TList<Element> &top, const Element *parent)
{
    return !parent || ElementDepth(top, parent) + 1 <= MaxElementDepth;
}

// Whether the element with its whole subtree may become a child of
// newParent (top level for null) without passing the limit.
template <class Element>
bool MoveDepthAllowed(const TList<Element> &top, const Element &element, const Element *newParent)
{
    const int parentDepth = newParent ? ElementDepth(top, newParent) : 0;
    return parentDepth + SubtreeHeight(element) <= MaxElementDepth;
}

// The user's message when an add or move would pass the limit (caption
// "Informacja").
inline QString ElementDepthLimitText()
{
    return QStringLiteral("Elementy schematu można zagnieżdżać najwyżej na %1 poziomach. Elementu umieszczonego "
                          "głębiej nie dałoby się odczytać z zapisanego pliku, dlatego tej zmiany nie wykonano.")
        .arg(MaxElementDepth);
}

} // namespace werdana
