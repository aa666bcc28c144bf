/*
 * Spell-checks a QLineEdit through a LineSpelling helper, a direct child found by a fixed object
 * name, so that EnableSpellChecking reuses one helper per edit. The helper underlines misspelt
 * spans by sending the edit an input-method event with an empty pre-edit string and text-format
 * attributes. It redoes this whenever the text, the cursor or the checker's word list changes. It
 * also replaces the context menu with one that carries suggestions for the word at the click or
 * the caret. DisableSpellChecking clears the underline before it deletes the helper.
 */
#include "SpellCheckedLine.h"

#include "spelling/SpellChecker.h"
#include "widgets/EditorMenuAccessible.h"
#include "widgets/SpellingMenu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTextCharFormat>

#include <functional>
#include <memory>
#include <optional>

namespace werdana {

namespace {

const char *const ObjectName = "werdana_LineSpelling";

class LineSpelling : public QObject
{
public:
    LineSpelling(QLineEdit *edit, SpellChecker::TextKind kind) : QObject(edit), m_edit(edit), m_kind(kind)
    {
        setObjectName(QLatin1String(ObjectName));
        // Cursor moves must redraw too, because the format offsets are counted from the cursor.
        connect(edit, &QLineEdit::textChanged, this, &LineSpelling::mark);
        connect(edit, &QLineEdit::cursorPositionChanged, this, &LineSpelling::mark);
        if (SpellChecker *checker = SpellChecker::instance())
            connect(checker, &SpellChecker::wordsChanged, this, &LineSpelling::mark);
        edit->installEventFilter(this);
        mark();
    }

    // Takes the underline away (not on the box's own destruction: it is
    // half gone by the time its children go).
    void unmark()
    {
        // With no kind, mark builds no formats and, if marks were shown, sends an empty set that
        // clears them.
        m_kind.reset();
        mark();
    }

    void setKind(SpellChecker::TextKind kind)
    {
        m_kind = kind;
        mark();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        std::unique_ptr<QMenu> menu(m_edit->createStandardContextMenu());
        MakeEditorMenuAccessible(menu.get(), m_edit, EditorMenuName());
        SpellChecker *checker = SpellChecker::instance();
        // A mouse menu uses the character position under the pointer; a keyboard menu uses the
        // caret.
        const int at = menuEvent->reason() == QContextMenuEvent::Mouse ? m_edit->cursorPositionAt(menuEvent->pos())
                                                                       : m_edit->cursorPosition();
        // A read-only edit, or a helper with no kind, gets the standard menu without suggestions.
        if (checker && checker->isActive() && m_kind && !m_edit->isReadOnly()) {
            const QString text = m_edit->text();
            for (const MisspeltWord &m : checker->misspeltWords(text, *m_kind)) {
                if (at < m.span.start || at > m.span.end())
                    continue;
                QPointer<QLineEdit> edit = m_edit;
                const TextSpan span = m.span;
                std::function<void(const QString &)> replace;
                // A word spread over an expression's gender choice is not
                // the marked characters and cannot simply be replaced.
                if (text.mid(span.start, span.length) == m.word) {
                    replace = [edit, span](const QString &with) {
                        if (!edit)
                            return;
                        edit->setSelection(span.start, span.length);
                        edit->insert(with);
                    };
                }
                AddSpellingActions(menu.get(), *checker, m.word, replace);
                break;
            }
        }
        menu->exec(menuEvent->globalPos());
        return true;
    }

private:
    void mark()
    {
        const SpellChecker *checker = SpellChecker::instance();
        QList<QInputMethodEvent::Attribute> formats;
        if (checker && checker->isActive() && m_kind) {
            QTextCharFormat misspelt;
            misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
            misspelt.setUnderlineColor(Qt::red);
            // Pre-edit formats count from the cursor.
            const int cursor = m_edit->cursorPosition();
            // With the cursor at 10, a span starting at 4 gets offset −6.
            for (const TextSpan &span : checker->misspelt(m_edit->text(), *m_kind))
                formats.append({QInputMethodEvent::TextFormat, span.start - cursor, span.length, misspelt});
        }
        // Skips the event when nothing is shown and nothing is to be shown; an empty list is still
        // sent once to clear earlier marks.
        if (formats.isEmpty() && !m_marked)
            return;
        m_marked = !formats.isEmpty();
        QInputMethodEvent event(QString(), formats);
        QCoreApplication::sendEvent(m_edit, &event);
    }

    QLineEdit *m_edit;
    std::optional<SpellChecker::TextKind> m_kind; // none once turned off
    bool m_marked = false;
};

LineSpelling *SpellingOf(QLineEdit *edit)
{
    // dynamic_cast yields null if the child with that name is not a LineSpelling.
    return dynamic_cast<LineSpelling *>(
        edit->findChild<QObject *>(QLatin1String(ObjectName), Qt::FindDirectChildrenOnly));
}

} // namespace

void EnableSpellChecking(QLineEdit *edit, SpellChecker::TextKind kind)
{
    if (LineSpelling *spelling = SpellingOf(edit))
        spelling->setKind(kind);
    else
        new LineSpelling(edit, kind);
}

void DisableSpellChecking(QLineEdit *edit)
{
    if (LineSpelling *spelling = SpellingOf(edit)) {
        spelling->unmark();
        // Deleting the helper also drops its connections and its event filter on the edit.
        delete spelling;
    }
}

} // namespace werdana
