#pragma once

// The start of werdana, shared by its main() and the start benchmark so
// that what is measured is what the teacher waits for.

#include "mainwindow/StartWarmUp.h"

#include <QStringList>

#include <functional>

namespace werdana {

class GuardedApplication;
class MainWindow;

// Runs werdana from its application (the caller has configured the heap,
// started a StartWarmUp and made the application) to its end: the window
// program prepared (Polish, hooks, style), the support services, the
// settings (machine-wide, then the user's), the splash, the main window shown
// as it was left, the file given (a full path; none when empty), the first
// start's configuration, the tip of the day, the event loop and, at the end,
// the settings saved. The main window is made once `warmingUp` (when given)
// has read the fonts. `windowMade` sees the window before it is shown.
int RunWerdana(GuardedApplication &app, const StartWarmUp::Running *warmingUp, const QString &file,
    const std::function<void(MainWindow &)> &windowMade = {});

} // namespace werdana
