/*
 * Reads the text of the birth-date field into a TypedDate: empty, a valid day, an unfinished date
 * or an impossible one. The three whole forms are tried in turn, then a pattern for the beginning
 * of any of them separates Incomplete from Impossible.
 */
#include "mainwindow/students/models/TypedDate.h"

#include <QRegularExpression>

namespace werdana {

namespace {

// A whole date the calendar lacks, e.g. month 13 or 30 February, gives Impossible.
TypedDate Made(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return {TypedDate::State::Impossible, {}};
    return {TypedDate::State::Valid, date};
}

} // namespace

TypedDate ReadTypedDate(const QString &typed)
{
    // Blanks around the date are ignored; blanks alone give Empty.
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};

    // Static, so each pattern is compiled once.
    static const QRegularExpression isoForm(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression polishForm(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d{8}$"));
    if (const QRegularExpressionMatch m = isoForm.match(text); m.hasMatch())
        return Made(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const QRegularExpressionMatch m = polishForm.match(text); m.hasMatch())
        return Made(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (digitsOnly.match(text).hasMatch()) {
        // Year first when that makes a date, else day first; for years
        // written 19.. or 20.. only one of the two ever does.
        const TypedDate yearFirst = Made(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
        if (yearFirst.state == TypedDate::State::Valid)
            return yearFirst;
        // Example: "14052018" read year first has month 20 and fails, so day first gives
        // 2018-05-14.
        return Made(text.mid(4, 4).toInt(), text.mid(2, 2).toInt(), text.left(2).toInt());
    }

    // The beginning of one of the forms above.
    static const QRegularExpression begun(
        QStringLiteral("^(\\d{1,4}(-\\d{0,2}(-\\d{0,1})?)?|\\d{1,2}\\.(\\d{0,2}(\\.\\d{0,3})?)?|\\d{1,7})$"));
    // E.g. "2018-05", "14.05." and "1405201" count as Incomplete; "2018x" gives Impossible.
    if (begun.match(text).hasMatch())
        return {TypedDate::State::Incomplete, {}};
    return {TypedDate::State::Impossible, {}};
}

} // namespace werdana
