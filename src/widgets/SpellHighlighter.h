#pragma once

// The red wavy underline under misspelt words of a text editor. It asks the
// process-wide spell-checker block by block, so a keystroke checks only the
// paragraph it changed, and checks the whole text again when the known words
// change (a word added to the teacher's list, a skipped word, the setting).

#include "spelling/SpellChecker.h"

#include <QSyntaxHighlighter>

namespace werdana {

class SpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    SpellHighlighter(QTextDocument *document, SpellChecker::TextKind kind);

    SpellChecker::TextKind kind() const { return m_kind; }

protected:
    void highlightBlock(const QString &text) override;

private:
    SpellChecker::TextKind m_kind;
};

} // namespace werdana
