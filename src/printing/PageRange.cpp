/*
 * Turns a comma-separated page range text into 0-based page indices, clipped to the page count, in
 * the order named and without repeats. An empty text gives every page. Any malformed part discards
 * the whole result.
 */
#include "printing/PageRange.h"

#include <QSet>
#include <QStringList>

namespace werdana {

QVector<int> PagesInRange(const QString &text, int pageCount)
{
    QVector<int> result;
    if (pageCount <= 0)
        return result;
    if (text.trimmed().isEmpty()) {
        for (int i = 0; i < pageCount; ++i)
            result.append(i);
        return result;
    }
    QSet<int> seen;
    for (const QString &part : text.split(',', Qt::SkipEmptyParts)) {
        const QString item = part.trimmed();
        int from = 0, to = 0;
        bool ok = true;
        const qsizetype dash = item.indexOf('-');
        if (dash < 0) {
            from = to = item.toInt(&ok);
        } else {
            const QString left = item.left(dash).trimmed(), right = item.mid(dash + 1).trimmed();
            bool okLeft = true, okRight = true;
            // An empty left side starts at page 1 and an empty right side ends at pageCount, so
            // "-" alone covers every page.
            from = left.isEmpty() ? 1 : left.toInt(&okLeft);
            to = right.isEmpty() ? pageCount : right.toInt(&okRight);
            ok = okLeft && okRight;
        }
        // A bad number, a page below 1 or a reversed range such as "5-3" empties the whole result,
        // not just this part.
        if (!ok || from < 1 || to < from)
            return {};
        // Pages past pageCount are dropped: with 10 pages, "8-12" gives indices 7, 8, 9. The seen
        // set keeps each page at its first place, so "3,1-4" gives 2, 0, 1, 3.
        for (int page = from; page <= qMin(to, pageCount); ++page) {
            if (!seen.contains(page)) {
                seen.insert(page);
                result.append(page - 1);
            }
        }
    }
    return result;
}

} // namespace werdana
