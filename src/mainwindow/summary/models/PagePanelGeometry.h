#pragma once

// Where the page-shaped panel of the area chooser goes in its container:
// as large as fits while keeping the 210:297 shape of an A4 sheet, centred
// across or down.

#include <QRect>
#include <QSize>

namespace werdana {

// Width to height of an A4 sheet.
constexpr double PageAspect = 0.7070707;

QRect PagePanelGeometry(QSize container);

} // namespace werdana
