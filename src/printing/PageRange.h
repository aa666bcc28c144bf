#pragma once

// Page range texts of the print setup ("1-3,5,8-"): which pages of a
// printout go to the printer.

#include <QString>
#include <QVector>

namespace werdana {

// The 0-based indices of the pages the text names among pageCount pages, in
// printing order, each once. An empty text names every page; "N-" runs to
// the last page, "-N" starts at the first. Nothing when the text is
// malformed or names no existing page.
QVector<int> PagesInRange(const QString &text, int pageCount);

} // namespace werdana
