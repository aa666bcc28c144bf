/*
 * Finds a component by name: the page's own components first, then each band's in design order;
 * the first match wins, and nullptr comes back when none matches.
 */
#include "printing/ReportPage.h"

namespace werdana {

ReportComponent *ReportPage::findComponent(const QString &componentName)
{
    for (ReportComponent &component : components)
        if (component.name == componentName)
            return &component;
    for (ReportBand &band : bands)
        for (ReportComponent &component : band.components)
            if (component.name == componentName)
                return &component;
    return nullptr;
}

const ReportComponent *ReportPage::findComponent(const QString &componentName) const
{
    // Reuses the search above, which only reads.
    return const_cast<ReportPage *>(this)->findComponent(componentName);
}

} // namespace werdana
