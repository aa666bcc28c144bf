#pragma once

class QApplication;

namespace werdana {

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
