#pragma once

// The spelling part of an editor's context menu for one misspelt word: up to
// eight suggestions, "Dodaj do słownika" and "Pomiń wszystkie", put before the
// editor's own entries.

#include "spelling/SpellChecker.h"

#include <QString>

#include <functional>

class QMenu;

namespace werdana {

// The accessible name of an editor's context menu.
QString EditorMenuName();

// The menu is named after the word for screen readers ("Pisownia: wspułpracuje").
// replace: puts a suggestion in place of the word; null when the marked text
// cannot simply be replaced (a word spread over an expression's gender
// choice), and then the suggestions are shown but cannot be chosen.
void AddSpellingActions(QMenu *menu, SpellChecker &checker, const QString &word,
    const std::function<void(const QString &)> &replace);

} // namespace werdana
