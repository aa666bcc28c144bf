/*
 * Maps each NodeKind to the commands enabled for it, the kind a new child record gets, and the
 * drag rules. The functions agree with each other. The seven kinds with add set are exactly those
 * for which KindAddedUnder returns something other than None. The four kinds with move set are
 * exactly those CanDragKind accepts.
 */
#include "NodeKind.h"

namespace werdana {

NodeCommands CommandsFor(NodeKind kind)
{
    NodeCommands c;
    switch (kind) {
    case NodeKind::None:
    case NodeKind::ParentsAdviceHeading:
    case NodeKind::StudentAdviceHeading:
        // The advice headings and the right tree's root get no commands; the advice texts are
        // edited through the ParentsAdvice and StudentAdvice nodes.
        break;
    case NodeKind::SchemeRoot:
    case NodeKind::ParentsAdvice:
    case NodeKind::StudentAdvice:
        c.edit = c.editInPlace = true;
        break;
    case NodeKind::StagesHeading:
    case NodeKind::ScalesHeading:
    case NodeKind::ElementsHeading:
    case NodeKind::RequirementsHeading:
    case NodeKind::ExpressionsHeading:
        c.add = true;
        break;
    case NodeKind::Stage:
        c.edit = c.editInPlace = c.remove = true;
        break;
    case NodeKind::Scale:
        c.add = c.edit = c.editInPlace = c.remove = true;
        break;
    case NodeKind::Grade:
    case NodeKind::Element:
    case NodeKind::Requirement:
        // Of these three, only an element takes new records under it (sub-elements).
        c.add = kind == NodeKind::Element;
        c.edit = c.editInPlace = c.remove = c.move = true;
        break;
    case NodeKind::Expression:
        // editInPlace stays false, so Edit on an expression does not start the tree's own editor.
        c.edit = c.remove = c.move = true;
        break;
    }
    return c;
}

NodeKind KindAddedUnder(NodeKind kind)
{
    switch (kind) {
    case NodeKind::StagesHeading: return NodeKind::Stage;
    case NodeKind::ScalesHeading: return NodeKind::Scale;
    case NodeKind::Scale: return NodeKind::Grade;
    case NodeKind::ElementsHeading:
    // Adding under the heading gives a top-level element; adding under an element gives its child
    // element.
    case NodeKind::Element: return NodeKind::Element;
    case NodeKind::RequirementsHeading: return NodeKind::Requirement;
    case NodeKind::ExpressionsHeading: return NodeKind::Expression;
    default: return NodeKind::None;
    }
}

bool CanDragKind(NodeKind kind)
{
    return kind == NodeKind::Grade || kind == NodeKind::Element || kind == NodeKind::Requirement
        || kind == NodeKind::Expression;
}

bool DropKindsMatch(NodeKind moved, NodeKind target)
{
    switch (moved) {
    case NodeKind::Grade: return target == NodeKind::Scale;
    // Only kinds are compared here; whether the target lies inside the moved subtree is left to
    // CanDropElement.
    case NodeKind::Element: return target == NodeKind::Element || target == NodeKind::ElementsHeading;
    case NodeKind::Requirement: return target == NodeKind::Requirement;
    case NodeKind::Expression: return target == NodeKind::Expression;
    default: return false;
    }
}

} // namespace werdana
