/*
 * Builds both readings in one pass over the template, appending each output character together
 * with its template position.
 */
#include "ExpressionReadings.h"

namespace werdana {

std::array<MappedText, 2> ExpressionReadings(QStringView pattern)
{
    std::array<MappedText, 2> readings;
    auto put = [&](int reading, QChar c, int from) {
        readings[std::size_t(reading)].text.append(c);
        readings[std::size_t(reading)].origin.append(from);
    };
    auto putBoth = [&](QChar c, int from) {
        put(0, c, from);
        put(1, c, from);
    };

    const int n = int(pattern.size());
    int i = 0;
    while (i < n) {
        const QChar c = pattern[i];
        if (c == u'$') {
            // The filled-in word (or the escaped character) is no part of the
            // template's own words.
            putBoth(u' ', i);
            // Two characters go: "$M" becomes one space; a "$" at the very end also ends the loop.
            i += 2;
            continue;
        }
        if (c == u'[') {
            int j = i + 1;
            for (; j < n && pattern[j] != u'/' && pattern[j] != u']'; ++j)
                put(0, pattern[j], j);
            // Example: "był[a/]" gives the girl "była" and the boy "był"; "[a]" without a slash
            // gives "a" to the girl only.
            if (j < n && pattern[j] == u'/') {
                for (++j; j < n && pattern[j] != u']'; ++j)
                    put(1, pattern[j], j);
            }
            // Skips the closing bracket; an unclosed bracket consumes the rest of the template.
            i = j + 1;
            continue;
        }
        putBoth(c, i);
        ++i;
    }
    return readings;
}

} // namespace werdana
