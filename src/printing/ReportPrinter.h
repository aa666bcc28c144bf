#pragma once

// The printer side of the engine, answered by the window layer (QPrinter and
// CUPS live there): the printer list, printing pages, and the printer data
// of a job kept in a file (.prn).

#include <QString>

#include <functional>

namespace werdana {

class ReportDocument;
struct PrintSettings;

class ReportPrinter
{
public:
    // Called before each page with its number; false stops the job.
    using PageStarted = std::function<bool(int page)>;

    virtual ~ReportPrinter() = default;
    // Whether a printer is installed at all.
    virtual bool hasPrinter() const = 0;
    // Whether the printer makes several copies itself.
    virtual bool makesCopies(const PrintSettings &settings) const = 0;
    // Sends the pages to the printer; false when it could not or was stopped.
    virtual bool print(const ReportDocument &document, const PrintSettings &settings, const PageStarted &pageStarted) = 0;
    // Why the last print did not go out, as the printing system said it
    // (for the log); empty when it did not say.
    virtual QString failureDetail() const { return QString(); }
    // Writes the data the printer would get into a file; throws StreamWriteError.
    virtual void printToFile(const ReportDocument &document, const PrintSettings &settings, const QString &path) = 0;
};

} // namespace werdana
