#pragma once

class QApplication;
class QFont;

namespace werdana {

// What both window programs set up right after making their application:
// the organisation the settings are kept under, Polish for Qt's own dialogs
// (dates included), the message box and wait cursor hooks, and the program
// style (see ProgramStyle), and the interface text unshaped (see
// UseUnshapedInterfaceText).
void PrepareWindowProgram(QApplication &app);

// Widgets draw Latin text without OpenType shaping (no kerning, no
// ligatures); a widget that draws paper as it prints sets its own font's
// style strategy (see PaperTextFont).
void UseUnshapedInterfaceText();

// The font a widget drawing paper text on itself takes: shaped as on paper,
// whatever the interface does.
QFont PaperTextFont(QFont font);

} // namespace werdana
