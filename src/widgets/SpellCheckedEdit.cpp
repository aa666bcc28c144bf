/*
 * Adds spell-checking to a QPlainTextEdit: a SpellHighlighter on its document, and an event filter
 * owned by the editor that takes over the context menu on both the editor and its viewport. On a
 * menu event the filter finds the text position, which is the spot under the mouse or the caret
 * for the keyboard. It then builds the standard menu and, if a spell checker is active, adds
 * suggestions for the misspelt word there.
 */
#include "SpellCheckedEdit.h"

#include "widgets/EditorMenuAccessible.h"
#include "widgets/SpellHighlighter.h"
#include "widgets/SpellingMenu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>

#include <memory>

namespace werdana {

namespace {

// Shows the editor's context menu with the spelling entries for the word at
// the menu's position.
class SpellingMenuFilter : public QObject
{
public:
    SpellingMenuFilter(QPlainTextEdit *editor, SpellHighlighter *highlighter)
        : QObject(editor), m_editor(editor), m_highlighter(highlighter)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        const bool fromMouse = menuEvent->reason() == QContextMenuEvent::Mouse;
        QPoint viewportPos = menuEvent->pos();
        // Events on the editor carry editor coordinates; viewport events already carry the
        // viewport coordinates that cursorForPosition uses.
        if (watched == m_editor)
            viewportPos = m_editor->viewport()->mapFrom(m_editor, viewportPos);
        QTextCursor at = fromMouse ? m_editor->cursorForPosition(viewportPos) : m_editor->textCursor();
        if (!fromMouse)
            viewportPos = m_editor->cursorRect(at).bottomLeft();

        std::unique_ptr<QMenu> menu(m_editor->createStandardContextMenu(viewportPos));
        MakeEditorMenuAccessible(menu.get(), m_editor, EditorMenuName());
        SpellChecker *checker = SpellChecker::instance();
        if (checker && checker->isActive())
            addSpelling(*menu, *checker, at);
        menu->exec(m_editor->viewport()->mapToGlobal(viewportPos));
        return true;
    }

private:
    void addSpelling(QMenu &menu, SpellChecker &checker, const QTextCursor &at)
    {
        const QTextBlock block = at.block();
        const int inBlock = at.position() - block.position();
        for (const MisspeltWord &m : checker.misspeltWords(block.text(), m_highlighter->kind())) {
            // A position equal to span.end() still counts as inside the word.
            if (inBlock < m.span.start || inBlock > m.span.end())
                continue;
            // If the block's characters at the span differ from the reported word, replace stays
            // empty and no replacement is offered.
            const bool plainWord = block.text().mid(m.span.start, m.span.length) == m.word;
            const int from = block.position() + m.span.start;
            const int to = from + m.span.length;
            // The action may run after the editor is gone, hence the guarded pointer; from and to
            // are fixed when the menu opens.
            QPointer<QPlainTextEdit> editor = m_editor;
            std::function<void(const QString &)> replace;
            if (plainWord) {
                replace = [editor, from, to](const QString &with) {
                    if (!editor)
                        return;
                    QTextCursor cursor(editor->document());
                    cursor.setPosition(from);
                    cursor.setPosition(to, QTextCursor::KeepAnchor);
                    cursor.insertText(with);
                };
            }
            AddSpellingActions(&menu, checker, m.word, replace);
            // Only the first misspelt word covering the position gets entries.
            return;
        }
    }

    QPlainTextEdit *m_editor;
    SpellHighlighter *m_highlighter;
};

} // namespace

SpellHighlighter *EnableSpellChecking(QPlainTextEdit *editor, SpellChecker::TextKind kind)
{
    auto *highlighter = new SpellHighlighter(editor->document(), kind);
    auto *filter = new SpellingMenuFilter(editor, highlighter);
    editor->installEventFilter(filter);
    editor->viewport()->installEventFilter(filter);
    return highlighter;
}

} // namespace werdana
