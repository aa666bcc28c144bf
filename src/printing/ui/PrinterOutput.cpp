/*
 * Sends a ReportDocument to a printer chosen by name, or writes it to a file, through QPrinter.
 * PrinterFor picks the printer and SetUp applies the job-wide settings once. SetPaper sets each
 * page's paper before that page is drawn. paint runs the page loop for both print and printToFile.
 * print checks the CUPS queue first and keeps the reason for a failure for failureDetail.
 */
#include "printing/ui/PrinterOutput.h"

#include "core/Config.h"
#include "core/Errors.h"
#include "printing/CupsQueue.h"
#include "printing/PrintSettings.h"
#include "printing/ReportDocument.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace werdana {

namespace {

// Returns the named printer when it exists. Otherwise it returns the system default, or the first
// available printer when there is no default. The result is null only when no printer is found at
// all.
QPrinterInfo PrinterFor(const PrintSettings &settings)
{
    if (!settings.printerName.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(settings.printerName);
        if (!info.isNull())
            return info;
    }
    return QPrinterInfo::defaultPrinter().isNull() && !QPrinterInfo::availablePrinters().isEmpty()
        ? QPrinterInfo::availablePrinters().first()
        : QPrinterInfo::defaultPrinter();
}

QPrinter::DuplexMode QtDuplex(DuplexMode mode)
{
    switch (mode) {
    case DuplexMode::LongSide:
        return QPrinter::DuplexLongSide;
    case DuplexMode::ShortSide:
        return QPrinter::DuplexShortSide;
    case DuplexMode::Simplex:
        break;
    }
    return QPrinter::DuplexNone;
}

void SetUp(QPrinter &printer, const ReportDocument &document, const PrintSettings &settings)
{
    printer.setDocName(document.title);
    printer.setCreator(QStringLiteral("Werdana"));
    // With full-page mode on, page coordinates start at the edge of the paper rather than at the
    // printable area.
    printer.setFullPage(true);
    // A copy count below 1 is raised to 1.
    printer.setCopyCount(qMax(1, settings.copies));
    printer.setCollateCopies(settings.collate);
    // With "Nie ustawiaj papieru" the user sets paper and duplex by hand in
    // the printer's own settings.
    if (!Cfg().nieUstawiajPapieru && settings.duplexSet)
        printer.setDuplex(QtDuplex(settings.duplex));
}

void SetPaper(QPrinter &printer, const RecordedPage &page, const PrintSettings &settings)
{
    // When paper is set by hand, only the layout stored in the settings is applied, and the page's
    // own size is ignored.
    if (Cfg().nieUstawiajPapieru) {
        if (settings.pageLayout.isValid())
            printer.setPageLayout(settings.pageLayout);
        return;
    }
    // The size is given in portrait form, with the orientation set separately: a 297 x 210 mm page
    // becomes a 210 x 297 portrait size with Landscape orientation.
    const bool landscape = page.size.width() > page.size.height();
    const QSizeF portrait = landscape ? page.size.transposed() : page.size;
    printer.setPageLayout(QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
        landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
}

} // namespace

bool PrinterOutput::hasPrinter() const
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool PrinterOutput::makesCopies(const PrintSettings &settings) const
{
    const QPrinterInfo info = PrinterFor(settings);
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    return printer.supportsMultipleCopies();
}

QString PrinterOutput::defaultPrinterName()
{
    const QPrinterInfo info = PrinterFor(PrintSettings());
    return info.isNull() ? QString() : info.printerName();
}

bool PrinterOutput::paint(QPrinter &printer, const ReportDocument &document, const PrintSettings &settings,
    const PageStarted &pageStarted)
{
    // An empty document prints nothing and reports failure.
    if (document.isEmpty())
        return false;
    SetUp(printer, document, settings);
    // The first page's paper is set before the painter begins the job. Every later page sets its
    // own paper before newPage.
    SetPaper(printer, document.pages.front(), settings);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < document.pageCount(); ++i) {
        // pageStarted receives the 1-based page number, and returning false cancels the job.
        if (pageStarted && !pageStarted(i + 1)) {
            // Pages already sent stay sent; the rest of the job is dropped.
            printer.abort();
            painter.end();
            return false;
        }
        if (i > 0) {
            SetPaper(printer, document.pages[std::size_t(i)], settings);
            printer.newPage();
        }
        document.drawPage(i, painter);
    }
    // The result of end tells whether the job was finished.
    return painter.end();
}

bool PrinterOutput::print(const ReportDocument &document, const PrintSettings &settings, const PageStarted &pageStarted)
{
    m_failure.clear();
    const QPrinterInfo info = PrinterFor(settings);
    if (info.isNull()) {
        m_failure = QStringLiteral("printer %1 not found").arg(settings.printerName);
        return false;
    }
    // Qt hands the job to CUPS without asking whether it was taken.
    m_failure = CupsRefusal(info.printerName());
    if (!m_failure.isEmpty())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    if (paint(printer, document, settings, pageStarted))
        return true;
    // A failure reason is added only when the printer is in the error state. A job cancelled
    // through pageStarted therefore leaves the failure text empty.
    if (printer.printerState() == QPrinter::Error)
        m_failure = QStringLiteral("printer %1 reported an error").arg(info.printerName());
    return false;
}

void PrinterOutput::printToFile(const ReportDocument &document, const PrintSettings &settings, const QString &path)
{
    const QPrinterInfo info = PrinterFor(settings);
    // When no printer is installed, a default QPrinter is still used to write the file.
    auto printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                 : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setOutputFileName(path);
    // The call also fails when painting reported success but no file exists at the path
    // afterwards.
    if (!paint(*printer, document, settings, {}) || !QFileInfo(path).isFile())
        throw StreamWriteError(("cannot write printer data to " + path).toStdString());
}

} // namespace werdana
