#pragma once

// Texts two students share word for word: a teacher wants every child
// described as that child, so an export points them out (without stopping).

#include "texts/DescriptiveTexts.h"

#include <QList>
#include <QString>

namespace werdana {

struct IdenticalText
{
    QString field;   // the field's heading
    QString first;   // the two students' names
    QString second;
};

// Pairs of students whose "zachowanie" or "obow_edukacyjne" texts are the same
// once spacing and line breaks are made alike; empty texts are not compared.
// Three students sharing a text give two pairs (each with the first of them).
QList<IdenticalText> FindIdenticalTexts(const QList<DescriptiveTexts> &students);

// The warning listing the pairs; empty when there are none.
QString IdenticalTextsWarning(const QList<IdenticalText> &pairs);

} // namespace werdana
