#pragma once

// A page of a report design. It prints its components on every sheet it
// produces; a page with a data area, or with a memo whose text flows,
// produces as many sheets as its content needs.

#include "printing/ReportBand.h"
#include "printing/ReportComponent.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace werdana {

struct ReportPage
{
    QString name; // "<report name>.Page1", or a global page's own name
    QSizeF size{210, 297}; // mm
    std::vector<ReportComponent> components;

    bool hasDataArea = false;
    QRectF dataArea;               // mm, where the bands run
    std::vector<ReportBand> bands; // in the order they were designed

    ReportComponent *findComponent(const QString &componentName);
    const ReportComponent *findComponent(const QString &componentName) const;
};

} // namespace werdana
