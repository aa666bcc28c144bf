// The update module's entry: the program's log, message boxes and wait cursor
// reach the update code through the host it hands over. The module links no
// copy of the program's core, so these are the definitions its code calls.

#include "update/TUpdateForm.h"
#include "update/UpdateModuleInterface.h"
#include "update/models/TUpdateThread.h"

#include <cstring>

namespace werdana {

namespace {

UpdateHost host {};

void StartQuietCheck(const UpdateSite &site, const QString &programVersion, QObject *parent,
    std::function<void()> found)
{
    auto *check = new TUpdateThread(site, programVersion, parent);
    QObject::connect(check, &TUpdateThread::updateFound, check, std::move(found));
    check->start();
}

int RunDialog(const UpdateSessionSettings &settings, QWidget *owner)
{
    return TUpdateForm::Run(settings, owner);
}

constexpr UpdateModuleApi api {&StartQuietCheck, &RunDialog};

} // namespace

void Log(LogLevel level, const QString &text)
{
    if (host.log)
        host.log(level, text);
}

MessageResult ShowMessage(const QString &text, const QString &caption, MessageKind kind, MessageButtons buttons,
    MessageResult defaultButton)
{
    return host.showMessage ? host.showMessage(text, caption, kind, buttons, defaultButton) : defaultButton;
}

WaitCursor::WaitCursor()
{
    if (host.beginWait)
        host.beginWait();
}

WaitCursor::~WaitCursor()
{
    if (host.endWait)
        host.endWait();
}

} // namespace werdana

extern "C" __attribute__((visibility("default"))) const werdana::UpdateModuleApi *werdana_update_module(
    const char *version, const werdana::UpdateHost *host)
{
    if (!version || std::strcmp(version, werdana::UpdateModuleVersion) != 0 || !host)
        return nullptr;
    werdana::host = *host;
    return &werdana::api;
}
