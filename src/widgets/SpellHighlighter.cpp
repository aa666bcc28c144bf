/*
 * Underlines misspelt words by giving each span the shared checker reports a red spell-check
 * underline format, one block per call. The whole document is checked again whenever the checker
 * signals that its words changed.
 */
#include "SpellHighlighter.h"

#include <QTextCharFormat>

namespace werdana {

SpellHighlighter::SpellHighlighter(QTextDocument *document, SpellChecker::TextKind kind)
    : QSyntaxHighlighter(document), m_kind(kind)
{
    if (SpellChecker *checker = SpellChecker::instance())
        connect(checker, &SpellChecker::wordsChanged, this, &QSyntaxHighlighter::rehighlight);
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    const SpellChecker *checker = SpellChecker::instance();
    // No checker, or an inactive one, leaves the block plain.
    if (!checker || !checker->isActive())
        return;
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt.setUnderlineColor(Qt::red);
    for (const TextSpan &span : checker->misspelt(text, m_kind))
        setFormat(span.start, span.length, misspelt);
}

} // namespace werdana
