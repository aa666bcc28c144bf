#pragma once

// An expression template read as the children will read it: once for a girl
// and once for a boy. "$M".."$S" (and every other "$" code) stand for a word
// the program fills in, so they become a word break; "[a/y]" gives its first
// part in the girl's reading and its second in the boy's. Every character of
// a reading remembers where it came from in the template, so a misspelt word
// of a reading can be marked in the template itself.

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

namespace werdana {

struct MappedText
{
    QString text;
    QList<int> origin; // for each character of text, its position in the template
};

// [0] the girl's reading, [1] the boy's.
std::array<MappedText, 2> ExpressionReadings(QStringView pattern);

} // namespace werdana
