#pragma once

// Spell-checking for a one-line free-text box: the same underline and context
// menu as the multi-line editors get. A line edit has no syntax highlighter;
// the underline is drawn as the formats of a pre-edit event, which the box
// shows over its text without changing it.

#include "spelling/SpellChecker.h"

class QLineEdit;

namespace werdana {

// Turns checking on for the box; calling it again only changes the kind.
void EnableSpellChecking(QLineEdit *edit, SpellChecker::TextKind kind = SpellChecker::TextKind::Plain);
// Turns it off again and takes away the underline (for a box that is reused
// for fields of other kinds, as an editable combo box's line is).
void DisableSpellChecking(QLineEdit *edit);

} // namespace werdana
