/*
 * Selects the pages to print by the settings' range text and first and last page numbers, then
 * sends them to a ReportPrinter. When more than one copy is asked and the printer does not make
 * copies itself, the selected pages are repeated that many times in one job with a copy count of
 * 1.
 */
#include "printing/PrintJob.h"

#include "printing/PageRange.h"
#include "printing/PrintSettings.h"
#include "printing/ReportDocument.h"
#include "printing/ReportPrinter.h"

namespace werdana {

ReportDocument PagesToPrint(const ReportDocument &document, const PrintSettings &settings)
{
    ReportDocument result;
    result.title = document.title;
    result.images = document.images;
    const QVector<int> pages = PagesInRange(settings.rangeText, document.pageCount());
    for (const int index : pages) {
        const int number = index + 1;
        // Both filters apply, and both use 1-based numbers. With range "1-5", first 3 and last
        // 9999, pages 3, 4 and 5 go out.
        if (number >= settings.firstPage && number <= settings.lastPage)
            result.pages.push_back(document.pages[std::size_t(index)]);
    }
    return result;
}

bool PrintDocument(ReportPrinter &printer, const ReportDocument &document, const PrintSettings &settings,
    const std::function<bool(int page)> &pageStarted)
{
    const ReportDocument pages = PagesToPrint(document, settings);
    // When nothing is selected, false comes back without calling the printer.
    if (pages.isEmpty())
        return false;
    if (settings.copies < 2 || printer.makesCopies(settings))
        return printer.print(pages, settings, pageStarted);
    PrintSettings single = settings;
    single.copies = 1;
    ReportDocument repeated;
    repeated.title = pages.title;
    repeated.images = pages.images;
    // Each full run of pages follows the previous one: 2 copies of pages 1-2 print as 1, 2, 1, 2.
    for (int copy = 0; copy < settings.copies; ++copy)
        repeated.pages.insert(repeated.pages.end(), pages.pages.begin(), pages.pages.end());
    return printer.print(repeated, single, pageStarted);
}

} // namespace werdana
