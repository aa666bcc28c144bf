/*
 * Splits a text into words for spell-checking: runs of letters and combining marks. A run is kept
 * unless its neighbours make it a code or it is an all-capitals abbreviation.
 */
#include "WordSpans.h"

namespace werdana {

namespace {

bool IsWordChar(QChar c)
{
    return c.isLetter() || c.isMark();
}

bool IsAbbreviation(QStringView word)
{
    // A single letter such as "W" is never taken for an abbreviation.
    if (word.size() < 2)
        return false;
    for (QChar c : word)
        if (c.isLetter() && !c.isUpper())
            return false;
    return true;
}

} // namespace

QList<TextSpan> WordSpans(QStringView text)
{
    QList<TextSpan> spans;
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        if (!IsWordChar(text[i])) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < n && IsWordChar(text[i]))
            ++i;
        const QChar before = start > 0 ? text[start - 1] : QChar(u' ');
        const QChar after = i < n ? text[i] : QChar(u' ');
        // In "kl2" the run "kl" touches '2' and is dropped. In "plik.wdn" the run "wdn" follows
        // '.', while "plik" is kept.
        const bool code = before.isDigit() || after.isDigit() || before == u'_' || after == u'_' || before == u'.';
        const QStringView word = text.mid(start, i - start);
        if (!code && !IsAbbreviation(word))
            spans.append({start, i - start});
    }
    return spans;
}

} // namespace werdana
