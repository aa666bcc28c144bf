#pragma once

// Spell-checking for a one-line free-text box: the same underline and context
// menu as the multi-line editors get. A line edit has no syntax highlighter;
// the underline is drawn as the formats of a pre-edit event, which the box
// shows over its text without changing it.

class QLineEdit;

namespace werdana {

void EnableSpellChecking(QLineEdit *edit);

} // namespace werdana
