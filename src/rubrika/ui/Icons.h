#pragma once

#include <QIcon>

namespace werdana {

enum class IconKind { New, Open, Save, Add, Edit, Delete, Up, Down, Help };

// The tool bar's icons, drawn in code so that they look the same whatever
// icon theme the desktop has.
QIcon RubrikaIcon(IconKind kind);

} // namespace werdana
