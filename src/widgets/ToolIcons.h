#pragma once

#include <QIcon>
#include <QList>

namespace werdana {

enum class IconKind { New, Open, Save, Add, Edit, Delete, Up, Down, Help, Group, Settings, Undo, Redo };

// The tool bars' icons of both programs, drawn in code so that they look the same whatever
// icon theme the desktop has.
QIcon ToolIcon(IconKind kind);

struct GridRecipe;

// How each tool icon is drawn, baked at its tool bar size when the program is
// built.
GridRecipe ToolIconRecipe(IconKind kind);
QList<GridRecipe> ToolIconRecipes();

} // namespace werdana
