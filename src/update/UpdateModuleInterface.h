#pragma once

// What werdana and its update module hand each other. The update check and
// download are the only parts of the program that need QtNetwork and
// libcrypto; built as a module of their own and loaded when first used, they
// keep both libraries (and the Kerberos and proxy libraries QtNetwork brings)
// out of every start. Both sides are built together from one source tree, so
// plain C++ types cross the boundary; the interface version, a hash of the
// headers those types come from, guards against a module of another build.

#include "core/Messages.h"
#include "core/Support.h"
#include "update/UpdateModuleBuild.h"
#include "update/models/UpdateServer.h"

#include <functional>

class QObject;
class QWidget;

namespace werdana {

// What the module uses of the program: its log, its message boxes and its
// wait cursor, each with the hooks the program has set on them.
struct UpdateHost
{
    void (*log)(LogLevel level, const QString &text);
    MessageResult (*showMessage)(const QString &text, const QString &caption, MessageKind kind,
        MessageButtons buttons, MessageResult defaultButton);
    void (*beginWait)();
    void (*endWait)();
};

// What the program uses of the module.
struct UpdateModuleApi
{
    // The quiet check at start: the signed list, no message of its own;
    // found() is called in the window's thread when a newer package exists.
    // The check ends with its parent at the latest.
    void (*startQuietCheck)(const UpdateSite &site, const QString &programVersion, QObject *parent,
        std::function<void()> found);
    // "Pobierz aktualizację" over the owner; 1 when a verified package was
    // handed to the installer.
    int (*runDialog)(const UpdateSessionSettings &settings, QWidget *owner);
};

inline constexpr char UpdateModuleVersion[] = WERDANA_UPDATE_MODULE_BUILD;
// The one symbol the module exports:
// const UpdateModuleApi *werdana_update_module(const char *version, const UpdateHost *host);
// null when the version is not the module's own.
inline constexpr char UpdateModuleEntryName[] = "werdana_update_module";
using UpdateModuleEntry = const UpdateModuleApi *(*)(const char *version, const UpdateHost *host);

} // namespace werdana
