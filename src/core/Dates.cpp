#include "Support.h"

#include <QDateTime>
#include <QTime>

#include <stdexcept>

namespace werdana {

namespace {

// The number written by count ASCII digits starting at position from, or -1.
int digitsAt(const QString &text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

QString TwoDigits(int n)
{
    return n < 10 && n >= 0 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
}

QString DateToText(const QDate &date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(TwoDigits(date.month()), TwoDigits(date.day()));
}

QDate TextToDate(const QString &text)
{
    // Year, month and day are taken from fixed positions: "yyyy-mm-dd".
    if (text.size() < 10)
        throw std::invalid_argument("not a date: " + text.toStdString());
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    const QDate date(year, month, day);
    if (year < 1 || month < 0 || day < 0 || !date.isValid())
        throw std::invalid_argument("not a date: " + text.toStdString());
    return date;
}

QString TimeToText()
{
    const QTime now = QTime::currentTime();
    return TwoDigits(now.hour()) + QLatin1Char(':') + TwoDigits(now.minute()) + QLatin1Char(':') +
        TwoDigits(now.second());
}

QString NowText()
{
    // One reading of the clock, so that date and time agree across midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QTime time = now.time();
    return DateToText(now.date()) + QLatin1Char(' ') + TwoDigits(time.hour()) + QLatin1Char(':') +
        TwoDigits(time.minute()) + QLatin1Char(':') + TwoDigits(time.second());
}

} // namespace werdana
