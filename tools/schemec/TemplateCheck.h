#pragma once

#include <QString>

namespace werdana {

// Checks written content before it reaches a scheme file. A template may use
// only what reads well once formatted: the case symbols $M $D $C $B $N $S and
// complete gender choices "[female/male]" with plain text inside; it ends
// with a period (the formatter would add one anyway, and an exclamation or
// question mark would end up followed by it), has no doubled or edge blanks,
// and a leading "$M" is followed by a blank and a word, so that the sentence
// still starts well when the subject is left out.
// Returns an empty string when the template is fine, else what is wrong.
QString CheckTemplate(const QString &text);

// A requirement is shown as written: no template markers, no doubled blanks.
QString CheckPlainText(const QString &text);

} // namespace werdana
