#include "SpellCheckedLine.h"

#include "spelling/SpellChecker.h"
#include "widgets/SpellingMenu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTextCharFormat>

#include <memory>

namespace werdana {

namespace {

class LineSpelling : public QObject
{
public:
    explicit LineSpelling(QLineEdit *edit) : QObject(edit), m_edit(edit)
    {
        connect(edit, &QLineEdit::textChanged, this, &LineSpelling::mark);
        connect(edit, &QLineEdit::cursorPositionChanged, this, &LineSpelling::mark);
        if (SpellChecker *checker = SpellChecker::instance())
            connect(checker, &SpellChecker::wordsChanged, this, &LineSpelling::mark);
        edit->installEventFilter(this);
        mark();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        std::unique_ptr<QMenu> menu(m_edit->createStandardContextMenu());
        SpellChecker *checker = SpellChecker::instance();
        const int at = menuEvent->reason() == QContextMenuEvent::Mouse ? m_edit->cursorPositionAt(menuEvent->pos())
                                                                       : m_edit->cursorPosition();
        if (checker && checker->isActive()) {
            for (const MisspeltWord &m : checker->misspeltWords(m_edit->text(), SpellChecker::TextKind::Plain)) {
                if (at < m.span.start || at > m.span.end())
                    continue;
                QPointer<QLineEdit> edit = m_edit;
                const TextSpan span = m.span;
                AddSpellingActions(menu.get(), *checker, m.word, [edit, span](const QString &with) {
                    if (!edit)
                        return;
                    edit->setSelection(span.start, span.length);
                    edit->insert(with);
                });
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
        if (checker && checker->isActive()) {
            QTextCharFormat misspelt;
            misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
            misspelt.setUnderlineColor(Qt::red);
            // Pre-edit formats count from the cursor.
            const int cursor = m_edit->cursorPosition();
            for (const TextSpan &span : checker->misspelt(m_edit->text(), SpellChecker::TextKind::Plain))
                formats.append({QInputMethodEvent::TextFormat, span.start - cursor, span.length, misspelt});
        }
        if (formats.isEmpty() && !m_marked)
            return;
        m_marked = !formats.isEmpty();
        QInputMethodEvent event(QString(), formats);
        QCoreApplication::sendEvent(m_edit, &event);
    }

    QLineEdit *m_edit;
    bool m_marked = false;
};

} // namespace

void EnableSpellChecking(QLineEdit *edit)
{
    new LineSpelling(edit);
}

} // namespace werdana
