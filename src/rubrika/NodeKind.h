#pragma once

namespace werdana {

// What a node of the editor's two trees stands for. The left tree holds the
// scheme root, its three headings and the stages, scales, grades and
// elements; the right tree holds one element's requirements and expressions.
enum class NodeKind {
    None, // the right tree's root (the shown element's name)
    SchemeRoot,
    StagesHeading,
    ScalesHeading,
    ElementsHeading,
    Stage,
    Scale,
    Grade,
    Element,
    RequirementsHeading,
    ExpressionsHeading,
    Requirement,
    Expression,
    ParentsAdviceHeading,
    StudentAdviceHeading,
    ParentsAdvice, // the text under "Zalecenia dla rodziców"
    StudentAdvice, // the text under "Zalecenia dla ucznia"
};

// Which commands apply to a selected node.
struct NodeCommands
{
    bool add = false;
    bool edit = false;        // Edit: in place, or the expression dialog
    bool editInPlace = false; // F2 and Edit start the tree's own editor
    bool remove = false;
    bool move = false;        // Move up / Move down and dragging

    bool operator==(const NodeCommands &) const = default;
};

NodeCommands CommandsFor(NodeKind kind);

// The kind of a new record added under a node of this kind, or None.
NodeKind KindAddedUnder(NodeKind kind);

// Whether a node of kind `moved` may be dragged onto a node of kind
// `target`: a grade onto a scale, an element onto an element or the elements
// heading, a requirement onto a requirement, an expression onto an
// expression. (An element dropped onto its own descendants is refused by the
// scheme edits.)
bool CanDragKind(NodeKind kind);
bool DropKindsMatch(NodeKind moved, NodeKind target);

} // namespace werdana
