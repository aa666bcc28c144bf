#pragma once

// Spell-checking for a free-text editor: the underline while typing and the
// suggestions in its context menu (mouse or the menu key). The editor owns
// what this adds; nothing else about it changes.

#include "spelling/SpellChecker.h"

class QPlainTextEdit;

namespace werdana {

class SpellHighlighter;

SpellHighlighter *EnableSpellChecking(QPlainTextEdit *editor,
    SpellChecker::TextKind kind = SpellChecker::TextKind::Plain);

} // namespace werdana
