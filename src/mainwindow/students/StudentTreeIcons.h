#pragma once

#include <QIcon>

namespace werdana {

// The small pictures of the student tree: a group of children for the group
// node, one child for a student. Drawn in code so that they look the same
// under any icon theme.
QIcon GroupNodeIcon();
QIcon StudentNodeIcon();

} // namespace werdana
