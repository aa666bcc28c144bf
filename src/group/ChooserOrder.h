#pragma once

// The order in which the student chooser lists its entries: by text, with the
// Polish alphabet's locale-aware, case-insensitive comparison, and for each
// source index the place of its entry in that order.

#include "group/StudentChooser.h"

#include <QHash>
#include <QString>

#include <vector>

namespace werdana {

class ChooserOrder
{
public:
    struct Item
    {
        int index = 0; // the source index the entry carries
        QString text;
    };

    ChooserOrder() = default;
    // Entries with a negative index are not listed. Entries that compare
    // equal keep their given order.
    explicit ChooserOrder(const std::vector<ChooserEntry> &entries);

    const std::vector<Item> &items() const { return m_items; }
    // The place of the source student's entry in items(), or -1 when it has
    // none.
    int positionOf(int sourceIndex) const { return m_positions.value(sourceIndex, -1); }

private:
    std::vector<Item> m_items;
    QHash<int, int> m_positions;
};

} // namespace werdana
