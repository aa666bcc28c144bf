#pragma once

// The program's side of the update module: finds and loads it when the
// update check or download first needs it, and gives it the program's log,
// message boxes and wait cursor.

#include "update/UpdateModuleInterface.h"

#include <QStringList>

namespace werdana {

// The module's file name.
inline constexpr char UpdateModuleFileName[] = "werdana-update.so";

// The text of the status bar and the box when the quiet check finds an update.
QString UpdateFoundText();

// The box of "Pobierz aktualizację" when the module cannot be loaded.
QString UpdateModuleMissingText();

// Where the module is looked for, in order: beside the program (a build
// folder), then in lib/werdana/modules of an installed program. Never a
// folder taken from the environment or the working folder.
QStringList UpdateModulePaths(const QString &programFolder);

// What the update dialog works with in the running program.
UpdateSessionSettings ProgramUpdateSettings();

// The module from the first of the paths that exists; null when none does, or
// it does not load or comes from another build (the reason is logged). A
// loaded module stays loaded.
const UpdateModuleApi *LoadUpdateModuleFrom(const QStringList &paths);

// The program's module, looked for on the first call only.
const UpdateModuleApi *LoadUpdateModule();

} // namespace werdana
