/*
 * Validates a PESEL: eleven ASCII digits. The first ten, weighted 1,3,7,9 repeating, sum to s; the
 * last digit must be 10 minus s mod 10, or 0 when that is 0.
 */
#include "Support.h"

namespace werdana {

bool CheckPesel(const QString &text)
{
    if (text.size() != 11)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    static constexpr int weights[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += weights[i] * (text.at(i).unicode() - '0');
    const int lastDigit = sum % 10;
    const int check = lastDigit == 0 ? 0 : 10 - lastDigit;
    return text.at(10).unicode() - '0' == check;
}

} // namespace werdana
