#pragma once

#include <QIcon>

namespace werdana {

enum class IconKind { New, Open, Save, Add, Edit, Delete, Up, Down, Help, Group, Settings };

// The tool bars' icons of both programs, drawn in code so that they look the same whatever
// icon theme the desktop has.
QIcon ToolIcon(IconKind kind);

} // namespace werdana
