#pragma once

// Report pages to a real printer through Qt's CUPS support: the chosen
// printer, copies, collation and duplex, each page in its own paper size
// (unless the user sets paper by hand: "Nie ustawiaj papieru"), or the same
// job written to a file (.prn) instead of the printer. A queue that refuses
// jobs, which Qt would take for printed, fails the print.

#include "printing/ReportPrinter.h"

class QPrinter;

namespace werdana {

class PrinterOutput : public ReportPrinter
{
public:
    bool hasPrinter() const override;
    bool makesCopies(const PrintSettings &settings) const override;
    bool print(const ReportDocument &document, const PrintSettings &settings, const PageStarted &pageStarted) override;
    void printToFile(const ReportDocument &document, const PrintSettings &settings, const QString &path) override;
    QString failureDetail() const override { return m_failure; }

    // The printer's name and port for the setup window ("" when none).
    static QString defaultPrinterName();

private:
    bool paint(QPrinter &printer, const ReportDocument &document, const PrintSettings &settings, const PageStarted &pageStarted);

    QString m_failure;
};

} // namespace werdana
