/*
 * Moves a zoom one place along ZoomSteps and keeps page indices in range; every function only
 * computes from its arguments.
 */
#include "mainwindow/certificate/models/CertificateZoom.h"

#include <algorithm>

namespace werdana {

namespace {

int StepOf(int zoom)
{
    const auto it = std::find(ZoomSteps.begin(), ZoomSteps.end(), zoom);
    if (it != ZoomSteps.end())
        return int(it - ZoomSteps.begin());
    // A zoom not in the table takes the place of 100. For example, 110 becomes step 3, so ZoomIn
    // gives 125 and ZoomOut gives 90.
    return int(std::find(ZoomSteps.begin(), ZoomSteps.end(), 100) - ZoomSteps.begin());
}

} // namespace

int ZoomIn(int zoom)
{
    const int step = StepOf(zoom);
    return step + 1 < int(ZoomSteps.size()) ? ZoomSteps[std::size_t(step + 1)] : ZoomSteps[std::size_t(step)];
}

int ZoomOut(int zoom)
{
    const int step = StepOf(zoom);
    return step > 0 ? ZoomSteps[std::size_t(step - 1)] : ZoomSteps[std::size_t(step)];
}

int PageWithin(int index, int pageCount)
{
    if (pageCount <= 0)
        return -1;
    if (index < 0 || index >= pageCount)
        return pageCount - 1;
    return index;
}

bool CanGoToPreviousPage(int index)
{
    return index > 0;
}

bool CanGoToNextPage(int index, int pageCount)
{
    // No pages, or index -1, gives false.
    return index >= 0 && index < pageCount - 1;
}

} // namespace werdana
