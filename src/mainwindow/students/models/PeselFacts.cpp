/*
 * Reads the birth date and sex out of a PESEL text by fixed digit positions, with no checksum
 * test.
 */
#include "mainwindow/students/models/PeselFacts.h"

namespace werdana {

QDate PeselBirthDate(const QString &pesel)
{
    if (pesel.size() < 6)
        return {};
    bool ok = false;
    const int yy = pesel.left(2).toInt(&ok);
    if (!ok)
        return {};
    int mm = pesel.mid(2, 2).toInt(&ok);
    if (!ok)
        return {};
    const int dd = pesel.mid(4, 2).toInt(&ok);
    if (!ok)
        return {};
    int century = 1900;
    // Ranges are tested from the top down; e.g. month digits 27 give the 2000s and month 7, so
    // year digits 05 and day 12 make 2005-07-12.
    if (mm > 80) {
        century = 1800;
        mm -= 80;
    } else if (mm > 60) {
        century = 2200;
        mm -= 60;
    } else if (mm > 40) {
        century = 2100;
        mm -= 40;
    } else if (mm > 20) {
        century = 2000;
        mm -= 20;
    }
    return QDate(century + yy, mm, dd); // invalid for a month or day out of range
}

int PeselSex(const QString &pesel)
{
    if (pesel.size() < 10 || !pesel.at(9).isDigit())
        return -1;
    return (pesel.at(9).unicode() - '0') % 2 == 0 ? 0 : 1;
}

} // namespace werdana
