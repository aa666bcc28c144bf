#pragma once

// The zoom steps of the certificate tab and its paging rules.

#include <array>

namespace werdana {

inline constexpr std::array<int, 7> ZoomSteps = {50, 75, 90, 100, 125, 150, 200};

// One step up or down from a zoom; a zoom between the steps counts as
// 100 %, and the ends stay where they are.
int ZoomIn(int zoom);
int ZoomOut(int zoom);

// A page index within a template of pageCount pages: one past the end (or
// below 0) becomes the last page; -1 without pages.
int PageWithin(int index, int pageCount);
bool CanGoToPreviousPage(int index);
bool CanGoToNextPage(int index, int pageCount);

} // namespace werdana
