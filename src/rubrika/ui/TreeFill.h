#pragma once

// What the editor's two trees show: the whole scheme on the left, one
// element with its requirements and expressions on the right.

#include "schemes/Scheme.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace werdana {

class StageFilter;

// Fills the left tree and returns its root; every node is expanded.
QTreeWidgetItem *FillSchemeTree(QTreeWidget &tree, const TSchematOceniania &scheme);

// Fills the right tree with the element's requirements and expressions that
// pass the filter, and returns its root. Expressions are unfolded only when
// they have a recommendation to show.
QTreeWidgetItem *FillElementTree(
    QTreeWidget &tree, const TElementSch &element, const StageFilter &filter, const TSkalaOcen *scale);

} // namespace werdana
