#pragma once

class QApplication;

namespace werdana {

// Qt's own windows (a file dialog's dates and sizes) speak Polish on a
// desktop in another language too. Call it first in main, before the
// application and any thread exist: Qt reads the locale variables once,
// when the system locale is first asked for.
void UsePolishSystemLocale();

// What both window programs set up right after making their application:
// the organisation the settings are kept under, Polish for Qt's own dialogs
// (dates included), the message box and wait cursor hooks, and the program
// style (see ProgramStyle), and the interface text unshaped (see
// UseUnshapedInterfaceText).
void PrepareWindowProgram(QApplication &app);

// The application's font, and so every window's text, drawn without
// OpenType shaping (no kerning, no ligatures) where the script needs none;
// fonts for paper ask for it back (core/PaperText.h).
void UseUnshapedInterfaceText();

} // namespace werdana
