#pragma once

// Printing a document with the job's copies and page range: a printer that
// makes copies itself gets the pages once with the copy count; otherwise the
// pages go that many times in one job of single copies.

#include <functional>

namespace werdana {

class ReportDocument;
class ReportPrinter;
struct PrintSettings;

// The pages of the document that the settings' range names, in order.
ReportDocument PagesToPrint(const ReportDocument &document, const PrintSettings &settings);

bool PrintDocument(ReportPrinter &printer, const ReportDocument &document, const PrintSettings &settings,
    const std::function<bool(int page)> &pageStarted);

} // namespace werdana
