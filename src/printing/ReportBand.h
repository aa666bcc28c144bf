#pragma once

// A horizontal strip of a page's data area, printed once, on every page, or
// once for every row of a data connection.

#include "printing/ReportComponent.h"

#include <QString>

#include <vector>

namespace werdana {

enum class BandKind {
    Title,      // once, before the first row
    PageHeader, // at the top of the data area of every page (column headings)
    Detail,     // once for every row of its connection
    Summary,    // once, after the last row
    PageFooter, // at the bottom of the data area of every page
};

struct ReportBand
{
    BandKind kind = BandKind::Detail;
    QString name;
    // Detail bands: the data connection whose rows it repeats. Title bands:
    // the connection whose rows it heads; it prints only when there are any.
    QString connection;
    double height = 5;  // mm; a band grows when its memos need more room
    std::vector<ReportComponent> components; // placed relative to the band's top-left
};

} // namespace werdana
