/*
 * Finds, loads and keeps the update module, and gives it the program's log, message boxes and wait
 * cursor through one static host table. ProgramUpdateSite reads the administrator's settings once.
 * StartQuietUpdateCheck checks that site first and loads the module only when a server is set, so
 * UpdateModuleRequests stays unchanged for a program with no server. LoadUpdateModuleFrom stops at
 * the first path that names an existing file, whether or not that file loads. LoadUpdateModule
 * keeps its result, null included, for the rest of the run.
 */
#include "auxiliary/UpdateModule.h"

#include "core/Config.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QMainWindow>
#include <QStatusBar>

#include <memory>
#include <vector>

namespace werdana {

namespace {

// The module's wait cursors nest like the program's own.
std::vector<std::unique_ptr<WaitCursor>> &hostWaits()
{
    // One WaitCursor for each HostBeginWait; HostEndWait destroys the newest, so waits end in
    // reverse order of their beginnings, and an end with none open is ignored.
    static std::vector<std::unique_ptr<WaitCursor>> waits;
    return waits;
}

void HostBeginWait()
{
    hostWaits().push_back(std::make_unique<WaitCursor>());
}

void HostEndWait()
{
    if (!hostWaits().empty())
        hostWaits().pop_back();
}

int &moduleRequests()
{
    static int requests = 0;
    return requests;
}

void showUpdateFound(QMainWindow &window)
{
    // One panel with the news, there until the program ends.
    auto *label = window.statusBar()->findChild<QLabel *>(QStringLiteral("aktualizacja"));
    // Looked up by object name, so a second found update reuses the label rather than adding
    // another; clearMessage drops any temporary status text before the permanent label with
    // stretch 1 appears.
    if (!label) {
        label = new QLabel(UpdateFoundText(), window.statusBar());
        label->setObjectName(QStringLiteral("aktualizacja"));
        window.statusBar()->clearMessage();
        window.statusBar()->addPermanentWidget(label, 1);
    }
    ShowMessage(UpdateFoundText(), QStringLiteral("Informacja"), MessageKind::Information);
}

} // namespace

const UpdateModuleApi *LoadUpdateModuleFrom(const QStringList &paths)
{
    // Static, so the function pointers given to the module stay valid for as long as the library,
    // which is never unloaded, may call them.
    static const UpdateHost host {&Log, &ShowMessage, &HostBeginWait, &HostEndWait};
    for (const QString &path : paths) {
        if (!QFileInfo(path).isFile())
            continue;
        // Never unloaded: the checks' objects and the dialog's code live in it.
        QLibrary library(path);
        // An existing file without the entry symbol ends the search with null; later paths are not
        // tried.
        const auto entry = reinterpret_cast<UpdateModuleEntry>(library.resolve(UpdateModuleEntryName));
        if (!entry) {
            Log(LogLevel::Error, QStringLiteral("Moduł aktualizacji: ") + library.errorString());
            return nullptr;
        }
        // The entry gets the program's interface version and the host table; a null answer also
        // ends the search instead of moving on to the next path.
        if (const UpdateModuleApi *api = entry(UpdateModuleVersion, &host))
            return api;
        Log(LogLevel::Error, QStringLiteral("Moduł aktualizacji nie pasuje do tej wersji programu: ") + path);
        return nullptr;
    }
    Log(LogLevel::Error, QStringLiteral("Brak modułu aktualizacji: ") + paths.join(QStringLiteral(", ")));
    return nullptr;
}

QString UpdateFoundText()
{
    return QStringLiteral(
        "Ukazała się aktualizacja programu. Aby ją zainstalować, kliknij Pomoc | Pobierz aktualizację.");
}

QString UpdateModuleMissingText()
{
    return QStringLiteral("Nie można pobrać aktualizacji: brak modułu aktualizacji programu (%1). "
                          "Zainstaluj program ponownie.")
        .arg(QLatin1String(UpdateModuleFileName));
}

QStringList UpdateModulePaths(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString name = QLatin1String(UpdateModuleFileName);
    return {QDir::cleanPath(folder.filePath(name)),
        QDir::cleanPath(folder.filePath(QStringLiteral("../lib/werdana/modules/") + name))};
}

UpdateSite &ProgramUpdateSite()
{
    // Initialised once, on the first call; a reading problem is logged only as a warning and the
    // site read is used all the same.
    static UpdateSite site = [] {
        QString problem;
        UpdateSite read = ReadUpdateSite(QLatin1String(UpdateSiteFilePath), 0, &problem);
        if (!problem.isEmpty())
            Log(LogLevel::Warning, QStringLiteral("Ustawienia aktualizacji: ") + problem);
        return read;
    }();
    return site;
}

UpdateSessionSettings ProgramUpdateSettings()
{
    return {ProgramUpdateSite(), FileVersion(), TempFolder()};
}

const UpdateModuleApi *LoadUpdateModule()
{
    // Counted before the static is reached, so each call counts, including those that only return
    // the kept pointer.
    ++moduleRequests();
    // The static is set on the first call only: a null result is kept as well, so a module
    // installed later is not found until the program starts again.
    static const UpdateModuleApi *const api = LoadUpdateModuleFrom(UpdateModulePaths(ProgramFolder()));
    return api;
}

int UpdateModuleRequests()
{
    return moduleRequests();
}

void StartQuietUpdateCheck(QMainWindow &window)
{
    const UpdateSite &site = ProgramUpdateSite();
    // Returning here, before LoadUpdateModule, is what keeps UpdateModuleRequests unchanged when
    // no server is set.
    if (!site.server.isSet())
        return;
    // The quiet check never speaks of its own failures, a missing module included.
    if (const UpdateModuleApi *module = LoadUpdateModule())
        module->startQuietCheck(site, FileVersion(), &window, [&window] { showUpdateFound(window); });
}

} // namespace werdana
