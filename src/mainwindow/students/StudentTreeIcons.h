#pragma once

#include <QIcon>
#include <QList>

namespace werdana {

// The small pictures of the student tree: a group of children for the group
// node, one child for a student. Drawn in code so that they look the same
// under any icon theme.
QIcon GroupNodeIcon();
QIcon StudentNodeIcon();

struct GridRecipe;

// How both are drawn, baked at the tree's size when the program is built.
QList<GridRecipe> StudentTreeIconRecipes();

} // namespace werdana
