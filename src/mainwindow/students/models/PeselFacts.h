#pragma once

#include <QDate>
#include <QString>

namespace werdana {

// What a PESEL number tells about its owner. Both answers assume a number
// that CheckPesel accepts.

// The birth date held in the first six digits (the month carries the
// century: +80 for the 1800s, +20 for the 2000s, +40, +60 after); invalid
// when the digits make no date.
QDate PeselBirthDate(const QString &pesel);
// 0 (female, "K") for an even tenth digit, 1 (male, "M") for an odd one; -1
// when the text is too short.
int PeselSex(const QString &pesel);

} // namespace werdana
