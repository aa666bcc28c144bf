#pragma once

class QApplication;

namespace werdana {

// What both window programs set up right after making their application:
// the organisation the settings are kept under, Polish for Qt's own dialogs
// (dates included), the message box and wait cursor hooks, and the program
// style (see ProgramStyle).
void PrepareWindowProgram(QApplication &app);

} // namespace werdana
