#pragma once

// The program's side of the update module: knows from the administrator's
// file whether there is an update server at all, and only then finds and
// loads the module, giving it the program's log, message boxes and wait
// cursor.

#include "update/UpdateModuleInterface.h"

#include <QStringList>

class QMainWindow;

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

// The update site of the running program: the build's, with what the
// administrator's root-owned file names over it; read on the first call.
UpdateSite &ProgramUpdateSite();

// What the update dialog works with in the running program.
UpdateSessionSettings ProgramUpdateSettings();

// The module from the first of the paths that exists; null when none does, or
// it does not load or comes from another build (the reason is logged). A
// loaded module stays loaded.
const UpdateModuleApi *LoadUpdateModuleFrom(const QStringList &paths);

// The program's module, looked for on the first call only.
const UpdateModuleApi *LoadUpdateModule();
// How often the program asked for its module; the quiet check with no server
// set must not.
int UpdateModuleRequests();

// The quiet check at start over the window. With no server set it neither
// loads the module nor asks anything. A found update stays in the status bar
// as a label of its own, which the menus' hints do not erase.
void StartQuietUpdateCheck(QMainWindow &window);

} // namespace werdana
