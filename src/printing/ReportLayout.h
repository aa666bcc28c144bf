#pragma once

// Lays one report out into recorded pages: substitutes parameters, repeats
// detail bands for the rows of their connections (with page headers and
// footers on every sheet), and lets long memo texts and tall rows continue
// on the next sheet.

#include "printing/ReportDocument.h"
#include "printing/ReportProjectData.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace werdana {

class TRvCustomConnection;
class TextMeasure;

struct LayoutInputs
{
    QHash<QString, QString> parameters;
    QHash<QString, TRvCustomConnection *> connections;
    QString pictureFolder; // where the project's pictures lie, with a trailing '/'
};

class ReportLayout
{
public:
    // Called as each sheet begins with its number in this run (from 1);
    // returning false stops the run.
    using SheetStarted = std::function<bool(int sheet)>;

    ReportLayout(const ReportDefinition &report, const ReportProjectData &project, LayoutInputs inputs);
    ~ReportLayout();

    // Appends the report's sheets to the document. False when SheetStarted
    // stopped it (the sheets made so far stay).
    bool run(ReportDocument &document, const SheetStarted &sheetStarted = {});

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace werdana
