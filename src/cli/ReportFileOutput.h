#pragma once

#include "printing/PdfRenderer.h"
#include "printing/TRvSystem.h"

#include <QString>

namespace werdana {

// A report system that writes what a project prints to one file: PDF
// through the PDF renderer, or a page file. Attach `system` to the project.
class ReportFileOutput
{
public:
    explicit ReportFileOutput(const QString &path, OutputFormat format = OutputFormat::Renderer)
    {
        system.registerRenderer(&m_pdf);
        system.destination = ReportDestination::File;
        system.outputFileName = path;
        system.outputFormat = format;
        system.rendererIndex = 0;
    }
    ReportFileOutput(const ReportFileOutput &) = delete;
    ReportFileOutput &operator=(const ReportFileOutput &) = delete;

private:
    PdfRenderer m_pdf;

public:
    TRvSystem system;
};

} // namespace werdana
