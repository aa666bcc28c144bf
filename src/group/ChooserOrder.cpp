/*
 * Drops entries with a negative index, converts the texts from Windows-1250, stable-sorts them
 * with Polish collation, and then maps each source index to its place in the sorted order for
 * positionOf.
 */
#include "ChooserOrder.h"

#include "core/Win1250.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace werdana {

ChooserOrder::ChooserOrder(const std::vector<ChooserEntry> &entries)
{
    m_items.reserve(entries.size());
    for (const ChooserEntry &entry : entries)
        if (entry.index >= 0)
            m_items.push_back({entry.index, FromWin1250(entry.text)});

    // The names are Polish whatever the machine's locale is.
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(m_items.begin(), m_items.end(),
        [&collator](const Item &a, const Item &b) { return collator.compare(a.text, b.text) < 0; });

    // If two entries carry the same source index, insert replaces the earlier place, so the later
    // place wins.
    for (int place = 0; place < int(m_items.size()); ++place)
        m_positions.insert(m_items[std::size_t(place)].index, place);
}

} // namespace werdana
