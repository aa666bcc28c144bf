/*
 * Builds the spelling entries of a context menu and puts them ahead of whatever the menu already
 * holds: suggestions in bold, a placeholder when there are none, then add-to-list and ignore-all
 * actions that act on the checker. Every action is parented to the menu, and its connections use
 * the menu as context, so they go away with it; the checker is captured by reference and must
 * outlive the menu.
 */
#include "SpellingMenu.h"

#include "core/Support.h"

#include <QAction>
#include <QMenu>

namespace werdana {

QString EditorMenuName()
{
    return QStringLiteral("Menu edycji");
}

void AddSpellingActions(QMenu *menu, SpellChecker &checker, const QString &word,
    const std::function<void(const QString &)> &replace)
{
    menu->setAccessibleName(QStringLiteral("Pisownia: %1").arg(word));
    QAction *first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    QList<QAction *> added;
    const QStringList suggestions = checker.suggestions(word);
    for (const QString &suggestion : suggestions) {
        auto *action = new QAction(suggestion, menu);
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
        action->setEnabled(bool(replace));
        if (replace)
            QObject::connect(action, &QAction::triggered, menu, [replace, suggestion] { replace(suggestion); });
        added.append(action);
    }
    if (suggestions.isEmpty()) {
        auto *none = new QAction(QStringLiteral("(brak propozycji)"), menu);
        none->setEnabled(false);
        added.append(none);
    }
    auto *separator = new QAction(menu);
    separator->setSeparator(true);
    added.append(separator);

    auto *add = new QAction(QStringLiteral("&Dodaj do słownika"), menu);
    QObject::connect(add, &QAction::triggered, menu, [&checker, word] {
        if (!checker.addToUserList(word))
            Log(LogLevel::Warning, QStringLiteral("Nie można zapisać słowa \"%1\" w pliku %2.")
                                       .arg(word, checker.userWords().path()));
    });
    auto *ignore = new QAction(QStringLiteral("&Pomiń wszystkie"), menu);
    QObject::connect(ignore, &QAction::triggered, menu, [&checker, word] { checker.ignoreAll(word); });
    added.append(add);
    added.append(ignore);
    // With Cut and Copy already present and two suggestions, the order is s1, s2, separator, add,
    // ignore, separator, Cut, Copy; an empty menu gets no trailing separator, and insertActions
    // with a null before simply appends.
    if (first) {
        auto *last = new QAction(menu);
        last->setSeparator(true);
        added.append(last);
    }
    menu->insertActions(first, added);
}

} // namespace werdana
