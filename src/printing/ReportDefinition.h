#pragma once

// One report of a project: what the program sees of it (names, categories,
// description, parameters) and the pages it prints.

#include "printing/ReportPage.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace werdana {

struct ReportDefinition
{
    QString name;     // matched exactly
    QString fullName; // shown to the user, chosen by
    QStringList categories;
    QString description;
    QStringList parameters; // declared, in design order
    std::vector<ReportPage> pages;

    bool inCategory(const QString &category) const { return categories.contains(category); }
};

} // namespace werdana
